/*
 * Exposes a FlexGridView to assistive tools as a table. Table rows are the grid rows below the
 * fixed rows, and table columns are the grid's non-hidden columns, whose list is cached in
 * m_columns. Each cell is a small FlexGridCellAccessible that holds only its position and asks the
 * table and view for text, geometry and state each time. Cells are registered with QAccessible and
 * kept in m_cells by a key built from row and column. The view's model-reset event and the
 * destructor both go through forgetCells, which deletes every registered cell and drops the column
 * cache so positions are rebuilt against the current grid.
 */
#include "controls/widgets/flexgridaccessible.h"

#include "controls/widgets/flexgridview.h"

#include <QCoreApplication>
#include <QWidget>

namespace tallow {

namespace {

// A cell of the table, or a column's heading (row -1). It holds its place, not the grid's text: a
// screen reader that asks later reads what the grid shows then.
class FlexGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    FlexGridCellAccessible(FlexGridAccessible *table, int row, int column)
        : m_table(table)
        , m_row(row)
        , m_column(column)
    {}

    bool isValid() const override
    {
        const FlexGridView *view = m_table->view();
        // Only the upper bounds are checked, so row -1, a heading, passes; rows and columns
        // shrinking under an existing cell make it invalid.
        return view && view->grid() && m_row < m_table->rowCount() && m_column < m_table->columnCount();
    }
    // A cell has no QObject or children of its own; its window and parent are the table's.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_table->window(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_table; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override
    {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (m_row < 0)
            return t == QAccessible::Name ? m_table->columnDescription(m_column) : QString();
        const FlexGrid &grid = *m_table->view()->grid();
        // Table row 0 is the first grid row after the fixed rows.
        const int row = m_table->gridRow(m_row);
        switch (t) {
        case QAccessible::Name:
            return grid.shownText(row, m_table->gridColumn(m_column));
        case QAccessible::Description:
            return m_table->rowDescription(m_row);
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const FlexGridView *view = m_table->view();
        // A heading's rectangle is that of grid row 0, the top fixed row.
        const int row = m_row < 0 ? 0 : m_table->gridRow(m_row);
        const QRect r = view->cellRect(row, m_table->gridColumn(m_column));
        // cellRect is in viewport coordinates; the rectangle is reported in screen coordinates.
        return QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid() || m_row < 0)
            return s;
        const FlexGridView *view = m_table->view();
        const int row = m_table->gridRow(m_row);
        const int col = m_table->gridColumn(m_column);
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        s.focused = view->hasFocus() && view->currentRow() == row && view->currentCol() == col;
        // Always read-only, as setText does nothing.
        s.readOnly = true;
        const QRect shown = view->viewport()->rect();
        // A cell scrolled out of the viewport is reported invisible; it stays a valid cell.
        s.invisible = !shown.intersects(view->cellRect(row, col));
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                    : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override
    {
        if (m_row < 0 || !isValid())
            return false;
        const QRect block = m_table->view()->selection();
        // The selection block is in grid coordinates with x as column and y as row, hence the
        // mapping of both before contains.
        return block.contains(m_table->gridColumn(m_column), m_table->gridRow(m_row));
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        // A data cell's header is its column's heading cell (row -1); a heading cell has none.
        return m_row < 0 ? QList<QAccessibleInterface *>() : QList{m_table->cell(-1, m_column)};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return m_table; }

private:
    // Not owned. Each cell is registered by the table and deleted in its forgetCells, including
    // from its destructor.
    FlexGridAccessible *m_table;
    int m_row, m_column;
};

} // namespace

FlexGridAccessible::FlexGridAccessible(FlexGridView *view)
    : QAccessibleWidget(view, QAccessible::Table)
{}

FlexGridAccessible::~FlexGridAccessible()
{
    // Deletes every cell made by cell(), since each points back at this table.
    forgetCells();
}

QAccessibleInterface *FlexGridAccessible::factory(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<FlexGridView *>(object))
        return new FlexGridAccessible(view);
    return nullptr;
}

FlexGridView *FlexGridAccessible::view() const
{
    // The object is always the FlexGridView the constructor was given, and factory only makes one
    // for a FlexGridView.
    return static_cast<FlexGridView *>(object());
}

int FlexGridAccessible::columnCount() const
{
    const FlexGrid *grid = view() ? view()->grid() : nullptr;
    if (!grid)
        return 0;
    // The shown columns are listed once and kept until forgetCells clears m_columnsKnown.
    if (!m_columnsKnown) {
        m_columns.clear();
        for (int c = 0; c < grid->cols(); ++c)
            if (!grid->colHidden(c))
                m_columns << c;
        m_columnsKnown = true;
    }
    return int(m_columns.size());
}

