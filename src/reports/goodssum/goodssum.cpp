/*
 * Builds and fills the goods summary: per period, item and warehouse, the opening balance,
 * receipts, issues and closing balance. movements makes the derived table c from vGoodsSum for the
 * year-period range, summed and joined to item, unit and warehouse names. movementFilter adds the
 * item range and the rights, and sql pivots ftype 1, 2 and 3 into opening, received and issued
 * figures. GoodsBillSum builds on the same movements and movementFilter. fill rounds the figures,
 * drops rows that show nothing, and works out prices and the closing balance from the figures as
 * shown.
 */
#include "reports/goodssum/goodssum.h"

#include "controls/numberformat.h"
#include "criteria/coderange.h"
#include "reports/gridfill.h"
#include "session/displayformats.h"
#include "session/monthendbalances.h"

namespace tallow::GoodsSum {

namespace {

// A local alias for roundedText, used by fill.
const auto rounded = roundedText;

} // namespace

ColumnTable columns(int quantityDecimals)
{
    using A = CellAlignment;
    ColumnTable table{{.heading = {}, .width = 300, .alignment = A::Right, .hidden = true, .key = "mark"},
                      {.heading = QT_TRANSLATE_NOOP("Column", "年份"),
                       .field = "fyear",
                       .width = 700,
                       .alignment = A::Center},
                      {.heading = QT_TRANSLATE_NOOP("Column", "期间"),
                       .field = "fPeriod",
                       .width = 600,
                       .alignment = A::Center},
                      {.heading = QT_TRANSLATE_NOOP("Column", "存货代码"),
                       .field = "fItemNumber",
                       .width = 1300,
                       .rowKey = true},
                      {.heading = QT_TRANSLATE_NOOP("Column", "存货名称"),
                       .field = "fItemname",
                       .width = 1800,
                       .rowKey = true},
                      {.heading = QT_TRANSLATE_NOOP("Column", "规格型号"), .field = "fModel", .width = 1600},
                      {.heading = QT_TRANSLATE_NOOP("Column", "仓库"), .field = "fstockName", .width = 1100},
                      {.heading = QT_TRANSLATE_NOOP("Column", "基本计量单位"),
                       .field = "fUnitName",
                       .width = 1200,
                       .alignment = A::Center}};
    // Each group adds quantity, price and amount in that order, so a price sits one column after
    // its quantity and the amount two after it; fill relies on this. The closing group has no
    // fields, because fill computes it.
    const struct
    {
        const char *heading, *prefix, *qtyField, *amountField;
    } groups[] = {{QT_TRANSLATE_NOOP("Column", "期初结存"), "init", "fInitQty", "fInitAmount"},
                  {QT_TRANSLATE_NOOP("Column", "本期收入"), "in", "fInQty", "fInAmount"},
                  {QT_TRANSLATE_NOOP("Column", "本期发出"), "out", "fOutQty", "fOutAmount"},
                  {QT_TRANSLATE_NOOP("Column", "期末结存"), "end", "", ""}};
    for (const auto &g : groups) {
        auto numberColumn = [&](const char *lower, const char *field, const char *key, int width) {
            return figure({.heading = QString::fromUtf8(g.heading),
                           .field = QString::fromLatin1(field),
                           .width = width,
                           .format = quantityFormat(quantityDecimals),
                           .blankZero = true,
                           .lowerHeading = QString::fromUtf8(lower),
                           .key = QString::fromLatin1(g.prefix) + QString::fromLatin1(key)});
        };
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "数量"), g.qtyField, "Qty", 1100));
        // No group's price column has a field; fill sets them.
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "单价"), "", "Price", 1100));
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "金额"), g.amountField, "Amount",
                                  1600)); // amounts need the room
    }
    // The warehouse by its code, for a row's drill-down: hidden, last, so that no other column moves.
    table.append({.heading = QT_TRANSLATE_NOOP("Column", "仓库代码"),
                  .field = "fStockNumber",
                  .width = 1000,
                  .hidden = true});
    return table;
}

