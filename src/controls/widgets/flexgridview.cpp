/*
 * Draws a FlexGrid in a scroll area and handles its current cell, selection, column resizing,
 * keyboard moves and accessibility. All geometry comes from a GridPainter made anew for each
 * question. Fixed rows keep their own heights and never scroll, while every data row takes the
 * height of the first data row, so scrolling and hit-testing come down to arithmetic on the
 * vertical scroll value. The current cell (m_row, m_col) and the anchor span the selected block:
 * setCurrentCell moves both, and extendSelection moves only the current cell. gridChanged updates
 * the current row, scroll ranges and the accessible table after the grid's rows change.
 */
#include "controls/widgets/flexgridview.h"

#include "controls/gridselection.h"
#include "controls/gui/gridpainter.h"
#include "controls/widgets/flexgridaccessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace tallow {

FlexGridView::FlexGridView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // A function-local static installs the accessibility factory once, when the first view is
    // made.
    static const bool readable = [] {
        QAccessible::installFactory(FlexGridAccessible::factory);
        return true;
    }();
    Q_UNUSED(readable);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking lets moves with no button pressed switch the cursor over column edges.
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
}

void FlexGridView::setGrid(FlexGrid *grid)
{
    m_grid = grid;
    // A new grid starts with no current cell and no anchor.
    m_row = m_col = -1;
    m_anchorRow = m_anchorCol = -1;
    gridChanged();
}

GridPainter FlexGridView::painter() const
{
    // On the screen the palette's colours, so that a dark desktop gets a dark grid; the headings keep
    // the grid's own back colour only under a light palette.
    GridPainter gp(*m_grid, logicalDpiX(), logicalDpiY());
    const QPalette &pal = palette();
    gp.baseColor = pal.color(QPalette::Base);
    gp.textColor = pal.color(QPalette::Text);
    // qGray under 128 means a dark base. A light palette keeps the GridPainter's own selection,
    // line and heading colours.
    if (qGray(gp.baseColor.rgb()) < 128) { // a dark palette
        gp.selectionBack = pal.color(QPalette::Highlight);
        gp.selectionText = pal.color(QPalette::HighlightedText);
        gp.gridLineColor = pal.color(QPalette::Mid);
        gp.headingBack = pal.color(QPalette::Button);
        gp.headingText = pal.color(QPalette::ButtonText);
    }
    return gp;
}

int FlexGridView::fixedHeight() const
{
    int h = 0;
    const GridPainter p = painter();
    // min keeps a grid with fewer rows than fixed rows within its rows.
    for (int r = 0; r < std::min(m_grid->fixedRows(), m_grid->rows()); ++r)
        h += p.rowHeight(r);
    return h;
}

int FlexGridView::dataRowHeight() const
{
    // The first data row's height stands for every data row, which the scrolling and hit-testing
    // arithmetic rely on.
    return painter().rowHeight(m_grid->fixedRows());
}

int FlexGridView::visibleDataRows() const
{
    // At least 1, so PageUp and PageDown always move.
    return std::max(1, (viewport()->height() - fixedHeight()) / std::max(1, dataRowHeight()));
}

