// FlexGridView shows a FlexGrid: fixed rows frozen at the top, columns
// resized by dragging their right edge in the heading, a current cell moved
// with the keys, and pixel-smooth scrolling that paints only what is visible,
// so a million rows scroll as easily as ten.
#pragma once

#include "flexgrid.h"

#include <QAbstractScrollArea>

namespace tallow {

class GridPainter;

class FlexGridView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit FlexGridView(QWidget *parent = nullptr);

    // The grid is owned elsewhere (the result window) and must outlive the view.
    void setGrid(FlexGrid *grid);
    FlexGrid *grid() const { return m_grid; }
    // Call after the grid's rows or layout changed.
    void gridChanged();

    int currentRow() const { return m_row; }
    int currentCol() const { return m_col; }
    void setCurrentCell(int row, int col);
    // No current cell, scrolled to the top left: how a freshly filled grid starts.
    void resetPosition();

Q_SIGNALS:
    void columnResized(int col, int twips);
    void currentCellChanged(int row, int col);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    GridPainter painter() const;
    int fixedHeight() const;
    int dataRowHeight() const;
    int visibleDataRows() const;
    // The column whose right edge is under x in the heading, or -1.
    int resizeHandleAt(int x) const;
    int colAt(int x) const;
    void updateScrollBars();
    void ensureVisible(int row, int col);

    FlexGrid *m_grid = nullptr;
    int m_row = -1, m_col = -1;
    int m_resizing = -1;
    int m_resizeStartX = 0, m_resizeStartWidth = 0;
};

} // namespace tallow