QString checkOrder(const Criteria &c)
{
    // Period 0 is where a book with no current period set starts its dialogs: it finds nothing.
    for (int period : {c.fromPeriod, c.toPeriod})
        if (period < 0 || period > 12)
            return QStringLiteral("期间应为 1 到 12，没有第 %1 期。").arg(period);
    // Out of order when the to year is earlier, or the year is the same with an earlier to period:
    // period 5 to period 3 of one year fails.
    if ((c.toYear == c.fromYear && c.toPeriod < c.fromPeriod) || c.toYear < c.fromYear)
        return QStringLiteral("请按从小到大的顺序输入！");
    return QString();
}

QString movements(const Criteria &c)
{
    // year*100+period makes one comparable number: period 7 of year Y becomes Y*100+7. Periods
    // stay below 100, so comparing these numbers compares the year first, then the period.
    const QString n1 = QString::number(c.fromYear * 100 + c.fromPeriod);
    const QString n2 = QString::number(c.toYear * 100 + c.toPeriod);
    // Quantities are converted from the movement's unit d to the item's unit g by
    // a.fqty*g.fxs/d.fxs, so all figures of one item share the unit shown under 基本计量单位.
    const QString derived =
        QStringLiteral("(select a.fstockid1,a.ftype,a.fyear,a.fperiod,a.famount,b.fnumber as fItemNumber") +
        QStringLiteral(",b.fname as fItemName,b.fmodel,") +
        // A warehouse deleted while it still holds stock is listed by what happened to it.
        QStringLiteral(
            "coalesce(e.fname,'（已删除的仓库 '||cast(a.fstockid1 as varchar(20))||'）') as fStockName  ") +
        // The warehouse's code too, which a row's drill-down carries: a name may be taken twice.
        QStringLiteral(",e.fnumber as fStockNumber") +
        QStringLiteral(",g.fname as fUnitName,(a.fqty*g.fxs/d.fxs) as fQty ") + QStringLiteral("  from (((") +
        // Summed per item, unit, warehouse and kind before the names are joined, so that the
        // grouping by names below meets a row per item and warehouse, not one per movement.
        QStringLiteral("((select fitemid,fUnitid,fstockid1,ftype,fyear,fperiod,sum(fqty) as fqty,") +
        QStringLiteral(
            "sum(famount) as famount from vGoodsSum where cast(fyear*100 as int)+cast(fPeriod as int)>=") +
        n1 + QStringLiteral(" and cast(fYear as int)*100+cast(fPeriod as int)<=") + n2 +
        QStringLiteral(" group by fitemid,fUnitid,fstockid1,ftype,fyear,fperiod") +
        QStringLiteral(") as a left outer join icitem as b on a.fitemid=b.fitemid)") +
        QStringLiteral(" left outer join tblMeasureUnit as d on d.fitemid=a.fUnitid) ") +
        QStringLiteral(" left outer join tblStock as e on e.fitemid=a.fstockid1) ") +
        QStringLiteral(" left outer join icitem as f on f.fitemid=a.fitemid)") +
        QStringLiteral(" left outer join tblMeasureUnit as g on g.fitemid=f.fUnitid ") +
        QStringLiteral(") as c   ");
    return derived;
}

QString movementFilter(const Criteria &c, const QString &rights)
{
    // where 1=1 lets the range fragment, the rights clause and GoodsBillSum's ftype condition all
    // be appended after it.
    return QStringLiteral(" where 1=1") + rangeFragment(ranges::goodsSumItem, c.itemFrom, c.itemTo, true) +
           rights;
}

