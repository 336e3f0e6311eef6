// The result windows of the customer sales reports: customerSaleDetailResult
// and customerSaleSumResult. Filter shows the dialog again without modality;
// widths are stored under "R" and the window's name.
#pragma once

#include <tallowreport/global.h>

#include "view/widgets/resultwindow.h"

namespace tallow {

class TALLOW_WIDGETS_EXPORT CustomerSaleResult : public ResultWindow
{
    Q_OBJECT

public:
    CustomerSaleResult(ReportContext &context, bool detail, QWidget *parent = nullptr);

    void MenuFileClose_Click() { close(); }
};

} // namespace tallow
