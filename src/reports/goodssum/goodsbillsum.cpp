/*
 * Builds and fills the goods bill summary from the goods summary's movements. sql reuses
 * GoodsSum::movements and movementFilter, keeps receipts (ftype 2) and issues (ftype 3), and
 * groups them per item and unit. fill lays out two heading rows and runs the statement with the
 * user's rights. It works out each side's average price from the summed amount and quantity, then
 * ends with a total row whose zeros are blanked.
 */
#include "reports/goodssum/goodsbillsum.h"

#include "controls/numberformat.h"
#include "criteria/coderange.h"
#include "reports/gridfill.h"

namespace tallow::GoodsBillSum {

namespace {

// The average price of a quantity and amount; empty without a quantity.
QString average(double amount, double qty)
{
    // Rounded to two places whatever the quantity decimals: an amount of 100 over a quantity of 8
    // gives 12.5.
    return qty == 0 ? QString() : roundedText(amount / qty, 2);
}

} // namespace

ColumnTable columns()
{
    ColumnTable table{
        {.heading = {}, .width = 300, .hidden = true, .key = "mark"},
        {.heading = QT_TRANSLATE_NOOP("Column", "存货代码"),
         .field = "fItemNumber",
         .width = 1300,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "存货名称"),
         .field = "fItemName",
         .width = 1800,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "规格型号"), .field = "fModel", .width = 1600},
        {.heading = QT_TRANSLATE_NOOP("Column", "基本计量单位"), .field = "fUnitName", .width = 1200}};
    // The side's heading picks the key prefix: 入库 gives in and the other gives out, so the keys
    // run from inQty to outAmount.
    for (const char *side : {QT_TRANSLATE_NOOP("Column", "入库"), QT_TRANSLATE_NOOP("Column", "出库")}) {
        const QString prefix =
            QString::fromUtf8(side) == QStringLiteral("入库") ? QStringLiteral("in") : QStringLiteral("out");
        // Every figure uses the same #,###.## format and blanks zeros; quantity and amount are
        // totalled, the average price is not.
        auto numberColumn = [&](const char *lower, const char *key, int width, bool totalled) {
            return figure({.heading = QString::fromUtf8(side),
                           .width = width,
                           .format = "#,###.##",
                           .totalled = totalled,
                           .blankZero = true,
                           .lowerHeading = QString::fromUtf8(lower),
                           .key = prefix + QString::fromLatin1(key)});
        };
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "数量"), "Qty", 1350, true));
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "平均单价"), "Price", 1100, false));
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "金额"), "Amount", 1900, true));
    }
    return table;
}

QString sql(const GoodsSum::Criteria &c, const QString &rights)
{
    // Receipts and issues are summed side by side in one pass over c. movementFilter ends in a
    // where, so the ftype condition is appended with and.
    return QStringLiteral("select c.fItemNumber,c.fItemName,c.fModel,c.fUnitName,") +
           QStringLiteral("sum(case when ftype=2 then c.fqty else 0 end ) as fInQty,") +
           QStringLiteral(" sum(case when ftype=2 then c.famount else 0 end ) as fInAmount") +
           QStringLiteral(",sum(case when ftype=3 then c.fqty else 0 end ) as fOutQty,") +
           QStringLiteral(" sum(case when ftype=3 then c.famount else 0 end ) as fOutAmount from ") +
           GoodsSum::movements(c) + GoodsSum::movementFilter(c, rights) +
           QStringLiteral(" and c.ftype in (2,3)") +
           QStringLiteral(" group by c.fItemNumber,c.fItemName,c.fModel,c.fUnitName ") +
           QStringLiteral(" order by c.fItemNumber");
}

DbStatus fill(Connection &connection, FlexGrid &grid, const GoodsSum::Criteria &c, const QString &userId,
              int n)
{
    const ColumnTable table = columns();
    // Clears every row before the layout, so a refill starts from an empty grid.
    grid.clearRows(0);
    table.layout(grid, 2);
    grid.setMergeRow(0, true);
    // Blank through Unit merge vertically so the item's headings span both heading rows.
    for (int col = Blank; col <= Unit; ++col)
        grid.setMergeCol(col, true);
    auto rights = userRightsClause(connection, userId, QStringLiteral("c.fItemNumber"), false);
    if (!rights)
        return rights.error();
    auto rs = connection.query(GoodsBillSum::sql(c, rights.value()));
    if (!rs)
        return rs.error();
    const auto fields = table.fieldIndexes(*rs);
    const auto figures = fieldIndexes(*rs, {"fInQty", "fInAmount", "fOutQty", "fOutAmount"});
    // Reports whichever lookup failed, the column table's first.
    if (!fields || !figures)
        return fields ? figures.error() : fields.error();
    const QList<int> &f = figures.value();
    GridRow cells;
    while (rs->next()) {
        table.read(*rs, fields.value(), cells);
        for (int side = 0; side < 2; ++side) {
            // f holds the in pair, then the out pair. Side 0 reads f[0] and f[1] into InQty,
            // InPrice and InAmount; side 1 reads f[2] and f[3] into OutQty onwards.
            const int first = side == 0 ? InQty : OutQty; // quantity, average price, amount
            const double qty = rs->number(f[2 * side]);
            const double value = rs->number(f[2 * side + 1]);
            // Quantities round to n places, amounts to two.
            cells.set(first, roundedText(qty, n));
            cells.set(first + 1, average(value, qty));
            cells.set(first + 2, roundedText(value, 2));
        }
        table.blankZeros(cells);
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();
    // Quantities of different units add up to no price: the total row carries quantities and amounts only.
    addTotalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计")), table.totalled(),
                grid.fixedRows());
    // After addTotalRow the last row is the total; the max keeps the range off the heading rows.
    table.blankZeros(grid, std::max(grid.fixedRows(), grid.rows() - 1), grid.rows() - 1); // the total row
    return DbStatus::success();
}

} // namespace tallow::GoodsBillSum
