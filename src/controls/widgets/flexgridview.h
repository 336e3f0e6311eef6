// FlexGridView shows a FlexGrid: fixed rows frozen at the top, columns
// resized by dragging their right edge in the heading (a double-click there
// fits the column to its cells), a current cell moved with the keys, a block
// of cells selected with Shift or by dragging (Ctrl+A all, Ctrl+C copies it),
// and pixel-smooth scrolling that paints only what is visible, so a million
// rows scroll as easily as ten.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"

#include <QAbstractScrollArea>

namespace tallow {

class GridPainter;

class TALLOW_WIDGETS_EXPORT FlexGridView : public QAbstractScrollArea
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

    // The selected block (x: columns, y: rows); a single cell when nothing was extended.
    QRect selection() const;
    // Extends the block from its anchor to (row, col), which becomes the current cell.
    void extendSelection(int row, int col);
    void selectAll();
    // The block onto the clipboard as tab-separated text.
    void copySelection() const;
    // Moves to the next cell containing what, wrapping; false when there is none.
    bool findNext(const QString &what);
    // The column as wide as its widest cell (the first 10,000 and the last 100 rows).
    void fitColumn(int col);
    // Where a cell stands in the viewport (a heading row's at the top), and the cell at a point
    // ({-1, -1} where there is none).
    QRect cellRect(int row, int col) const;
    std::pair<int, int> cellAt(QPoint point) const;

Q_SIGNALS:
    void columnResized(int col, int twips);
    void currentCellChanged(int row, int col);
    void selectionChanged();
    // A double-click on a data cell.
    void cellDoubleClicked(int row, int col);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    GridPainter painter() const;
    int fixedHeight() const;
    int dataRowHeight() const;
    int visibleDataRows() const;
    // The column whose right edge is under x in the heading, or -1.
    int resizeHandleAt(int x) const;
    int colAt(int x) const;
    int rowAt(int y) const;
    void updateScrollBars();
    void ensureVisible(int row, int col);
    // Tells a screen reader which cell has the focus now.
    void announceCurrentCell();

    FlexGrid *m_grid = nullptr;
    int m_row = -1, m_col = -1;
    int m_anchorRow = -1, m_anchorCol = -1;
    bool m_selecting = false;
    int m_resizing = -1;
    int m_resizeStartX = 0, m_resizeStartWidth = 0;
};

} // namespace tallow