int FlexGridAccessible::rowCount() const
{
    const FlexGrid *grid = view() ? view()->grid() : nullptr;
    // Guarded at 0 for a grid with no rows below its fixed ones.
    return grid ? std::max(0, grid->rows() - grid->fixedRows()) : 0;
}

int FlexGridAccessible::gridColumn(int column) const
{
    // Out-of-range table columns give -1, which cell() and the callers treat as no column.
    return column >= 0 && column < columnCount() ? m_columns[column] : -1;
}

int FlexGridAccessible::tableColumn(int gridCol) const
{
    // Called only to fill m_columns if needed. A hidden or unknown grid column gives -1 from
    // indexOf.
    columnCount();
    return int(m_columns.indexOf(gridCol));
}

int FlexGridAccessible::gridRow(int row) const
{
    return view()->grid()->fixedRows() + row;
}

QAccessibleInterface *FlexGridAccessible::cell(int row, int column) const
{
    // Row -1 is allowed for heading cells; every other out-of-range position gives no cell.
    if (row < -1 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    // Same layout as the child indexes. With 5 columns, the heading of column 2 is (-1+1)*5+2 = 2,
    // and row 1, column 2 is (1+1)*5+2 = 12.
    const qint64 key = (qint64(row) + 1) * columnCount() + column;
    // Keeps the registered id, and accessibleInterface gives the cell back from it.
    if (const auto it = m_cells.constFind(key); it != m_cells.cend())
        return QAccessible::accessibleInterface(it.value());
    auto *made = new FlexGridCellAccessible(const_cast<FlexGridAccessible *>(this), row, column);
    // Registered so QAccessible can hand out its id; forgetCells deletes it through
    // deleteAccessibleInterface.
    m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

void FlexGridAccessible::forgetCells() const
{
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
    // The shown columns are read again on the next columnCount.
    m_columnsKnown = false;
}

QString FlexGridAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = QAccessibleWidget::text(t);
        // A table with no accessible name of its own takes its window's title.
        return name.isEmpty() ? view()->window()->windowTitle() : name;
    }
    return QAccessibleWidget::text(t);
}

int FlexGridAccessible::childCount() const
{
    // A row of heading cells plus each data row, every row as wide as the shown columns.
    return columnCount() * (rowCount() + 1);
}

QAccessibleInterface *FlexGridAccessible::child(int index) const
{
    const int columns = columnCount();
    if (index < 0 || columns == 0)
        return nullptr;
    // The first row of indexes is the headings. With 4 columns, index 9 gives row 9/4-1 = 1,
    // column 9%4 = 1, and index 2 gives the heading of column 2.
    return cell(index / columns - 1, index % columns);
}

int FlexGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only cells whose parent is this table have an index here.
    if (!child || child->parent() != this)
        return -1;
    const QAccessibleTableCellInterface *cellOf =
        const_cast<QAccessibleInterface *>(child)->tableCellInterface();
    if (!cellOf)
        return -1;
    // The inverse of child(): row -1 maps to the first row of indexes.
    return (cellOf->rowIndex() + 1) * columnCount() + cellOf->columnIndex();
}

QAccessibleInterface *FlexGridAccessible::childAt(int x, int y) const
{
    const FlexGridView *v = view();
    // x and y come in screen coordinates; cellAt works in the viewport's.
    const QPoint at = v->viewport()->mapFromGlobal(QPoint(x, y));
    const auto [row, col] = v->cellAt(at);
    if (col < 0)
        return nullptr;
    // A point in the fixed rows maps to the heading cell. A hidden column gives tableColumn -1,
    // for which cell returns nothing.
    return cell(row < v->grid()->fixedRows() ? -1 : row - v->grid()->fixedRows(), tableColumn(col));
}

QAccessibleInterface *FlexGridAccessible::focusChild() const
{
    const FlexGridView *v = view();
    if (!v->hasFocus() || v->currentRow() < 0)
        return nullptr;
    // setCurrentCell clamps the current row to the data rows, so this table row is not negative.
    return cell(v->currentRow() - v->grid()->fixedRows(), tableColumn(v->currentCol()));
}

void *FlexGridAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface *FlexGridAccessible::cellAt(int row, int column) const
{
    // cellAt reaches data cells only; heading cells are reached as children or through
    // columnHeaderCells.
    return row < 0 ? nullptr : cell(row, column);
}

