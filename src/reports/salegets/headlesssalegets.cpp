/*
 * The sales gross profit report, run from control values. Its constructor declares the controls a
 * runner may set: three mode options, customer and item code ranges and a date range, each writing
 * into m_criteria. criteriaText and run read those criteria through SaleGets::sql and
 * SaleGets::fill, and facts gives the report type id.
 */
#include "reports/salegets/headlesssalegets.h"

namespace tallow {

HeadlessSaleGets::HeadlessSaleGets()
{
    const QString modes[] = {QStringLiteral(QT_TRANSLATE_NOOP("Report", "按客户(明细)")),
                             QStringLiteral(QT_TRANSLATE_NOOP("Report", "按客户(汇总)")),
                             QStringLiteral(QT_TRANSLATE_NOOP("Report", "按存货(汇总)"))};
    // Setting OptionN ignores the value passed and sets mode to SaleGets::Mode(N); for example,
    // Option2 gives Mode(2). Only Option1 is selected by default, so an untouched run uses mode 1.
    for (int n = 1; n <= 3; ++n)
        declare({.name = QStringLiteral("Option%1").arg(n),
                 .caption = modes[n - 1],
                 .type = ControlType::Option,
                 .byDefault = n == 1 ? QStringLiteral("选中") : QString(),
                 .apply = [this, n](const QVariant &) { m_criteria.mode = SaleGets::Mode(n); }});
    declare(codeControl(QStringLiteral("txt(0)"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户（从）")),
                        m_criteria.customerFrom));
    declare(codeControl(QStringLiteral("txt(1)"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户（至）")),
                        m_criteria.customerTo));
    declare(codeControl(QStringLiteral("txt(2)"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "存货（从）")),
                        m_criteria.itemFrom));
    declare(codeControl(QStringLiteral("txt(3)"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "存货（至）")),
                        m_criteria.itemTo));
    declare(dateControl(QStringLiteral("dtp(0)"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "日期（起）")),
                        m_criteria.from));
    declare(dateControl(QStringLiteral("dtp(1)"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "日期（止）")),
                        m_criteria.to));
}

DbResult<QString> HeadlessSaleGets::criteriaText(Session &)
{
    return SaleGets::sql(m_criteria);
}

RunFacts HeadlessSaleGets::facts(const Session &) const
{
    return {.reportTypeId = SaleGets::reportTypeId};
}

DbStatus HeadlessSaleGets::run(Session &session, FlexGrid &grid)
{
    // The scope opens the session's database for this fill; if it fails, its status is returned
    // before any row is made.
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    // The quantity decimals come from the session's settings, so the runner's loaded settings
    // shape the figures.
    return SaleGets::fill(scope.connection(), grid, m_criteria, session.settings().intZeroNumber);
}

} // namespace tallow
