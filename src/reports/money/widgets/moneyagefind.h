// frmMoneyAgeFind / frmSuppMoneyAgeFind: the aging of receivables or payables at a cut-off date.
#pragma once

#include <tallowreport/global.h>

#include "reports/money/moneyage.h"
#include "reports/money/widgets/moneyfindbase.h"

namespace tallow {

class MoneyAgeResult;

class TALLOW_WIDGETS_EXPORT MoneyAgeFind : public MoneyFindBase
{
    Q_OBJECT

public:
    MoneyAgeFind(ReportContext &context, const MoneyAge::Kind &kind, QWidget *parent = nullptr);

    // Builds the condition itself, rebuilds columns and rows from scratch.
    bool find();
    void cmdXPOK_Click();
    MoneyAgeResult *result() const;
    const MoneyAge::Kind &kind() const { return m_kind; }
    RunFacts runFacts() const override { return {m_kind.reportTypeId, cutoffDateText(), codeRangeText()}; }

private:
    const MoneyAge::Kind &m_kind;
};

} // namespace tallow