int FlexGridAccessible::selectedCellCount() const
{
    const QRect block = view()->selection();
    // Counted as rows of the block times its shown columns, so hidden columns inside the block are
    // not counted.
    return block.isEmpty() ? 0 : int(selectedRows().size() * selectedColumns().size());
}

QList<QAccessibleInterface *> FlexGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const QList<int> columns = selectedColumns();
    const QList<int> rows = selectedRows();
    // For example, 200,000 rows by 5 columns is 1,000,000 cells, over the limit, so the list is
    // left empty.
    if (qint64(rows.size()) * columns.size() > 10000)
        return cells; // a whole million-row report selected is not listed cell by cell
    for (int r : rows)
        for (int c : columns)
            cells << cell(r, c);
    return cells;
}

QString FlexGridAccessible::columnDescription(int column) const
{
    const FlexGrid *grid = view()->grid();
    const int col = gridColumn(column);
    if (!grid || col < 0)
        return QString();
    QStringList heading;
    // Each fixed row's shown text, trimmed, with no repeats. A heading spread over two fixed rows
    // appears once, so "Sales", "Sales", "Qty" becomes "Sales/Qty".
    for (int r = 0; r < grid->fixedRows() && r < grid->rows(); ++r)
        if (const QString t = grid->shownText(r, col).trimmed(); !t.isEmpty() && !heading.contains(t))
            heading << t;
    return heading.join(u'/');
}

QString FlexGridAccessible::rowDescription(int row) const
{
    const FlexGrid *grid = view()->grid();
    if (!grid || row < 0 || row >= rowCount())
        return QString();
    const int r = gridRow(row);
    // Subtotal is tested first, then percent, then summary; a row that is several is described by
    // the first that holds.
    if (grid->isSubtotalRow(r))
        return QCoreApplication::translate("FlexGridView", "小计行");
    if (grid->isPercentRow(r))
        return QCoreApplication::translate("FlexGridView", "百分比行");
    if (grid->isSummaryRow(r))
        return QCoreApplication::translate("FlexGridView", "合计行");
    return QString();
}

QList<int> FlexGridAccessible::selectedColumns() const
{
    QList<int> columns;
    const QRect block = view()->selection();
    if (block.isEmpty())
        return columns;
    for (int c = block.left(); c <= block.right(); ++c)
        if (const int column = tableColumn(c); column >= 0)
            columns << column;
    return columns;
}

QList<int> FlexGridAccessible::selectedRows() const
{
    QList<int> rows;
    const QRect block = view()->selection();
    if (block.isEmpty())
        return rows;
    const int fixed = view()->grid()->fixedRows();
    for (int r = block.top(); r <= block.bottom(); ++r)
        rows << r - fixed;
    return rows;
}

bool FlexGridAccessible::isColumnSelected(int column) const
{
    const QRect block = view()->selection();
    // A column counts as selected only when the block spans every data row, from the first below
    // the headings to the last.
    return !block.isEmpty() && block.top() == view()->grid()->fixedRows() &&
           block.bottom() == view()->grid()->rows() - 1 && selectedColumns().contains(column);
}

bool FlexGridAccessible::isRowSelected(int row) const
{
    const QRect block = view()->selection();
    const int r = gridRow(row);
    // A row counts as selected only when the block spans every grid column, hidden ones included,
    // as selectRow makes it.
    return !block.isEmpty() && block.top() <= r && r <= block.bottom() && block.left() == 0 &&
           block.right() == view()->grid()->cols() - 1;
}

bool FlexGridAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    FlexGridView *v = view();
    // setCurrentCell puts the anchor at column 0, and extendSelection then stretches the block to
    // the last column.
    v->setCurrentCell(gridRow(row), 0);
    v->extendSelection(gridRow(row), v->grid()->cols() - 1);
    return true;
}

bool FlexGridAccessible::selectColumn(int column)
{
    const int col = gridColumn(column);
    // With no data rows there is nothing to select.
    if (col < 0 || rowCount() == 0)
        return false;
    FlexGridView *v = view();
    v->setCurrentCell(v->grid()->fixedRows(), col);
    v->extendSelection(v->grid()->rows() - 1, col);
    return true;
}

void FlexGridAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    // The view sends a ModelReset from gridChanged whenever the grid's rows change.
    forgetCells(); // the grid's rows were filled anew: every cell's place may mean another cell
}

} // namespace tallow
