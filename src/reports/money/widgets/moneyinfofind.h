// frmCustMoneyInfoFind / frmSuppMoneyInfoFind: a code range and a cut-off
// date for the receivables or payables statement.
#pragma once

#include <tallowreport/global.h>

#include "reports/money/moneyinfo.h"
#include "reports/money/widgets/moneyfindbase.h"

namespace tallow {

class MoneyInfoResult;

class TALLOW_WIDGETS_EXPORT MoneyInfoFind : public MoneyFindBase
{
    Q_OBJECT

public:
    MoneyInfoFind(ReportContext &context, const MoneyInfo::Kind &kind, QWidget *parent = nullptr);
    QString addMainSql() const;
    bool setResultTitle();
    bool find(const QString &strSql);
    void cmdXPOK_Click();
    MoneyInfoResult *result() const;
    const MoneyInfo::Kind &kind() const { return m_kind; }
    RunFacts runFacts() const override { return {m_kind.reportTypeId, cutoffDateText(), codeRangeText()}; }

private:
    MoneyInfoResult *ensureResult();

    const MoneyInfo::Kind &m_kind;
};

} // namespace tallow
