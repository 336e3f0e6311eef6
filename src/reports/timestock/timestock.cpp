/*
 * Builds the parts of the stock-on-hand query and fills its grid. condition closes the condition
 * grid's text and adds the user's item rights; orderClause adds the sort. fill calls
 * sp_GS_timeStock with that text and a batch flag, reads each record through the column table,
 * computes unit prices and adds a total row. columns describes the thirteen columns in Col order;
 * setupGrid uses it for the heading and fill uses it to read fields. criteriaLine renders the
 * condition rows for display.
 */
#include "reports/timestock/timestock.h"

#include "controls/numberformat.h"
#include "criteria/coderange.h"
#include "reports/gridfill.h"
#include "session/displayformats.h"
#include "session/monthendbalances.h"
#include "session/procedurecatalog.h"

namespace tallow::TimeStock {

QString orderClause(Order order)
{
    switch (order) {
    // Each ends with the batch, so that every backend lists an item's batches alike.
    case Order::ByItem:
        return QStringLiteral(" order by fItemNumber") +
               QStringLiteral(",fstockname,fDefaultUnitName,fStockPlaceNumber") + QStringLiteral(",fbatchno");
    case Order::ByStock:
        return QStringLiteral(" order by fStockname") +
               QStringLiteral(",fItemNumber,fDefaultUnitName,fStockPlaceNumber") +
               QStringLiteral(",fbatchno");
    case Order::None:
        break;
    }
    // Order::None yields an empty clause, so the rows keep whatever order the procedure returns.
    return QString();
}

DbResult<QString> condition(Connection &connection, const QString &seekText, const QString &userId)
{
    QString text = seekText;
    // An empty seek text gets no ")", so the result is then the rights clause alone.
    if (!text.isEmpty())
        text += u')';
    auto rights = userRightsClause(connection, userId, QStringLiteral("fItemNumber"), true);
    if (!rights)
        return rights.error();
    return text + rights.value();
}

// Entries must follow the Col enum, since fill indexes fields and cells by Col values. The hidden
// first column, keyed mark, reads fstockname a second time. Without batch the batch column has no
// field and is hidden. The price column has no field: fill computes it.
ColumnTable columns(int quantityDecimals, int priceDecimals, bool batch)
{
    using A = CellAlignment;
    // Wide enough for the headings and usual values; the user's own widths are restored over these.
    return {
        {.heading = {},
         .field = "fstockname",
         .width = 900,
         .alignment = A::General,
         .hidden = true,
         .key = "mark"},
        {.heading = QT_TRANSLATE_NOOP("Column", "仓库"), .field = "fStockName", .width = 1100},
        {.heading = QT_TRANSLATE_NOOP("Column", "物料代码"),
         .field = "fItemNumber",
         .width = 1300,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "物料名称"),
         .field = "fItemName",
         .width = 1900,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "规格型号"), .field = "fmodel", .width = 1500},
        {.heading = QT_TRANSLATE_NOOP("Column", "仓位"), .field = "fStockPlaceName", .width = 800},
        {.heading = QT_TRANSLATE_NOOP("Column", "批次号"),
         .field = batch ? "fbatchno" : "",
         .width = 1500,
         .hidden = !batch,
         .key = "fbatchno"},
        figure({.heading = QT_TRANSLATE_NOOP("Column", "数量（基本）"),
                .field = "fqty3",
                .width = 1400,
                .format = quantityFormat(quantityDecimals),
                .totalled = true,
                .blankZero = true}),
        {.heading = QT_TRANSLATE_NOOP("Column", "计量单位（基本）"),
         .field = "fDefaultUnitName",
         .width = 1750},
        figure({.heading = QT_TRANSLATE_NOOP("Column", "数量（辅助）"),
                .field = "fqty4",
                .width = 1400,
                .format = quantityFormat(quantityDecimals),
                .totalled = true,
                .blankZero = true}),
        {.heading = QT_TRANSLATE_NOOP("Column", "计量单位（辅助）"),
         .field = "fDefaultUnitName1",
         .width = 1750},
        figure({.heading = QT_TRANSLATE_NOOP("Column", "单价"),
                .width = 1300,
                .format = priceFormat(priceDecimals),
                .blankZero = true,
                .key = "price"}),
        figure({.heading = QT_TRANSLATE_NOOP("Column", "金额"),
                .field = "famount",
                .width = 1900,
                .format = QStringLiteral("#,###.##"),
                .totalled = true,
                .blankZero = true}),
    };
}

void setupGrid(FlexGrid &grid, int quantityDecimals, int priceDecimals, bool batch)
{
    // Lays out the headings only; rows are added by fill.
    columns(quantityDecimals, priceDecimals, batch).layout(grid);
}

DbStatus fill(Connection &connection, FlexGrid &grid, const QString &strSql, bool batch)
{
    // Runs on every fill, before the procedure is called.
    prepareStockBalances(connection);
    GridLook::heading(grid, 0, 0);
    // The batch flag goes to the procedure as 1 or 0 beside the condition text.
    auto rs = callCatalogued(connection, QStringLiteral("sp_GS_timeStock"), {strSql, batch ? 1 : 0});
    if (!rs)
        return rs.error();
    // Built with the same batch flag as setupGrid, so the batch column's field is looked up only
    // when it is shown; decimals are 0 in this copy.
    const ColumnTable table = columns(0, 0, batch);
    const auto fields = table.fieldIndexes(*rs);
    // A field missing from the result set ends the fill with that error.
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    GridRow cells;
    while (rs->next()) {
        table.read(*rs, f, cells);
        // The price is amount over base quantity: an amount of 150 over a quantity of 4 gives
        // 37.5. A zero quantity leaves the price unset, which avoids dividing by zero.
        const double qty = rs->number(f[Quantity]);
        if (qty != 0)
            cells.setNumber(Price, rs->number(f[Amount]) / qty);
        // Runs after the price is set, so zero prices are blanked like the other figures.
        table.blankZeros(cells);
        grid.addRow(cells);
        // Styles the row just added, which is always the last.
        GridLook::dataRow(grid, grid.rows() - 1, 1);
    }
    // A read failure ends the loop; it is returned, and the rows already added stay in the grid.
    if (rs->failed())
        return rs->error();

    // Row 0 is the heading, so lastData ≥ 1 means at least one record. Five records fill rows 1–5
    // and are totalled over 1–5; an empty result gets no total row.
    const int lastData = grid.rows() - 1;
    if (lastData >= 1)
        GridLook::totalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计：")), table.totalled(), 1,
                           lastData);
    return DbStatus::success();
}

QString criteriaLine(const QList<ConditionRow> &rows, bool batch)
{
    QStringList conditions;
    for (const ConditionRow &row : rows) {
        // Rows lacking a field or a comparison are left out, even when other columns are filled.
        if (row.col[2].isEmpty() || row.col[5].isEmpty())
            continue;
        // The and/or word in column 1 is prefixed to every condition except the first one listed.
        // A first row gives "物料代码 包含 01"; a second row with "并且" gives "并且 仓库 …".
        conditions << (conditions.isEmpty() ? QString() : row.col[1] + u' ') + row.col[2] + u' ' +
                          row.col[5] + u' ' + row.col[7];
    }
    QString line =
        QStringLiteral("条件：") + (conditions.isEmpty() ? QStringLiteral("全部") : conditions.join(u' '));
    if (batch)
        line += QStringLiteral("　按批次汇总");
    return line;
}

} // namespace tallow::TimeStock
