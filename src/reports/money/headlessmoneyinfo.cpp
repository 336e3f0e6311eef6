/*
 * Runs the receivables and payables statements and agings without their dialogs. Each constructor
 * sets exactly one of the statement and aging pointers and declares the code range and cut-off
 * date controls. The statement constructor also declares the exact-codes check. criteriaText,
 * facts and run each branch on which pointer is set.
 */
#include "reports/money/headlessmoneyinfo.h"

namespace tallow {

HeadlessMoneyReport::HeadlessMoneyReport(const MoneyInfo::Kind &statement)
    : m_statement(&statement)
{
    declareControls(statement.codeLabel);
    declare(checkControl(QStringLiteral("exactCodes"),
                         QStringLiteral(QT_TRANSLATE_NOOP("Report", "起止相同的代码只取该代码（钻取）")),
                         m_exactCodes));
}

HeadlessMoneyReport::HeadlessMoneyReport(const MoneyAge::Kind &aging)
    : m_aging(&aging)
{
    declareControls(aging.codeLabel);
}

namespace {
// The code boxes' captions the labels below make, marked here for the translations: the criteria
// line, a screen reader and the report server look them up whole.
[[maybe_unused]] const char *const codeCaptions[] = {
    QT_TRANSLATE_NOOP("Report", "客户代码（从）"),   QT_TRANSLATE_NOOP("Report", "客户代码（至）"),
    QT_TRANSLATE_NOOP("Report", "供应商代码（从）"), QT_TRANSLATE_NOOP("Report", "供应商代码（至）"),
    QT_TRANSLATE_NOOP("Report", "供应商编码（从）"), QT_TRANSLATE_NOOP("Report", "供应商编码（至）"),
};
} // namespace

void HeadlessMoneyReport::declareControls(const QString &codeLabel)
{
    // The label's last character is dropped, so 客户代码： gives 客户代码. The captions then become 客户代码（从）
    // and 客户代码（至）, matching the marked list above.
    const QString code = codeLabel.chopped(1); // without its colon
    declare(codeControl(QStringLiteral("Te(0)"), code + QStringLiteral("（从）"), m_codes[0]));
    declare(codeControl(QStringLiteral("Te(1)"), code + QStringLiteral("（至）"), m_codes[1]));
    declare(dateControl(QStringLiteral("DTPicker1"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "截止日期")),
                        m_cutoff));
}

DbResult<QString> HeadlessMoneyReport::criteriaText(Session &)
{
    return m_aging ? MoneyAge::condition(m_codes[0], m_codes[1])
                   : MoneyInfo::condition(m_codes[0], m_codes[1],
                                          m_exactCodes ? SameCode::Exactly : SameCode::AsTyped);
}

RunFacts HeadlessMoneyReport::facts(const Session &) const
{
    // Both kinds describe their range with MoneyInfo::rangeText. The cut-off date is written in
    // ISO form.
    return {.reportTypeId = m_aging ? m_aging->reportTypeId : m_statement->reportTypeId,
            .cutoffDateText = m_cutoff.toString(Qt::ISODate),
            .codeRangeText = MoneyInfo::rangeText(m_codes[0], m_codes[1])};
}

DbStatus HeadlessMoneyReport::run(Session &session, FlexGrid &grid)
{
    // Only statements lay out the grid here. The aging fill builds its own columns from the bucket
    // setup.
    if (m_statement)
        MoneyInfo::setupGrid(grid, *m_statement);
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    // The condition is built the same way as the criteria line, including the exact-codes choice
    // for statements.
    const QString condition = criteriaText(session).value();
    if (m_aging)
        return MoneyAge::fill(scope.connection(), grid, *m_aging, m_cutoff, condition);
    return MoneyInfo::fill(scope.connection(), grid, *m_statement, m_cutoff, condition);
}

} // namespace tallow
