/*
 * Fills the sales gross profit report from fixed per-mode layouts. `sql` gives the grouped query
 * over vSaleSum. `fill` lays out a hidden blank column 0 followed by the mode's columns, and
 * formats every right-aligned column. It then copies each record into a row, computes unit prices
 * on the data rows and adds a total row. Last, it writes profit and margin on every row, the total
 * row included.
 */
#include "salegets.h"

#include "../../controls/numberformat.h"
#include "../../criteria/coderange.h"
#include "../../session/displayformats.h"
#include "../gridfill.h"

namespace tallow::SaleGets {

namespace {

// `columns` and `fields` both start at grid column 1, so `fields[i]` fills column i + 1. The
// figure indexes count the hidden column 0.
struct Layout
{
    QList<ColumnSpec> columns; // from column 1 on
    QStringList fields;        // the record's fields from column 1 on; empty: a computed column
    int quantity, salePrice, amount, costPrice, cost, profit, margin; // -1: none
    QList<int> totalled;
};

// The three layouts are built on the first call and returned by reference afterwards.
const Layout &layoutOf(Mode mode)
{
    using A = CellAlignment;
    // The detail fields stop at cost (column 10), so profit and margin get no record value. Amount
    // and cost are the totalled columns.
    static const Layout detail{{{"客户", 2900, A::Left},
                                {"存货代码", 1250, A::Left},
                                {"存货名称", 1800, A::Left},
                                {"规格型号", 1500, A::Left},
                                {"基本计量单位", 1200, A::Left},
                                {"销售数量", 1300, A::Right},
                                {"销售单价", 1200, A::Right},
                                {"销售额", 1700, A::Right},
                                {"成本单价", 1200, A::Right},
                                {"成本", 1600, A::Right},
                                {"销售毛利", 1600, A::Right},
                                {"销售毛利率", 1200, A::Right}},
                               {"fcustomerName", "fItemNumber", "fItemName", "fmodel", "fUnitname", "fqty",
                                "", "fAmount1", "", "fInAmount1"},
                               6,
                               7,
                               8,
                               9,
                               10,
                               11,
                               12,
                               {8, 10}};
    // The customer layout has no quantity, so no unit prices are computed; amount, cost and profit
    // are totalled.
    static const Layout customer{{{"客户", 2900, A::Left},
                                  {"销售额", 1700, A::Right},
                                  {"成本", 1600, A::Right},
                                  {"销售毛利", 1600, A::Right},
                                  {"销售毛利率%", 1300, A::Right}},
                                 {"fcustomerName", "fAmount1", "fInAmount1"},
                                 -1,
                                 -1,
                                 2,
                                 -1,
                                 3,
                                 4,
                                 5,
                                 {2, 3, 4}};
    // The item layout also totals the quantity in column 5.
    static const Layout item{
        {{"存货代码", 1250, A::Left},
         {"存货名称", 1800, A::Left},
         {"规格型号", 1500, A::Left},
         {"基本计量单位", 1200, A::Left},
         {"销售数量", 1300, A::Right},
         {"销售单价", 1200, A::Right},
         {"销售额", 1700, A::Right},
         {"成本单价", 1200, A::Right},
         {"成本", 1600, A::Right},
         {"销售毛利", 1600, A::Right},
         {"销售毛利率", 1200, A::Right}},
        {"fItemNumber", "fItemname", "fmodel", "fUnitname", "fqty", "", "famount1", "", "fInAmount1"},
        5,
        6,
        7,
        8,
        9,
        10,
        11,
        {5, 7, 9}};
    // Any mode other than customer detail or customer summary gets the item layout.
    return mode == Mode::CustomerDetail ? detail : mode == Mode::Customer ? customer : item;
}

} // namespace

QString sql(const Criteria &c)
{
    const QString d1 = c.from.toString(Qt::ISODate), d2 = c.to.toString(Qt::ISODate);
    const QString r = rangeFragment(ranges::saleGetsCustomer, c.customerFrom, c.customerTo) +
                      rangeFragment(ranges::saleGetsItem, c.itemFrom, c.itemTo);
    const QString dates = " where fdate>='" + d1 + "'  and fdate<='" + d2 + "' ";
    switch (c.mode) {
    case Mode::CustomerDetail:
        return "select fUnitName,fcustomerNumber,fcustomername,fItemNumber,fItemName,fmodel,sum(fqty1) as "
               "fqty"
               ",sum(famount) as famount1,sum(fInAmount) as fInAmount1 from vSaleSum" +
               dates + " " + r +
               " group by fCustomerName,fcustomerNumber,fItemNumber,fItemName,fmodel,fUnitName " +
               " order by fcustomerNumber,fItemNumber";
    case Mode::Customer:
        return "select sum(fAmount) as fAmount1,fcustomerName,sum(fInAmount) as fInAmount1 from vSaleSum" +
               dates + r + " group by fcustomerName" + " order by fCustomerName";
    case Mode::Item:
        return "select fUnitName,sum(fqty1) as fqty,sum(fAmount) as "
               "fAmount1,fItemNumber,fItemName,fModel,sum(fInAmount) "
               "as fInAmount1 from vSaleSum" +
               dates + r + " group by fItemNumber,fItemName,fModel,fUnitname" + " order by fItemNumber";
    }
    return QString();
}

DbStatus fill(Connection &connection, FlexGrid &grid, const Criteria &criteria, int quantityDecimals)
{
    const Layout &l = layoutOf(criteria.mode);
    // The grid is cut to this layout's heading first: a failure shows no rows of an earlier run.
    QList<ColumnSpec> columns{{QString(), 300, CellAlignment::General}};
    columns += l.columns;
    layoutGrid(grid, columns);
    grid.setColHidden(0, true);
    const QString number = quantityFormat(quantityDecimals);
    // Only right-aligned columns are formatted: the margin column as a percentage and all the
    // others in the quantity format.
    for (int c = 1; c < grid.cols(); ++c)
        if (columns[c].alignment == CellAlignment::Right)
            grid.setColFormat(c, c == l.margin ? QStringLiteral("#,###.##%") : number);
    auto rs = connection.query(sql(criteria));
    if (!rs)
        return rs.error();
    // An empty field name becomes -1, so that column stays blank. A name the result lacks ends the
    // fill after the grid is laid out but before any row is added.
    QList<int> fields;
    for (const QString &name : l.fields) {
        if (name.isEmpty()) {
            fields << -1;
            continue;
        }
        auto index = rs->field(name);
        if (!index)
            return index.error();
        fields << index.value();
    }
    while (rs->next()) {
        // Each row starts with an empty cell for the hidden column 0.
        QStringList cells{QString()};
        for (int f : fields)
            cells << (f < 0 ? QString() : rs->text(f));
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();

    const int lastData = grid.rows() - 1;
    // Only data rows get prices, starting from row 1 up to `lastData`. Example: amount 120 and
    // quantity 4 give a sale price of 30.
    if (l.quantity > 0) {
        for (int r = 1; r <= lastData; ++r) {
            const QString q = grid.text(r, l.quantity);
            if (q.isEmpty() || q == QLatin1String("0"))
                continue;
            if (!grid.text(r, l.amount).isEmpty())
                grid.setText(r, l.salePrice,
                             numberToText(grid.number(r, l.amount) / grid.number(r, l.quantity)));
            if (!grid.text(r, l.cost).isEmpty())
                grid.setText(r, l.costPrice,
                             numberToText(grid.number(r, l.cost) / grid.number(r, l.quantity)));
        }
    }
    // The total row is added before profits are written, so the totalled profit column of the
    // customer layout sums empty cells. The loop below then writes the total row's profit from its
    // totals.
    addTotalRow(grid, QStringLiteral("合计"), l.totalled, 1);
    // The loop runs up to the last row, total included. Example: totals of 300 and 240 give profit
    // 60 and margin 0.2, written only when not zero.
    for (int r = 1; r < grid.rows(); ++r) {
        const double amount = grid.number(r, l.amount);
        const double profit = amount - grid.number(r, l.cost);
        if (profit != 0)
            grid.setText(r, l.profit, numberToText(profit));
        if (amount != 0 && profit / amount != 0)
            grid.setText(r, l.margin, numberToText(profit / amount));
    }
    return DbStatus::success();
}

} // namespace tallow::SaleGets
