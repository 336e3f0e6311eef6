/*
 * Turns a FlexGrid's twips into device pixels at the given resolutions and paints rows with them.
 * paintRows walks the rows from y and the painted columns from x, skipping what lies outside the
 * clip, and hands each cell to paintCell, which chooses colours, alignment and padding. In fixed
 * rows, equal neighbouring captions are joined: mergedSpan finds the horizontal span, and a column
 * that merges vertically stretches the cell down over the equal fixed rows below, so each merged
 * block is painted once by its top-left cell. The public colour, selection and area fields are
 * read at paint time, and the grid is held by reference, so it must outlive the painter.
 */
#include "controls/gui/gridpainter.h"

#include <numeric>

namespace tallow {

// Only a reference to the grid is kept: the grid must outlive this painter.
GridPainter::GridPainter(const FlexGrid &grid, qreal dpiX, qreal dpiY)
    : m_grid(grid)
    , m_dpiX(dpiX)
    , m_dpiY(dpiY)
{}

int GridPainter::colWidth(int col) const
{
    if (m_grid.colHidden(col))
        return 0;
    // Widths of zero or less fall back to the default. There are 1440 twips to an inch: at 96 dpi,
    // 1440 twips give 96 pixels.
    const int twips = m_grid.colWidth(col) > 0 ? m_grid.colWidth(col) : FlexGrid::defaultColWidth;
    return qRound(twips * m_dpiX / 1440.0);
}

int GridPainter::rowHeight(int row) const
{
    return rowPixels(m_grid.rowHeight(row), m_dpiY);
}

int GridPainter::totalWidth() const
{
    int w = 0;
    for (int c = 0; c < m_grid.cols(); ++c)
        w += colWidth(c);
    return w;
}

int GridPainter::twipsFromPixels(int px) const
{
    // Rounds both ways, so pixels turned into twips and back may differ by one.
    return qRound(px * 1440.0 / m_dpiX);
}

std::pair<int, int> GridPainter::mergedSpan(int row, const std::vector<int> &order, int i) const
{
    // Only fixed rows whose row merges are joined; any other cell spans just its own position.
    if (row >= m_grid.fixedRows() || !m_grid.mergeRow(row))
        return {i, i};
    const QString t = m_grid.text(row, order[size_t(i)]);
    // Two positions join only when they paint adjacent grid columns, both shown, that hold the
    // caption of position i. With order {0,1,2,4}, positions 2 and 3 never join, because columns 2
    // and 4 are not neighbours.
    const auto joins = [&](int a, int b) { // positions a and b = a + 1
        const int ca = order[size_t(a)], cb = order[size_t(b)];
        return cb == ca + 1 && !m_grid.colHidden(ca) && !m_grid.colHidden(cb) && m_grid.text(row, ca) == t &&
               m_grid.text(row, cb) == t;
    };
    int first = i, last = i;
    while (first > 0 && joins(first - 1, first))
        --first;
    while (last + 1 < int(order.size()) && joins(last, last + 1))
        ++last;
    return {first, last};
}

void GridPainter::paintCell(QPainter &p, const QRect &r, int row, int col, const QString &text,
                            const QColor &fixedBack, QRect textRect) const
{
    const bool fixed = row < m_grid.fixedRows();
    const QColor own = toQColor(m_grid.backColor(row, col));
    QColor back = own;
    // The back colour comes from the cell itself, or else baseColor for data rows; a fixed row
    // falls back to fixedBack, then headingBack, then the grid's fixed back colour.
    if (!back.isValid())
        back = !fixed                  ? baseColor
               : fixedBack.isValid()   ? fixedBack
               : headingBack.isValid() ? headingBack
                                       : toQColor(m_grid.backColorFixed());
    QColor fore = toQColor(m_grid.foreColor(row, col));
    if (!fore.isValid()) {
        // headingText applies only to a fixed cell without its own back colour. A cell with its
        // own back colour gets black text when its grey level is 128 or more, and white below
        // that.
        if (fixed && !own.isValid())
            fore = headingText;
        else if (own.isValid())
            fore = qGray(own.rgb()) >= 128 ? QColor(Qt::black) : QColor(Qt::white);
        else
            fore = textColor;
    }
    // Selection never colours fixed rows. selectedCells is tested with the column as x and the row
    // as y.
    if (!fixed && (row == selectedRow || selectedCells.contains(col, row))) {
        back = selectionBack;
        fore = selectionText;
    }
    p.fillRect(r, back);
    p.setPen(gridLineColor);
    // Only the right and bottom edges are drawn; the cells to the left and above draw the other
    // two.
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (text.isEmpty())
        return;
    const CellAlignment a = fixed ? m_grid.fixedAlignment(col) : m_grid.colAlignment(col);
    Qt::Alignment flags = Qt::AlignVCenter;
    switch (a) {
    case CellAlignment::Left:
        flags |= Qt::AlignLeft;
        break;
    case CellAlignment::Center:
        flags |= Qt::AlignHCenter;
        break;
    case CellAlignment::Right:
        flags |= Qt::AlignRight;
        break;
    case CellAlignment::General:
        // Numbers to the right, text to the left, as the vendor grid did.
        flags |= m_grid.colFormat(col).isEmpty() || text.at(0).isLetter() ? Qt::AlignLeft : Qt::AlignRight;
        break;
    }
    // The padding is at least 2 pixels: at 96 dpi it is 3, and at 600 dpi it is 19.
    const int pad = std::max(2, qRound(m_dpiX / 32.0));
    QRect inner = (textRect.isValid() ? textRect : r).adjusted(pad, 0, -pad, 0);
    if (textWithinVisibleArea && visibleArea.isValid())
        inner &= visibleArea;
    // The text is skipped when the padding or visibleArea leaves no width; otherwise it is elided
    // to fit.
    if (inner.width() <= 0)
        return;
    p.setPen(fore);
    p.drawText(inner, int(flags), p.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
}

void GridPainter::paintRows(QPainter &p, int firstRow, int lastRow, int x, int y, const QRect &clip,
                            const QColor &fixedBack) const
{
    std::vector<int> all;
    if (columns.empty()) {
        all.resize(size_t(m_grid.cols()));
        std::iota(all.begin(), all.end(), 0);
    }
    const std::vector<int> &order = columns.empty() ? all : columns;
    const int count = int(order.size());
    int paintedWidth = 0;
    for (int col : order)
        paintedWidth += colWidth(col);
    for (int row = firstRow; row <= lastRow && row < m_grid.rows(); ++row) {
        const int h = rowHeight(row);
        if (y > clip.bottom())
            break;
        // A row above the clip is not painted, but its height still moves y on.
        if (y + h >= clip.top()) {
            const bool fixed = row < m_grid.fixedRows();
            const QStringList texts = m_grid.rowTexts(row);
            int cx = x;
            for (int i = 0; i < count; ++i) {
                const int col = order[size_t(i)];
                const int w = colWidth(col);
                // A hidden column takes no width, so cx does not move.
                if (w == 0)
                    continue;
                if (cx > clip.right())
                    break;
                if (fixed) {
                    // Merged fixed cells: painted once, by the first column of the span.
                    const auto [first, last] = mergedSpan(row, order, i);
                    bool vertical = m_grid.mergeCol(col);
                    // The cell above holds the same caption, so this one lies inside a vertical
                    // merge that the row above paints.
                    if (vertical && row > 0 && m_grid.text(row - 1, col) == texts.value(col)) {
                        cx += w;
                        continue; // painted by the row above
                    }
                    if (first < i) {
                        cx += w;
                        continue;
                    }
                    int spanW = 0;
                    for (int k = first; k <= last; ++k)
                        spanW += colWidth(order[size_t(k)]);
                    int spanH = h;
                    // Only a cell that is not merged across can reach down, through fixed rows
                    // only, while the caption stays the same.
                    if (vertical && first == last) {
                        for (int r = row + 1;
                             r < m_grid.fixedRows() && m_grid.text(r, col) == texts.value(col); ++r)
                            spanH += rowHeight(r);
                    }
                    const QRect span(cx, y, spanW, spanH);
                    QRect textRect;
                    // A horizontal merge centres its caption on the part of the span inside
                    // visibleArea.
                    if (visibleArea.isValid() && first < last)
                        textRect = span.intersected(QRect(visibleArea.left(), y, visibleArea.width(), spanH));
                    if (cx + spanW > clip.left())
                        paintCell(p, span, row, col, texts.value(col), fixedBack, textRect);
                } else if (cx + w > clip.left()) {
                    paintCell(p, QRect(cx, y, w, h), row, col, m_grid.shownText(row, col), fixedBack);
                }
                cx += w;
            }
            if (const RowBorder *b = m_grid.rowBorder(row)) {
                QPen pen(toQColor(b->color));
                pen.setWidth(1);
                p.setPen(pen);
                // The border spans the width of the painted columns, hidden ones adding nothing.
                const int right = x + paintedWidth - 1;
                if (b->top)
                    p.drawLine(x, y, right, y);
                if (b->bottom)
                    p.drawLine(x, y + h - 1, right, y + h - 1);
                if (b->left)
                    p.drawLine(x, y, x, y + h - 1);
                if (b->right)
                    p.drawLine(right, y, right, y + h - 1);
                if (b->innerVertical) {
                    int vx = x;
                    // Inner lines fall on the right edge of each painted column except the last,
                    // and hidden columns get none.
                    for (int i = 0; i + 1 < count; ++i) {
                        const int w = colWidth(order[size_t(i)]);
                        vx += w;
                        if (w > 0)
                            p.drawLine(vx - 1, y, vx - 1, y + h - 1);
                    }
                }
            }
        }
        y += h;
    }
}

} // namespace tallow
