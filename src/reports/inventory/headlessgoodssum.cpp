/*
 * Runs the goods summary headless. When `m_billSum` is set, it runs `GoodsBillSum` instead, and
 * both share `GoodsSum::Criteria`. `set` stores raw period integers and item codes. `criteria`
 * fills any unset period from the session's current year and period. `criteriaText` and `run` both
 * build from that result.
 */
#include "headlessgoodssum.h"

#include "../../criteria/coderange.h"
#include "goodsbillsum.h"

namespace tallow {

QStringList HeadlessGoodsSum::controls() const
{
    return {"txt(0)=从年 txt(1)=从期 txt(2)=至年 txt(3)=至期（默认当前会计期间）",
            "txt1(0), txt1(1)=存货代码"};
}

std::optional<QString> HeadlessGoodsSum::set(const QString &control, const QString &value)
{
    if (const auto i = ControlValue::index(control, QStringLiteral("txt"), 4)) {
        bool ok = false;
        // Surrounding spaces are trimmed, so " 2024 " is accepted while "2024a" is refused.
        const int v = value.trimmed().toInt(&ok);
        if (!ok)
            return QStringLiteral("%1 不接受值“%2”：请给整数的年份或期间。").arg(control, value);
        m_periods[*i] = v;
        return std::nullopt;
    }
    if (const auto i = ControlValue::index(control, QStringLiteral("txt1"), 2)) {
        m_items[*i] = value;
        return std::nullopt;
    }
    return QStringLiteral("报表 %1 没有控件 %2。可用的控件：%3")
        .arg(name(), control, controls().join(QStringLiteral("；")));
}

// Each unset period falls back on the session's current year or period. For example, setting only
// `txt(2)=2025` gives the range from the current year and period to 2025 in the current period.
GoodsSum::Criteria HeadlessGoodsSum::criteria(const Session &session) const
{
    const SessionSettings &s = session.settings();
    GoodsSum::Criteria c;
    c.fromYear = m_periods[0].value_or(s.gCurrentYear);
    c.fromPeriod = m_periods[1].value_or(s.gCurrentPeriod);
    c.toYear = m_periods[2].value_or(s.gCurrentYear);
    c.toPeriod = m_periods[3].value_or(s.gCurrentPeriod);
    c.itemFrom = m_items[0];
    c.itemTo = m_items[1];
    return c;
}

DbResult<QString> HeadlessGoodsSum::criteriaText(Session &session)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    auto rights = userRightsClause(scope.connection(), session.settings().gLoginUserId,
                                   QStringLiteral("c.fItemNumber"), false);
    if (!rights)
        return rights.error();
    // Both reports take the same criteria and the rights clause built on `c.fItemNumber`.
    return m_billSum ? GoodsBillSum::sql(criteria(session), rights.value())
                     : GoodsSum::sql(criteria(session), rights.value());
}

DbStatus HeadlessGoodsSum::run(Session &session, FlexGrid &grid)
{
    const GoodsSum::Criteria c = criteria(session);
    // A reversed range is refused before any connection is opened, returning the `checkOrder`
    // message as the error.
    if (const QString refused = GoodsSum::checkOrder(c); !refused.isEmpty())
        return DbError{refused, QString()};
    session.reportTypeId = m_billSum ? GoodsBillSum::reportTypeId : GoodsSum::reportTypeId;
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    // Both fill functions share one signature, so the same call serves either report.
    const auto fill = m_billSum ? GoodsBillSum::fill : GoodsSum::fill;
    return fill(scope.connection(), grid, c, session.settings().gLoginUserId,
                session.settings().intZeroNumber);
}

} // namespace tallow
