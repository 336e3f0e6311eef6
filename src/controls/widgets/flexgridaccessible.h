// What a screen reader sees of a FlexGridView: a table whose rows are the grid's rows below the
// headings and whose columns are the shown ones, each column headed by its heading rows' texts,
// each cell named by the text the grid shows. Subtotal and total rows say so in their cells'
// description; the current cell has the focus and the selected block is selected.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace tallow {

class FlexGridView;

class FlexGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit FlexGridAccessible(FlexGridView *view);
    ~FlexGridAccessible() override;

    // The factory QAccessible asks for every widget: this interface for a FlexGridView.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

    FlexGridView *view() const;
    // The grid's column behind a column of the table, and back (-1 for a hidden one).
    int gridColumn(int column) const;
    int tableColumn(int gridCol) const;
    int gridRow(int row) const;
    // The table's cell, or its column's heading cell for row -1.
    QAccessibleInterface *cell(int row, int column) const;

    // QAccessibleInterface
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    void forgetCells() const;
    mutable QHash<qint64, QAccessible::Id> m_cells; // by row * columns + column, headings at row -1
    mutable QList<int> m_columns;                   // the grid's shown columns
    mutable bool m_columnsKnown = false;
};

} // namespace tallow
