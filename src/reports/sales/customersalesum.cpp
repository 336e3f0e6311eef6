/*
 * Lists sales summed per customer and item. `columns` defines the table once, and both the grid
 * layout and the reading of records use it. `setupGrid` must run before `fill`, because `fill`
 * only adds rows. `fill` calls the catalogued procedure with the condition, matches the table's
 * fields in the result, adds one row per record and then a total row over the quantity and amount
 * columns.
 */
#include "customersalesum.h"

#include "../../session/displayformats.h"
#include "../../session/procedurecatalog.h"
#include "../gridfill.h"

namespace tallow::CustomerSaleSum {

ColumnTable columns(int quantityDecimals)
{
    using A = CellAlignment;
    // The hidden column 0 reads fcustomerNumber as well, so the customer code fills both columns 0
    // and 1.
    return {{.heading = "finterid",
             .field = "fcustomerNumber",
             .width = 900,
             .alignment = A::General,
             .hidden = true},
            {.heading = "客户代码", .field = "fcustomerNumber", .width = 1300, .alignment = A::Center},
            {.heading = "客户名称", .field = "fcustomername", .width = 2900},
            {.heading = "产品代码", .field = "fitemNumber", .width = 1250},
            {.heading = "产品名称", .field = "fitemname", .width = 1800},
            {.heading = "规格型号", .field = "fmodel", .width = 1500},
            {.heading = "销售数量",
             .field = "fqty",
             .width = 1300,
             .alignment = A::Right,
             .kind = ColumnKind::Number,
             .format = quantityFormat(quantityDecimals),
             .totalled = true},
            {.heading = "计量单位", .field = "funitname", .width = 900},
            {.heading = "销售金额",
             .field = "famounttax",
             .width = 1900,
             .alignment = A::Right,
             .kind = ColumnKind::Number,
             .format = "#,###0.00",
             .totalled = true}};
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
    // The decimals given here only affect formats. This table is used just for field lookup, cell
    // reading and the totalled list; the grid's formats come from `setupGrid`.
    const ColumnTable table = columns(0);
    const auto fields = table.fieldIndexes(*rs);
    if (!fields)
        return fields.error();
    while (rs->next())
        grid.addRow(table.cells(*rs, fields.value()));
    if (rs->failed())
        return rs->error();
    addTotalRow(grid, QStringLiteral("合计"), table.totalled(), 1);
    return DbStatus::success();
}

} // namespace tallow::CustomerSaleSum
