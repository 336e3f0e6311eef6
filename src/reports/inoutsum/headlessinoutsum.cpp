/*
 * Runs the receive/issue/balance summary or its daily form without a dialog. The constructor
 * declares the date, four code boxes and the kind's check boxes as controls bound to m_date, m_te
 * and m_options, so setting a control fills the matching member. run first builds the filter text
 * through criteriaText, then lays out the grid and fills it on a connection scope of its own.
 */
#include "reports/inoutsum/headlessinoutsum.h"

namespace tallow {

HeadlessInOutSum::HeadlessInOutSum(const InOutSum::Kind &kind)
    : m_kind(kind)
{
    // The dialog's date label without its colon.
    declare(dateControl(QStringLiteral("DTPicker1"),
                        m_kind.daily ? QStringLiteral(QT_TRANSLATE_NOOP("Report", "截止日期"))
                                     : QStringLiteral(QT_TRANSLATE_NOOP("Report", "日期")),
                        m_date));
    // The warehouse range runs from Te(3) to Te(2), as the dialog has it.
    const QString captions[] = {QStringLiteral(QT_TRANSLATE_NOOP("Report", "物料代码（从）")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "物料代码（至）")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "仓库代码（至）")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "仓库代码（从）"))};
    // Declared in the order 0, 1, 3, 2 so the warehouse "from" box precedes its "to" box, while
    // each control still writes m_te at its own index.
    for (int i : {0, 1, 3, 2})
        declare(codeControl(QStringLiteral("Te(%1)").arg(i), captions[i], m_te[i]));
    // n stays between 1 and checkCount, so optionOf never yields nullptr here and the dereference
    // is in range.
    for (int n = 1; n <= InOutSum::checkCount(m_kind); ++n)
        declare(checkControl(QStringLiteral("Check%1").arg(n), InOutSum::checkCaption(m_kind, n),
                             *InOutSum::optionOf(m_options, m_kind, n)));
}

DbResult<QString> HeadlessInOutSum::criteriaText(Session &session)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    // condition takes the warehouse range from Te(3) to Te(2), which is why m_te[3] is passed
    // before m_te[2].
    return InOutSum::condition(scope.connection(), m_te[0], m_te[1], m_te[3], m_te[2],
                               session.settings().gLoginUserId);
}

RunFacts HeadlessInOutSum::facts(const Session &) const
{
    return {.reportTypeId = m_kind.reportTypeId};
}

DbStatus HeadlessInOutSum::run(Session &session, FlexGrid &grid)
{
    // The filter text is built before the grid is laid out, so a failed connection or rights
    // lookup returns with the grid untouched.
    auto text = criteriaText(session);
    if (!text)
        return text.error();
    InOutSum::setupGrid(grid, m_kind, m_options.byWarehouse, session.settings().intZeroNumber);
    // A second scope is opened because the one in criteriaText ends when that method returns.
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    return InOutSum::fill(scope.connection(), grid, m_kind, m_date, m_options, text.value());
}

} // namespace tallow
