/*
 * Lists items against their stock limits. sql selects from vGNotice, or from vGNotice1 when
 * batches are wanted, limited to the item code range and the user's item rights. fill lays out its
 * own eight columns and writes one row per record, colouring red each row at or beyond a limit.
 * With limitsOnly set, it keeps only those rows. It then adds a stock total and returns the row
 * count with a status line of the elapsed time.
 */
#include "notice.h"

#include "../../controls/numberformat.h"
#include "../../criteria/coderange.h"
#include "../../session/displayformats.h"
#include "../gridfill.h"

#include <QElapsedTimer>

#include <cmath>

namespace tallow::Notice {

QString sql(const Criteria &c, const QString &rights)
{
    QString text = c.batches ? QStringLiteral("select * from vGNotice1 where 1=1 ")
                             : QStringLiteral("select * from vGNotice where 1=1 ");
    text += rangeFragment(ranges::noticeItem, c.itemFrom, c.itemTo);
    text += rights;
    return text + QStringLiteral(" order by fItemNumber");
}

DbResult<Outcome> fill(Connection &connection, FlexGrid &grid, const Criteria &c, const QString &userId,
                       int n)
{
    QElapsedTimer clock; // the time the figures took, shown to the user
    clock.start();
    // The rights clause is fetched first, so a failure ends the fill before the main query runs.
    auto rights = userRightsClause(connection, userId, QStringLiteral("fItemNumber"), false);
    if (!rights)
        return rights.error();
    auto rs = connection.query(sql(c, rights.value()));
    if (!rs)
        return rs.error();
    using A = CellAlignment;
    layoutGrid(grid, {{QString(), 300, A::General},
                      {QStringLiteral("存货代码"), 1300, A::Left},
                      {QStringLiteral("存货名称及规格型号"), 3200, A::Left},
                      {QStringLiteral("批次号"), 1500, A::Right},
                      {QStringLiteral("最低库存"), 1200, A::Right},
                      {QStringLiteral("最高库存"), 1200, A::Right},
                      {QStringLiteral("实存数量"), 1350, A::Right},
                      {QStringLiteral("基本计量单位"), 1300, A::Left}});
    grid.setRowHeight(0, 300);
    grid.setColHidden(0, true);
    grid.setColHidden(3, !c.batches);
    grid.setFixedAlignment(7, A::General);
    for (int col = 4; col <= 6; ++col)
        grid.setColFormat(col, quantityFormat(n));
    QStringList names{"fItemNumber", "fItemName", "fmodel", "fminQty", "fMaxQty", "fQty", "fDefaultUnitName"};
    if (c.batches)
        names << QStringLiteral("fbatchno");
    const auto fields = fieldIndexes(*rs, names);
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    // Example: with n = 2 the scale is 100, so 12.346 becomes 1234.6, rounds to 1235 and shows as
    // 12.35. A negative n is treated as 0.
    const double scale = std::pow(10.0, std::max(0, n));
    auto rounded = [&](int field) { return numberToText(std::round(rs->number(field) * scale) / scale); };
    Outcome out;
    while (rs->next()) {
        // Out of range at either level, both bounds included; a null compares false.
        const bool known = !rs->isNull(f[5]);
        const double qty = rs->number(f[5]);
        const bool low = known && !rs->isNull(f[3]) && qty <= rs->number(f[3]);
        const bool high = known && !rs->isNull(f[4]) && qty >= rs->number(f[4]);
        if (!low && !high && c.limitsOnly)
            continue;
        const QString model = rs->text(f[2]);
        // A model is put in brackets after the name, as 螺丝 with M6 giving 螺丝(M6). Without a model
        // there are no brackets.
        const QString name = model.isEmpty() ? rs->text(f[1]) : rs->text(f[1]) + u'(' + model + u')';
        grid.addRow({QString(), rs->text(f[0]), name, c.batches ? rs->text(f[7]) : QString(), rounded(f[3]),
                     rounded(f[4]), rounded(f[5]), rs->text(f[6])});
        if (low || high)
            grid.setRowForeColor(grid.rows() - 1, QColor(255, 0, 0));
        ++out.rows;
    }
    if (rs->failed())
        return rs->error();
    // Only column 6, the actual stock, is totalled. The limits are not added up.
    addTotalRow(grid, QStringLiteral("合计："), {6}, 1);
    // Milliseconds become seconds rounded to hundredths: 1234 ms gives 123.4, then 123, then 1.23,
    // which is shown as 1.230.
    const double seconds = std::round(double(clock.elapsed()) / 10.0) / 100.0;
    out.statusLine = QStringLiteral("共计:%1条信息,(取数时间%2秒)").arg(out.rows).arg(seconds, 0, 'f', 3);
    return out;
}

} // namespace tallow::Notice
