// The four receivables and payables reports run from control values: the
// statements (custMoneyInfo, suppMoneyInfo) and the agings (moneyAge, suppMoneyAge)
// take the same controls, a code range and a cut-off date.
#pragma once

#include <tallowreport/global.h>

#include "reports/headlessreport.h"
#include "reports/money/moneyage.h"
#include "reports/money/moneyinfo.h"

namespace tallow {

class TALLOW_CORE_EXPORT HeadlessMoneyReport final : public HeadlessReport
{
public:
    explicit HeadlessMoneyReport(const MoneyInfo::Kind &statement);
    explicit HeadlessMoneyReport(const MoneyAge::Kind &aging);

    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;
    RunFacts facts(const Session &session) const override;

private:
    // A code range and a cut-off date.
    void declareControls(const QString &codeLabel);

    const MoneyInfo::Kind *m_statement = nullptr;
    const MoneyAge::Kind *m_aging = nullptr;
    QString m_codes[2];
    bool m_exactCodes = false; // a statement opened from an aging row: from = to selects that code alone
    QDate m_cutoff = QDate::currentDate();
};

} // namespace tallow
