/*
 * Runs the stock level comparison without a dialog. The constructor binds four named controls to
 * the criteria fields. criteriaText builds the query with the login user's rights clause, and run
 * fills the grid through Notice::fill. Each call opens its own connection scope and returns its
 * error on failure.
 */
#include "reports/notice/headlessnotice.h"

#include "criteria/coderange.h"

namespace tallow {

HeadlessNotice::HeadlessNotice()
{
    declare(codeControl(QStringLiteral("txt(0)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "物料代码（从）")), m_criteria.itemFrom));
    declare(codeControl(QStringLiteral("txt(1)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "物料代码（至）")), m_criteria.itemTo));
    declare(checkControl(QStringLiteral("Check1"),
                         QStringLiteral(QT_TRANSLATE_NOOP("Report", "只显示不足与多余物料")),
                         m_criteria.limitsOnly));
    declare(checkControl(QStringLiteral("Check2"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "按批次汇总")),
                         m_criteria.batches));
}

DbResult<QString> HeadlessNotice::criteriaText(Session &session)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    // The rights clause is built from the login user and fItemNumber, the same call fill makes, so
    // the returned text matches the query that fill runs.
    auto rights = userRightsClause(scope.connection(), session.settings().gLoginUserId,
                                   QStringLiteral("fItemNumber"), false);
    if (!rights)
        return rights.error();
    return Notice::sql(m_criteria, rights.value());
}

RunFacts HeadlessNotice::facts(const Session &) const
{
    // Only the report type id is filled in.
    return {.reportTypeId = Notice::reportTypeId};
}

DbStatus HeadlessNotice::run(Session &session, FlexGrid &grid)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    auto outcome = Notice::fill(scope.connection(), grid, m_criteria, session.settings().gLoginUserId,
                                session.settings().intZeroNumber);
    return outcome.status();
}

} // namespace tallow
