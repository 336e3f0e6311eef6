/*
 * Lays out and fills the customer sales summary grid. The columns are a hidden row key, the
 * customer code and name, the shared item columns and the shared figures. Every record of
 * sp_GS_saleSumByCustomer becomes one grid row as read, and a total row follows.
 */
#include "reports/customersales/customersalesum.h"

#include "reports/customersales/customersalecriteria.h"
#include "reports/gridfill.h"
#include "session/displayformats.h"
#include "session/procedurecatalog.h"

namespace tallow::CustomerSaleSum {

ColumnTable columns(int quantityDecimals)
{
    // The hidden column reads the same field as the customer code column. Its key "rowId" gives it
    // a stableKey of its own, so the two columns do not share "fcustomerNumber" as their key.
    ColumnTable table{{.heading = "finterid",
                       .field = "fcustomerNumber",
                       .width = 900,
                       .alignment = CellAlignment::General,
                       .hidden = true,
                       .key = "rowId"},
                      {.heading = QT_TRANSLATE_NOOP("Column", "客户代码"),
                       .field = "fcustomerNumber",
                       .width = 1300,
                       .alignment = CellAlignment::Center,
                       .rowKey = true},
                      {.heading = QT_TRANSLATE_NOOP("Column", "客户名称"),
                       .field = "fcustomername",
                       .width = 2900,
                       .rowKey = true}};
    table.append(saleItemColumns());
    table.append(saleFigureColumns(quantityDecimals));
    return table;
}

void setupGrid(FlexGrid &grid, int quantityDecimals)
{
    columns(quantityDecimals).layout(grid);
}

DbStatus fill(Connection &connection, FlexGrid &grid, const QString &condition)
{
    auto rs = callCatalogued(connection, QStringLiteral("sp_GS_saleSumByCustomer"), {condition});
    if (!rs)
        return rs.error();
    // The decimals only affect the display format, so 0 serves for reading the fields.
    const ColumnTable table = columns(0);
    const auto fields = table.fieldIndexes(*rs);
    if (!fields)
        return fields.error();
    GridRow cells;
    // One GridRow is reused, because read clears it for each record.
    while (rs->next()) {
        table.read(*rs, fields.value(), cells);
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();
    // No subtotal rows are passed, so every filled row is a candidate for the total.
    addTotalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计")), table.totalled(), 1);
    return DbStatus::success();
}

} // namespace tallow::CustomerSaleSum