QString sql(const Criteria &c, const QString &rights)
{
    // ftype 1 goes to the opening columns, 2 to receipts and 3 to issues. The grouping takes the
    // warehouse code as well as its name, so two warehouses of one name stay apart.
    return QStringLiteral("select fstockName, fyear, fperiod,") +
           QStringLiteral("sum(case when ftype=1 then c.fqty else 0 end ) as fInitQty,") +
           QStringLiteral("sum(case when ftype=1 then c.famount else 0 end ) as fInitAmount") +
           QStringLiteral(",sum(case when ftype=2 then c.fqty else 0 end ) as fInQty,") +
           QStringLiteral(" sum(case when ftype=2 then c.famount else 0 end ) as fInAmount") +
           QStringLiteral(",sum(case when ftype=3 then c.fqty else 0 end ) as fOutQty,") +
           QStringLiteral(" sum(case when ftype=3 then c.famount else 0 end ) as fOutAmount,") +
           QStringLiteral("c.fItemNumber,c.fItemname,c.fModel,c.fUnitname,c.fStockNumber from ") +
           movements(c) + movementFilter(c, rights) +
           QStringLiteral(
               " group by c.fyear,c.fperiod,c.fItemNumber,c.fItemName,c.fmodel,c.fUnitName,c.fStockname,"
               "c.fStockNumber ") +
           QStringLiteral(" order by fyear,fperiod");
}

DbStatus fill(Connection &connection, FlexGrid &grid, const Criteria &c, const QString &userId, int n)
{
    // Runs on this connection before the rights are built and the statement is queried.
    prepareStockBalances(connection);
    const ColumnTable table = columns(n);
    table.layout(grid, 2);
    grid.setMergeRow(0, true);
    for (int col = Blank; col <= Unit; ++col)
        grid.setMergeCol(col, true);
    auto rights = userRightsClause(connection, userId, QStringLiteral("c.fItemNumber"), false);
    if (!rights)
        return rights.error();
    auto rs = connection.query(sql(c, rights.value()));
    if (!rs)
        return rs.error();
    const auto fields = table.fieldIndexes(*rs);
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    // Only these six come from the statement; prices and the closing group are computed below.
    const int figures[] = {OpenQty, OpenAmount, InQty, InAmount, OutQty, OutAmount};
    GridRow cells;
    while (rs->next()) {
        table.read(*rs, f, cells);
        // A pair with no opening balance and no movement in the periods has nothing to show.
        bool any = false;
        for (int col : figures) {
            // Amounts are whole cents: a float sum that cancels down to 5849.4999999998 is 5849.50.
            const bool amount = col == OpenAmount || col == InAmount || col == OutAmount;
            const double value = rs->number(f[col]);
            // An amount is first cut to two places and read back, then shown at n places like a
            // quantity.
            cells.set(col, rounded(amount ? textToNumber(rounded(value, 2)) : value, n));
            // any records whether some figure's text is other than 0 after rounding.
            any = any || cells.bytes(col) != "0";
        }
        // A row whose six figures all round to 0 is dropped.
        if (!any)
            continue;
        // Prices and the closing balance from the figures as shown.
        auto present = [&](int col) { return !cells.isEmpty(col) && cells.bytes(col) != "0"; };
        auto number = [&](int col) { return cells.number(col); };
        // A price is amount over quantity, set only where the quantity shows and is not 0, which
        // also keeps division by zero out.
        for (int q : {OpenQty, InQty, OutQty}) // each group: quantity, price, amount
            if (present(q))
                cells.set(q + 1, rounded(number(q + 2) / number(q), n));
        // The closing figures come from the figures as shown: an opening of 10, receipts of 5 and
        // issues of 3 close at 12.
        cells.set(CloseQty, rounded(number(OpenQty) + number(InQty) - number(OutQty), n));
        cells.set(CloseAmount, rounded(number(OpenAmount) + number(InAmount) - number(OutAmount), n));
        if (present(CloseQty))
            cells.set(ClosePrice, rounded(number(CloseAmount) / number(CloseQty), 2));
        table.blankZeros(cells);
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();
    return DbStatus::success();
}

} // namespace tallow::GoodsSum
