/*
 * Runs the goods receive/issue summary, or its bill summary when built with billSum, from control
 * values set by name. The constructor declares four integer period controls and two item-code
 * controls whose apply callbacks write into m_periods and m_items; criteria() turns those into a
 * Criteria, taking the session's current year and period for any period control never set.
 * criteriaText builds the rights clause on c.fItemNumber and returns the chosen statement, while
 * run checks the period order first and only then opens a connection and fills the grid.
 */
#include "reports/goodssum/headlessgoodssum.h"

#include "criteria/coderange.h"
#include "reports/goodssum/goodsbillsum.h"

namespace tallow {

HeadlessGoodsSum::HeadlessGoodsSum(bool billSum)
    : m_billSum(billSum)
{
    const QString captions[] = {QStringLiteral(QT_TRANSLATE_NOOP("Report", "从年")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "从期")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "至年")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "至期"))};
    // Indexes 0 and 2 are years and 1 and 3 periods, in the Criteria order fromYear, fromPeriod,
    // toYear, toPeriod; the lambda captures i by value so each control writes its own slot.
    for (int i = 0; i < 4; ++i)
        declare({.name = QStringLiteral("txt(%1)").arg(i),
                 .caption = captions[i],
                 .type = ControlType::Integer,
                 .byDefault = QStringLiteral("当前会计期间"),
                 .apply = [this, i](const QVariant &v) { m_periods[i] = v.toInt(); }});
    declare(codeControl(QStringLiteral("txt1(0)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "存货代码（从）")), m_items[0]));
    declare(codeControl(QStringLiteral("txt1(1)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "存货代码（至）")), m_items[1]));
}

GoodsSum::Criteria HeadlessGoodsSum::criteria(const Session &session) const
{
    const SessionSettings &s = session.settings();
    GoodsSum::Criteria c;
    // value_or works per field: setting only txt(0) to 2024 keeps the from period, to year and to
    // period at the session's current ones.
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
    // Both statements take the rights as finished text, so they are built first; a failure here is
    // returned unchanged and no statement is made.
    auto rights = userRightsClause(scope.connection(), session.settings().gLoginUserId,
                                   QStringLiteral("c.fItemNumber"), false);
    if (!rights)
        return rights.error();
    return m_billSum ? GoodsBillSum::sql(criteria(session), rights.value())
                     : GoodsSum::sql(criteria(session), rights.value());
}

RunFacts HeadlessGoodsSum::facts(const Session &) const
{
    return {.reportTypeId = m_billSum ? GoodsBillSum::reportTypeId : GoodsSum::reportTypeId};
}

DbStatus HeadlessGoodsSum::run(Session &session, FlexGrid &grid)
{
    const GoodsSum::Criteria c = criteria(session);
    // A backwards or out-of-range period is refused as a DbError carrying the message and an empty
    // second text, before any connection is opened.
    if (const QString refused = GoodsSum::checkOrder(c); !refused.isEmpty())
        return DbError{refused, QString()};
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    // Both fill functions share one signature, so one call serves either report; intZeroNumber is
    // passed as the decimals argument.
    const auto fill = m_billSum ? GoodsBillSum::fill : GoodsSum::fill;
    return fill(scope.connection(), grid, c, session.settings().gLoginUserId,
                session.settings().intZeroNumber);
}

} // namespace tallow