void FlexGridView::gridChanged()
{
    // The current row is pulled back into range when the grid has fewer rows than before.
    if (m_grid && m_row >= m_grid->rows())
        m_row = m_grid->rows() - 1;
    updateScrollBars();
    viewport()->update();
    if (QAccessible::isActive()) {
        // FlexGridAccessible drops its cached cells and columns on this event.
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

QRect FlexGridView::cellRect(int row, int col) const
{
    if (!m_grid || row < 0 || row >= m_grid->rows() || col < 0 || col >= m_grid->cols())
        return QRect();
    const GridPainter gp = painter();
    // Horizontal positions start at minus the scroll value, and each column left of col adds its
    // width.
    int left = -horizontalScrollBar()->value();
    for (int c = 0; c < col; ++c)
        left += gp.colWidth(c);
    int top = 0;
    // Fixed rows are placed without the vertical scroll value, so they stay at the top.
    if (row < m_grid->fixedRows()) {
        for (int r = 0; r < row; ++r)
            top += gp.rowHeight(r);
        return QRect(left, top, gp.colWidth(col), gp.rowHeight(row));
    }
    const int rowH = dataRowHeight();
    // With a fixed height of 40, a row height of 20, 2 fixed rows, row 5 and a scroll value of 30:
    // top = 40 + 3*20 - 30 = 70.
    top = fixedHeight() + (row - m_grid->fixedRows()) * rowH - verticalScrollBar()->value();
    return QRect(left, top, gp.colWidth(col), rowH);
}

std::pair<int, int> FlexGridView::cellAt(QPoint point) const
{
    if (!m_grid || !viewport()->rect().contains(point))
        return {-1, -1};
    const int col = colAt(point.x());
    // A point in the heading band maps to the fixed row containing it.
    if (point.y() < fixedHeight()) {
        const GridPainter gp = painter();
        int bottom = 0;
        for (int r = 0; r < m_grid->fixedRows(); ++r)
            if (point.y() < (bottom += gp.rowHeight(r)))
                return {r, col};
    }
    const int row = rowAt(point.y());
    // A point below the last row gives (-1, -1); a point beside the last column keeps its row with
    // column -1.
    return row < m_grid->rows() ? std::pair{row, col} : std::pair{-1, -1};
}

void FlexGridView::announceCurrentCell()
{
    if (!QAccessible::isActive() || !hasFocus() || m_row < 0)
        return;
    // dynamic_cast gives null for any interface that is not a FlexGridAccessible, and then nothing
    // is announced.
    auto *table = dynamic_cast<FlexGridAccessible *>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface *cell =
            table ? table->cell(m_row - m_grid->fixedRows(), table->tableColumn(m_col)) : nullptr) {
        // A focus event on the cell makes a screen reader read the new current cell.
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void FlexGridView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    announceCurrentCell();
}

void FlexGridView::updateScrollBars()
{
    if (!m_grid)
        return;
    const int dataRows = std::max(0, m_grid->rows() - m_grid->fixedRows());
    const int rowH = dataRowHeight();
    const int content = dataRows * rowH;
    const int room = std::max(0, viewport()->height() - fixedHeight());
    // The range counts data rows only, as the heading band never scrolls. With 100 rows of 20
    // pixels and 400 pixels of room, the range is 0 to 1600.
    verticalScrollBar()->setRange(0, std::max(0, content - room));
    verticalScrollBar()->setPageStep(room);
    // One arrow click on the bar scrolls half a row.
    verticalScrollBar()->setSingleStep(std::max(1, rowH / 2));
    const int width = painter().totalWidth();
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
}

void FlexGridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void FlexGridView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void FlexGridView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.fillRect(event->rect(), palette().color(QPalette::Base));
    if (!m_grid)
        return;
    GridPainter gp = painter();
    const QRect block = selection();
    // A block of one cell is painted as the current row highlighted; a larger block is painted as
    // its cells.
    const bool single = block.width() <= 1 && block.height() <= 1;
    gp.selectedRow = single ? m_row : -1;
    gp.selectedCells = single ? QRect() : block;
    gp.visibleArea = viewport()->rect();
    const int x = -horizontalScrollBar()->value();
    const int fixedH = fixedHeight();
    const int rowH = std::max(1, dataRowHeight());
    const int offset = verticalScrollBar()->value();
    // With a scroll value of 50 and a row height of 20, painting starts at row fixedRows + 2,
    // drawn at fixedH - 10 so the half-scrolled row shows. last adds one for the partly shown
    // bottom row.
    const int first = m_grid->fixedRows() + offset / rowH;
    const int last = first + (viewport()->height() - fixedH) / rowH + 1;
    p.save();
    // The clip keeps scrolled rows out of the heading band, and the fixed rows are painted over it
    // afterwards.
    p.setClipRect(0, fixedH, viewport()->width(), viewport()->height() - fixedH);
    gp.paintRows(p, first, last, x, fixedH - offset % rowH, event->rect());
    p.restore();
    gp.paintRows(p, 0, m_grid->fixedRows() - 1, x, 0, event->rect());
}

int FlexGridView::resizeHandleAt(int x) const
{
    if (!m_grid)
        return -1;
    const GridPainter gp = painter();
    int edge = -horizontalScrollBar()->value();
    for (int c = 0; c < m_grid->cols(); ++c) {
        const int w = gp.colWidth(c);
        // A zero-width column has no edge of its own, so a shared edge belongs to the nearest
        // visible column to its left.
        if (w == 0)
            continue;
        edge += w;
        // A handle is within 3 pixels either side of a column's right edge.
        if (std::abs(x - edge) <= 3)
            return c;
    }
    return -1;
}

int FlexGridView::rowAt(int y) const
{
    const int rowH = std::max(1, dataRowHeight());
    // The result may be past the last row; callers compare it with rows().
    return m_grid->fixedRows() + (y - fixedHeight() + verticalScrollBar()->value()) / rowH;
}

int FlexGridView::colAt(int x) const
{
    const GridPainter gp = painter();
    int left = -horizontalScrollBar()->value();
    for (int c = 0; c < m_grid->cols(); ++c) {
        const int w = gp.colWidth(c);
        if (x >= left && x < left + w)
            return c;
        left += w;
    }
    return -1;
}

void FlexGridView::mousePressEvent(QMouseEvent *event)
{
    if (!m_grid || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (pos.y() < fixedHeight()) {
        // A press in the heading band only starts a resize, on a column edge; it never moves the
        // current cell.
        m_resizing = resizeHandleAt(pos.x());
        if (m_resizing >= 0) {
            m_resizeStartX = pos.x();
            // The width is kept in pixels, and each move adds the drag distance to it.
            m_resizeStartWidth = painter().colWidth(m_resizing);
        }
        return;
    }
    const int row = rowAt(pos.y());
    const int col = colAt(pos.x());
    if (row >= m_grid->rows() || col < 0)
        return;
    if (event->modifiers() & Qt::ShiftModifier) {
        extendSelection(row, col);
    } else {
        setCurrentCell(row, col);
        m_selecting = true; // dragging from here extends the block
    }
}

void FlexGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_grid || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (pos.y() < fixedHeight()) {
        if (const int col = resizeHandleAt(pos.x()); col >= 0)
            fitColumn(col);
        return;
    }
    const int row = rowAt(pos.y());
    const int col = colAt(pos.x());
    if (row < m_grid->rows() && col >= 0)
        Q_EMIT cellDoubleClicked(row, col);
}

void FlexGridView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_resizing >= 0) {
        const int px = std::max(0, m_resizeStartWidth + pos.x() - m_resizeStartX);
        // Widths are stored in twips, with at least 1, so a drag never makes a column zero wide.
        m_grid->setColWidth(m_resizing, std::max(1, painter().twipsFromPixels(px)));
        updateScrollBars();
        viewport()->update();
        return;
    }
    if (m_selecting && (event->buttons() & Qt::LeftButton) && pos.y() >= fixedHeight()) {
        const int col = colAt(pos.x());
        if (col >= 0)
            extendSelection(std::min(rowAt(pos.y()), m_grid->rows() - 1), col);
        return;
    }
    const bool onHandle = m_grid && pos.y() < fixedHeight() && resizeHandleAt(pos.x()) >= 0;
    viewport()->setCursor(onHandle ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void FlexGridView::mouseReleaseEvent(QMouseEvent *)
{
    if (m_resizing >= 0)
        Q_EMIT columnResized(m_resizing, m_grid->colWidth(m_resizing));
    m_resizing = -1;
    m_selecting = false;
}

QRect FlexGridView::selection() const
{
    if (m_row < 0 || m_col < 0)
        return QRect();
    // An anchor of -1 makes the block just the current cell.
    const int anchorRow = m_anchorRow < 0 ? m_row : m_anchorRow;
    const int anchorCol = m_anchorCol < 0 ? m_col : m_anchorCol;
    // A normalised rectangle with x as column and y as row, inclusive of both corners, so width
    // and height count cells.
    return QRect(QPoint(std::min(anchorCol, m_col), std::min(anchorRow, m_row)),
                 QPoint(std::max(anchorCol, m_col), std::max(anchorRow, m_row)));
}

void FlexGridView::extendSelection(int row, int col)
{
    if (!m_grid || m_grid->rows() <= m_grid->fixedRows())
        return;
    // With no current cell the first extension places it, making that cell the anchor too.
    if (m_row < 0)
        setCurrentCell(row, col);
    // setCurrentCell moves the anchor to the new cell. Saving and restoring it keeps the block's
    // far corner where it was.
    const int anchorRow = m_anchorRow, anchorCol = m_anchorCol;
    setCurrentCell(row, col);
    m_anchorRow = anchorRow;
    m_anchorCol = anchorCol;
    viewport()->update();
    // Sent again after setCurrentCell's own signal, now with the restored anchor in place.
    Q_EMIT selectionChanged();
}

void FlexGridView::selectAll()
{
    if (!m_grid || m_grid->rows() <= m_grid->fixedRows())
        return;
    // Spans every data row and every column, hidden ones included, as isRowSelected and
    // isColumnSelected test.
    m_anchorRow = m_grid->fixedRows();
    m_anchorCol = 0;
    m_row = m_grid->rows() - 1;
    m_col = m_grid->cols() - 1;
    viewport()->update(); // the view stays where it is
    Q_EMIT currentCellChanged(m_row, m_col);
    Q_EMIT selectionChanged();
}

void FlexGridView::copySelection() const
{
    if (m_grid && m_row >= 0)
        QGuiApplication::clipboard()->setText(GridSelection::copyText(*m_grid, selection()));
}

bool FlexGridView::findNext(const QString &what)
{
    if (!m_grid)
        return false;
    // Searches from the current cell, or with none from the first data row with column -1.
    const auto hit = GridSelection::findNext(*m_grid, what, m_row < 0 ? m_grid->fixedRows() : m_row,
                                             m_row < 0 ? -1 : m_col);
    if (!hit)
        return false;
    setCurrentCell(hit->first, hit->second);
    return true;
}

void FlexGridView::fitColumn(int col)
{
    if (!m_grid || col < 0 || col >= m_grid->cols() || m_grid->colHidden(col))
        return;
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    const auto measure = [&](int from, int to) {
        for (int r = std::max(0, from); r <= std::min(to, m_grid->rows() - 1); ++r) {
            const bool fixed = r < m_grid->fixedRows();
            // In a merged heading row, a text equal to its neighbour's is one heading spread over
            // columns, so it is not measured.
            if (fixed && m_grid->mergeRow(r) &&
                (m_grid->text(r, col) == m_grid->text(r, col - 1) ||
                 m_grid->text(r, col) == m_grid->text(r, col + 1)))
                continue; // a heading spread over several columns does not widen one of them
            widest = std::max(widest, metrics.horizontalAdvance(m_grid->shownText(r, col)));
        }
    };
    const int first = m_grid->fixedRows();
    // Only the headings, the first 10,001 data rows and the last 100 rows are measured. The second
    // range starts after the first, so no row is measured twice.
    measure(0, std::min(m_grid->rows() - 1, first + 10000));
    measure(std::max(first + 10001, m_grid->rows() - 100), m_grid->rows() - 1);
    // Padding grows with DPI: at 96 dpi it is 3 pixels a side, so the width is the widest text
    // plus 8 pixels.
    const int pad = std::max(2, qRound(logicalDpiX() / 32.0));
    const GridPainter gp = painter();
    m_grid->setColWidth(col, std::max(1, gp.twipsFromPixels(widest + 2 * pad + 2)));
    updateScrollBars();
    viewport()->update();
    Q_EMIT columnResized(col, m_grid->colWidth(col));
}

void FlexGridView::resetPosition()
{
    m_row = m_col = -1;
    m_anchorRow = m_anchorCol = -1;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void FlexGridView::setCurrentCell(int row, int col)
{
    if (!m_grid || m_grid->rows() <= m_grid->fixedRows())
        return;
    row = std::clamp(row, m_grid->fixedRows(), m_grid->rows() - 1);
    col = std::clamp(col, 0, m_grid->cols() - 1);
    // Records whether a block of more than one cell existed, so selecting the current cell again
    // still reports that block shrinking to one cell.
    const bool block = m_anchorRow >= 0 && (m_anchorRow != m_row || m_anchorCol != m_col);
    m_anchorRow = row; // moving the current cell starts a new block; extendSelection keeps the anchor
    m_anchorCol = col;
    if (row == m_row && col == m_col) {
        if (block) {
            viewport()->update();
            Q_EMIT selectionChanged();
        }
        return;
    }
    m_row = row;
    m_col = col;
    ensureVisible(row, col);
    viewport()->update();
    announceCurrentCell();
    Q_EMIT currentCellChanged(row, col);
    Q_EMIT selectionChanged();
}

void FlexGridView::ensureVisible(int row, int col)
{
    const int rowH = std::max(1, dataRowHeight());
    // Offsets are in content pixels with 0 at the first data row, the same measure as the vertical
    // scroll value.
    const int top = (row - m_grid->fixedRows()) * rowH;
    const int room = viewport()->height() - fixedHeight();
    QScrollBar *v = verticalScrollBar();
    // Scrolls just enough to bring the row in: to the top when above the view, to the bottom when
    // below.
    if (top < v->value())
        v->setValue(top);
    else if (top + rowH > v->value() + room)
        v->setValue(top + rowH - room);
    const GridPainter gp = painter();
    int left = 0;
    for (int c = 0; c < col; ++c)
        left += gp.colWidth(c);
    QScrollBar *h = horizontalScrollBar();
    // Columns are treated the same way, using content pixels from column 0.
    if (left < h->value())
        h->setValue(left);
    else if (left + gp.colWidth(col) > h->value() + viewport()->width())
        h->setValue(left + gp.colWidth(col) - viewport()->width());
}

void FlexGridView::keyPressEvent(QKeyEvent *event)
{
    if (!m_grid) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    // The Menu key and Shift+F10 open the grid's menu at the current cell, as the right button does.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        // Without a current column, column 1 is used as elsewhere. Without a current row the
        // rectangle is empty, and the menu opens at the top of the data area.
        const QRect cell = cellRect(m_row, m_col < 0 ? 1 : m_col).intersected(viewport()->rect());
        const QPoint at = cell.isEmpty() ? QPoint(0, fixedHeight()) : cell.center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at),
                               event->modifiers());
        QCoreApplication::sendEvent(viewport(), &menu);
        return;
    }
    // Enter on the current row opens it as a double-click does (a summary's drill-down): the keyboard
    // alone reaches the detail.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_row >= m_grid->fixedRows() &&
        m_row < m_grid->rows()) {
        // Enter on a current row sends cellDoubleClicked, as a double-click does, so the keyboard
        // alone reaches the detail.
        Q_EMIT cellDoubleClicked(m_row, m_col < 0 ? 1 : m_col);
        return;
    }
    int row = m_row < 0 ? m_grid->fixedRows() : m_row;
    // Without a current cell, keys start from the first data row and column 1.
    int col = m_col < 0 ? 1 : m_col;
    auto nextVisible = [&](int from, int step) {
        for (int c = from + step; c >= 0 && c < m_grid->cols(); c += step)
            if (!m_grid->colHidden(c))
                return c;
        // With no shown column in that direction the column stays, so Left at the first shown
        // column does nothing.
        return from;
    };
    switch (event->key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        if (m_row >= 0) // without a current row the first Down lands on the first data row
            ++row;
        break;
    case Qt::Key_PageUp:
        row -= visibleDataRows();
        break;
    case Qt::Key_PageDown:
        row += visibleDataRows();
        break;
    case Qt::Key_Left:
        col = nextVisible(col, -1);
        break;
    case Qt::Key_Right:
        col = nextVisible(col, 1);
        break;
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier)
            row = m_grid->fixedRows();
        // Home goes to the first shown column, and with Ctrl to the first data row too; End
        // mirrors it at the last.
        col = nextVisible(-1, 1);
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier)
            row = m_grid->rows() - 1;
        col = nextVisible(m_grid->cols(), -1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        extendSelection(row, col);
    else
        setCurrentCell(row, col);
}

} // namespace tallow
