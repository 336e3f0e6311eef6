// frmCustMoneyInfoResult / frmSuppMoneyInfoResult: the statement with its
// criteria line; Refresh lays the grid out again and reruns the dialog's find.
#pragma once

#include <tallowreport/global.h>

#include "reports/money/moneyinfo.h"
#include "view/widgets/resultwindow.h"

namespace tallow {

class MoneyInfoFind;

class TALLOW_WIDGETS_EXPORT MoneyInfoResult : public ResultWindow
{
    Q_OBJECT

public:
    MoneyInfoResult(ReportContext &context, const MoneyInfo::Kind &kind, QWidget *parent = nullptr);
    MoneyInfoFind *dialog() const;

protected:
    void refresh() override;
};

} // namespace tallow
