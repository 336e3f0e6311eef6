/*
 * Builds a per-item summary of goods receipts and issues. sql groups movement rows of types 2 and
 * 3 into quantity and amount sums per item. fill lays out a two-row heading, runs the query with
 * the user's rights clause, and writes each item's quantity, average price and amount for both
 * directions. It then adds a total row and clears zero cells; the Column enum indexes both the
 * heading lists and the grid columns.
 */
#include "goodsbillsum.h"

#include "../../controls/numberformat.h"
#include "../../criteria/coderange.h"
#include "../gridfill.h"

namespace tallow::GoodsBillSum {

namespace {

enum Column
{
    // Column 0 is a hidden leading column, so Number starts at 1 and ColumnCount comes to 11.
    Number = 1,
    Name,
    Model,
    Unit,
    InQty,
    InPrice,
    InAmount,
    OutQty,
    OutPrice,
    OutAmount,
    ColumnCount
};

void layout(FlexGrid &grid)
{
    const QStringList top{QString(), "存货代码", "存货名称", "规格型号", "基本计量单位", "入库",
                          "入库",    "入库",     "出库",     "出库",     "出库"};
    const QList<int> widths{300, 1300, 1800, 1600, 1200, 1350, 1100, 1900, 1350, 1100, 1900};
    grid.clearRows(0);
    grid.setCols(ColumnCount);
    grid.setRows(2);
    grid.setFixedRows(2);
    for (int c = 0; c < ColumnCount; ++c) {
        grid.setText(0, c, top[c]);
        // Example: c = 5 (InQty) gives "数量", 6 gives "平均单价", 7 gives "金额", and 8 gives (8 - 5) % 3
        // = 0, "数量" again.
        grid.setText(1, c, c < InQty ? top[c] : QStringList{"数量", "平均单价", "金额"}[(c - InQty) % 3]);
        grid.setFixedAlignment(c, CellAlignment::Center);
        grid.setColAlignment(c, c < InQty ? CellAlignment::Left : CellAlignment::Right);
        // A width already set is kept; the default applies only to a column of width 0.
        if (grid.colWidth(c) == 0)
            grid.setColWidth(c, widths[c]);
        if (c >= InQty)
            grid.setColFormat(c, QStringLiteral("#,###.##"));
    }
    grid.setColHidden(0, true);
    // Merging row 0 spans each "入库" or "出库" heading over its three columns; the columns before
    // InQty merge down through both heading rows.
    grid.setMergeRow(0, true);
    for (int c = 0; c < InQty; ++c)
        grid.setMergeCol(c, true);
}

// The average price of a quantity and amount; empty without a quantity.
QString average(double amount, double qty)
{
    // Example: amount 100 over quantity 3 gives 33.33; a zero quantity gives an empty cell.
    return qty == 0 ? QString() : roundedText(amount / qty, 2);
}

} // namespace

QString sql(const GoodsSum::Criteria &c, const QString &rights)
{
    // Type 2 rows sum into the receipt columns and type 3 rows into the issue columns, one group
    // per item.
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
    // The headings are laid out before the rights lookup, so a failed lookup leaves a grid with
    // headings only.
    layout(grid);
    auto rights = userRightsClause(connection, userId, QStringLiteral("c.fItemNumber"), false);
    if (!rights)
        return rights.error();
    auto rs = connection.query(GoodsBillSum::sql(c, rights.value()));
    if (!rs)
        return rs.error();
    const auto fields = fieldIndexes(*rs, {"fItemNumber", "fItemName", "fModel", "fUnitName", "fInQty",
                                           "fInAmount", "fOutQty", "fOutAmount"});
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    while (rs->next()) {
        QStringList cells{QString()};
        for (int i = 0; i < 4; ++i)
            cells << rs->text(f[i]);
        // Runs twice: i = 4 for the receipt pair, i = 6 for the issue pair.
        for (int i = 4; i < 8; i += 2) {
            const double qty = rs->number(f[i]);
            const double value = rs->number(f[i + 1]);
            // Quantity is rounded to n decimals, the average price and amount to 2.
            cells << roundedText(qty, n) << average(value, qty) << roundedText(value, 2);
        }
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();
    // Quantities of different units add up to no price: the total row carries quantities and amounts only.
    addTotalRow(grid, QStringLiteral("合计"), {InQty, InAmount, OutQty, OutAmount}, grid.fixedRows());
    // Covers data rows and the total row; only cells whose text is exactly "0" are cleared.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        for (int col = InQty; col < ColumnCount; ++col)
            if (grid.text(r, col) == QLatin1String("0"))
                grid.setText(r, col, QString());
    return DbStatus::success();
}

} // namespace tallow::GoodsBillSum
