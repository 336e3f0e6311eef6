// Paints a FlexGrid onto any QPainter: the screen view and printed pages use
// the same code, so what is printed is what was shown.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"

#include <QFont>
#include <QPainter>

#include <vector>

namespace tallow {

// The grid's colour as Qt paints it: an invalid QColor for none.
inline QColor toQColor(GridColor c)
{
    return c.isValid() ? QColor::fromRgb(c.rgb()) : QColor();
}

} // namespace tallow

namespace tallow {

class TALLOW_PRINT_EXPORT GridPainter
{
public:
    // dpi converts the grid's twips into device pixels.
    GridPainter(const FlexGrid &grid, qreal dpiX, qreal dpiY);

    int colWidth(int col) const;  // device pixels; 0 for a hidden column
    int rowHeight(int row) const; // device pixels
    // A row of that many twips in device pixels of that resolution (at least one).
    static int rowPixels(int twips, qreal dpi) { return std::max(1, qRound(twips * dpi / 1440.0)); }
    int totalWidth() const;
    int twipsFromPixels(int px) const;

    // Paints the rows [firstRow, lastRow] one below the other from y, the
    // columns from x (x is where the first painted column starts: column 0,
    // or the first of `columns`). Fixed rows take the fixed back colour unless
    // fixedBack is given.
    void paintRows(QPainter &p, int firstRow, int lastRow, int x, int y, const QRect &clip,
                   const QColor &fixedBack = QColor()) const;

    QColor gridLineColor = QColor(192, 192, 192);
    QColor selectionBack = QColor(49, 106, 197);
    QColor selectionText = Qt::white;
    // A cell without colours of its own (the screen takes the palette's; paper stays black on white).
    // A cell with its own back colour (a subtotal's mark) and no text colour is written in black or
    // white, whichever reads on it.
    QColor baseColor = Qt::white;
    QColor textColor = Qt::black;
    QColor headingBack; // invalid: the grid's fixed back colour
    QColor headingText = Qt::black;
    int selectedRow = -1; // painted as selected (screen only)
    QRect selectedCells;  // x: columns, y: rows; painted as selected (screen only)
    // The part of the device the reader sees (the view's viewport, a page's column
    // band): a merged heading wider than it is centred on its visible part, so a
    // span scrolled off or printed across two pages keeps its caption on each.
    QRect visibleArea;
    // The columns painted, left to right (a page's repeated row keys, then its band); empty: all.
    // A heading merges only across neighbouring grid columns painted side by side.
    std::vector<int> columns;
    // Text never reaches past visibleArea: a printed page holds no glyph it does not show.
    bool textWithinVisibleArea = false;

private:
    void paintCell(QPainter &p, const QRect &r, int row, int col, const QString &text,
                   const QColor &fixedBack, QRect textRect = QRect()) const;
    // Positions in order of the fixed row's cells merged with the one at i, as [first, last].
    std::pair<int, int> mergedSpan(int row, const std::vector<int> &order, int i) const;

    const FlexGrid &m_grid;
    qreal m_dpiX, m_dpiY;
};

} // namespace tallow
