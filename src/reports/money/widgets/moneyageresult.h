// frmMoneyAgeResult / frmSuppMoneyAgeResult: the aging with its two heading
// rows; Refresh runs the dialog's find again, Filter shows it modally.
#pragma once

#include <tallowreport/global.h>

#include "reports/money/moneyage.h"
#include "view/widgets/resultwindow.h"

namespace tallow {

class TALLOW_WIDGETS_EXPORT MoneyAgeResult : public ResultWindow
{
    Q_OBJECT

public:
    MoneyAgeResult(ReportContext &context, const MoneyAge::Kind &kind, QWidget *parent = nullptr);

protected:
    void refresh() override;
};

} // namespace tallow
