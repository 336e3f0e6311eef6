/*
 * Supplies what both customer sales reports share: the item and figure columns, the fixed bill and
 * reconciliation status lists, the sales method list read from tblSubType, and the SQL condition
 * built from a CustomerSaleCriteria. The condition appends the code ranges, then the dates, then
 * one filter per status only when a specific value is chosen. The lists' codes match the values
 * customerSaleCondition tests, so a chosen item's code drives the filter.
 */
#include "reports/customersales/customersalecriteria.h"

#include "session/displayformats.h"

#include "criteria/coderange.h"

namespace tallow {

QList<Column> saleItemColumns()
{
    // The headings are only marked for translation here; shownHeading translates them when the
    // grid is laid out.
    return {{.heading = QT_TRANSLATE_NOOP("Column", "产品代码"), .field = "fitemNumber", .width = 1250},
            {.heading = QT_TRANSLATE_NOOP("Column", "产品名称"), .field = "fitemname", .width = 1800},
            {.heading = QT_TRANSLATE_NOOP("Column", "规格型号"), .field = "fmodel", .width = 1500}};
}

QList<Column> saleFigureColumns(int quantityDecimals)
{
    // Quantity takes its format from the decimals the caller passes, while the amount always shows
    // two decimals. Both are totalled.
    return {figure({.heading = QT_TRANSLATE_NOOP("Column", "销售数量"),
                    .field = "fqty",
                    .width = 1300,
                    .format = quantityFormat(quantityDecimals),
                    .totalled = true}),
            {.heading = QT_TRANSLATE_NOOP("Column", "计量单位"), .field = "funitname", .width = 900},
            figure({.heading = QT_TRANSLATE_NOOP("Column", "销售金额"),
                    .field = "famounttax",
                    .width = 1900,
                    .format = "#,###0.00",
                    .totalled = true})};
}

namespace CustomerSaleLists {

QList<CodedItem> billStatus()
{
    // "10" (全部) matches neither 0 nor 1 in customerSaleCondition, so it adds no bill status
    // filter.
    return {{QStringLiteral("未审核"), QStringLiteral("0")},
            {QStringLiteral("审核"), QStringLiteral("1")},
            {QStringLiteral("全部"), QStringLiteral("10")}};
}

QList<CodedItem> hookStatus()
{
    return {{QStringLiteral("未钩稽"), QStringLiteral("0")},
            {QStringLiteral("已钩稽"), QStringLiteral("1")},
            {QStringLiteral("全部"), QStringLiteral("10")}};
}

DbResult<QList<CodedItem>> saleMethods(Connection &connection)
{
    // "全部" is listed first with -1, the value customerSaleCondition treats as no sales method
    // filter.
    QList<CodedItem> items{{QStringLiteral("全部"), QStringLiteral("-1")}};
    auto rs = connection.query(saleMethodQuery);
    if (!rs)
        return rs.error();
    // Field positions are looked up once, before the loop.
    const int name = rs->indexOf(u"fname");
    const int id = rs->indexOf(u"fitemid");
    while (rs->next())
        items.append({rs->text(name), rs->text(id)});
    // A fetch error partway through returns the error, not a partial list.
    if (rs->failed())
        return rs->error();
    return items;
}

} // namespace CustomerSaleLists

QString customerSaleCondition(const CustomerSaleCriteria &c, bool withSalesman)
{
    // exactCodes makes a range whose from equals its to select that one code.
    const SameCode same = c.exactCodes ? SameCode::Exactly : SameCode::AsTyped;
    QString sql = rangeFragment(ranges::customerSaleItem, c.codes[0], c.codes[1], false, same);
    sql += rangeFragment(ranges::customerSaleCustomer, c.codes[2], c.codes[3], false, same);
    if (withSalesman)
        sql += rangeFragment(ranges::customerSaleSalesman, c.codes[4], c.codes[5], false, same);
    // Both dates are inclusive and written as quoted ISO dates through sqlDate.
    sql += " and a.fdate>='" + sqlDate(c.startDate) + "' and a.fdate<='" + sqlDate(c.endDate) + "' ";
    // Any status other than 0 or 1 adds no condition.
    if (c.billStatus == 0)
        sql += QStringLiteral(" and a.fstatus=0");
    else if (c.billStatus == 1)
        sql += QStringLiteral(" and a.fstatus=1");
    // A null hook id counts as 0, so bills never reconciled fall under "未钩稽".
    if (c.hookStatus == 1)
        sql += QStringLiteral(" and isnull(a.fhookinterid,0)<>0");
    else if (c.hookStatus == 0)
        sql += QStringLiteral(" and isnull(a.fhookinterid,0)=0");
    // -1, the default, leaves every sales method in.
    if (c.saleMethod != -1)
        sql += QStringLiteral(" and isnull(a.fstyleid,0)=") + QString::number(c.saleMethod);
    return sql;
}

} // namespace tallow
