/*
 * Builds the goods receive/issue summary by year and period. `movements` reads vGoodsSum rows in
 * the period range, converts quantities into each item's base unit, and joins the item, stock and
 * unit names. `sql` sums that set per year, period, item and warehouse into opening, receipt and
 * issue quantities and amounts. `fill` drops all-zero rows, then works out the unit prices and the
 * closing balance in the grid itself. `checkOrder` is meant to run before these, because the
 * period range is used as given.
 */
#include "goodssum.h"

#include "../../controls/numberformat.h"
#include "../../criteria/coderange.h"
#include "../../session/displayformats.h"
#include "../gridfill.h"

namespace tallow::GoodsSum {

namespace {

const auto rounded = roundedText;

// The 20 columns are: 0 hidden, 1–7 the row keys, then quantity, price and amount for opening
// (8–10), receipts (11–13), issues (14–16) and closing (17–19).
void layout(FlexGrid &grid, int decimals)
{
    const QStringList top{QString(),  "年份",     "期间",         "存货代码", "存货名称",
                          "规格型号", "仓库",     "基本计量单位", "期初结存", "期初结存",
                          "期初结存", "本期收入", "本期收入",     "本期收入", "本期发出",
                          "本期发出", "本期发出", "期末结存",     "期末结存", "期末结存"};
    const QList<int> widths{300, 700, 600, 1300, 1800, 1600, 1100, 1200};
    grid.setCols(20);
    grid.setRows(2);
    grid.setFixedRows(2);
    for (int c = 0; c < 20; ++c) {
        grid.setText(0, c, top[c]);
        grid.setText(1, c, c < 8 ? top[c] : QStringList{"数量", "单价", "金额"}[(c - 8) % 3]);
        grid.setFixedAlignment(c, CellAlignment::Center);
        const CellAlignment a = c == 1 || c == 2 || c == 7 ? CellAlignment::Center
                                : c >= 3 && c <= 6         ? CellAlignment::Left
                                                           : CellAlignment::Right;
        grid.setColAlignment(c, a);
        if (grid.colWidth(c) == 0)
            grid.setColWidth(c, c < 8 ? widths[c] : (c - 8) % 3 == 2 ? 1600 : 1100); // amounts need the room
        if (c >= 8)
            grid.setColFormat(c, quantityFormat(decimals));
    }
    grid.setColHidden(0, true);
    grid.setMergeRow(0, true);
    // Columns 0–7 merge vertically, so each key heading spans both header rows.
    for (int c = 0; c <= 7; ++c)
        grid.setMergeCol(c, true);
}

} // namespace

// Refuses an end period earlier than the start; an equal start and end pass. For example, 2023/5
// to 2023/3 is refused, while 2022/12 to 2023/1 passes because the year decides.
QString checkOrder(const Criteria &c)
{
    if ((c.toYear == c.fromYear && c.toPeriod < c.fromPeriod) || c.toYear < c.fromYear)
        return QStringLiteral("请按从小到大的顺序输入！");
    return QString();
}

QString movements(const Criteria &c)
{
    // Year and period are packed as year*100+period, for example 2023 and 4 give 202304. The range
    // then compares as one number while periods stay below 100.
    const QString n1 = QString::number(c.fromYear * 100 + c.fromPeriod);
    const QString n2 = QString::number(c.toYear * 100 + c.toPeriod);
    // `a.fqty*g.fxs/d.fxs` rescales each quantity from the row's unit (d) to the unit held on the
    // item (g). For example, 3 units with `d.fxs` 12 and `g.fxs` 1 become 0.25.
    const QString derived =
        QStringLiteral("(select a.fstockid1,a.ftype,a.fyear,a.fperiod,a.famount,b.fnumber as fItemNumber") +
        QStringLiteral(",b.fname as fItemName,b.fmodel,e.fname as fStockName  ") +
        QStringLiteral(",g.fname as fUnitName,(a.fqty*g.fxs/d.fxs) as fQty ") + QStringLiteral("  from (((") +
        QStringLiteral("((select * from vGoodsSum where cast(fyear*100 as int)+cast(fPeriod as int)>=") + n1 +
        QStringLiteral(" and cast(fYear as int)*100+cast(fPeriod as int)<=") + n2 +
        QStringLiteral(") as a left outer join icitem as b on a.fitemid=b.fitemid)") +
        QStringLiteral(" left outer join tblMeasureUnit as d on d.fitemid=a.fUnitid) ") +
        QStringLiteral(" left outer join tblStock as e on e.fitemid=a.fstockid1) ") +
        QStringLiteral(" left outer join icitem as f on f.fitemid=a.fitemid)") +
        QStringLiteral(" left outer join tblMeasureUnit as g on g.fitemid=f.fUnitid ") +
        QStringLiteral(") as c   ");
    return derived;
}

// "1=1" gives the appended range and rights fragments a where clause to start from.
QString movementFilter(const Criteria &c, const QString &rights)
{
    return QStringLiteral(" where 1=1") + rangeFragment(ranges::goodsSumItem, c.itemFrom, c.itemTo, true) +
           rights;
}

// `ftype` 1, 2 and 3 are pivoted into opening, receipt and issue sums. No price is selected,
// because `fill` derives it from amount over quantity.
QString sql(const Criteria &c, const QString &rights)
{
    return QStringLiteral("select fstockName, fyear, fperiod,") +
           QStringLiteral("sum(case when ftype=1 then c.fqty else 0 end ) as fInitQty,") +
           QStringLiteral("sum(case when ftype=1 then c.famount else 0 end ) as fInitAmount") +
           QStringLiteral(",sum(case when ftype=2 then c.fqty else 0 end ) as fInQty,") +
           QStringLiteral(" sum(case when ftype=2 then c.famount else 0 end ) as fInAmount") +
           QStringLiteral(",sum(case when ftype=3 then c.fqty else 0 end ) as fOutQty,") +
           QStringLiteral(" sum(case when ftype=3 then c.famount else 0 end ) as fOutAmount,") +
           QStringLiteral("c.fItemNumber,c.fItemname,c.fModel,c.fUnitname from ") + movements(c) +
           movementFilter(c, rights) +
           QStringLiteral(
               " group by c.fyear,c.fperiod,c.fItemNumber,c.fItemName,c.fmodel,c.fUnitName,c.fStockname ") +
           QStringLiteral(" order by fyear,fperiod");
}

DbStatus fill(Connection &connection, FlexGrid &grid, const Criteria &c, const QString &userId, int n)
{
    layout(grid, n);
    auto rights = userRightsClause(connection, userId, QStringLiteral("c.fItemNumber"), false);
    if (!rights)
        return rights.error();
    auto rs = connection.query(sql(c, rights.value()));
    if (!rs)
        return rs.error();
    const auto fields = fieldIndexes(*rs, {"fyear", "fPeriod", "fItemNumber", "fItemname", "fModel",
                                           "fstockName", "fUnitName", "fInitQty", "fInitAmount", "fInQty",
                                           "fInAmount", "fOutQty", "fOutAmount"});
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    while (rs->next()) {
        // A pair with no opening balance and no movement in the periods has nothing to show.
        bool any = false;
        // A figure counts as none when its rounded text at n decimals is "0", so tiny remainders
        // do not keep a row.
        for (int i = 7; i < 13; ++i)
            any = any || roundedText(rs->number(f[i]), n) != QLatin1String("0");
        if (!any)
            continue;
        QStringList cells{QString()};
        for (int i = 0; i < 7; ++i)
            cells << rs->text(f[i]);
        // Each quantity/amount pair fills one block of three columns, with the price cell left
        // empty for the pass below.
        for (int i = 7; i < 13; i += 2)
            cells << rounded(rs->number(f[i]), n) << QString() << rounded(rs->number(f[i + 1]), n);
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();
    // A cell counts as present when it is not empty and not "0".
    auto present = [&](int r, int col) {
        const QString t = grid.text(r, col);
        return !t.isEmpty() && t != QLatin1String("0");
    };
    // Each price is amount over quantity and is set only when the quantity is present, which
    // avoids dividing by zero. For example, opening 10 at 100, receipts 5 at 60 and issues 3 at 30
    // give a closing quantity of 12 and an amount of 130. The closing price is then 10.83, always
    // rounded to 2 decimals.
    for (int r = 2; r < grid.rows(); ++r) {
        for (int q : {8, 11, 14})
            if (present(r, q))
                grid.setText(r, q + 1, rounded(grid.number(r, q + 2) / grid.number(r, q), n));
        grid.setText(r, 17, rounded(grid.number(r, 8) + grid.number(r, 11) - grid.number(r, 14), n));
        grid.setText(r, 19, rounded(grid.number(r, 10) + grid.number(r, 13) - grid.number(r, 16), n));
        if (present(r, 17))
            grid.setText(r, 18, rounded(grid.number(r, 19) / grid.number(r, 17), 2));
    }
    // The zero cells are blanked last, after the price and closing steps have read every figure.
    for (int r = 1; r < grid.rows(); ++r)
        for (int col = 7; col < grid.cols(); ++col)
            if (grid.text(r, col) == QLatin1String("0"))
                grid.setText(r, col, QString());
    return DbStatus::success();
}

} // namespace tallow::GoodsSum
