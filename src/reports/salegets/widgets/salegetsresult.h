// frmSaleGetsResult (销售毛利润统计表): its stored widths are kept per layout,
// under the window's name followed by the layout digit of the dialog's txt1.
#pragma once

#include <tallowreport/global.h>

#include "view/widgets/resultwindow.h"

namespace tallow {

class TALLOW_WIDGETS_EXPORT SaleGetsResult : public ResultWindow
{
    Q_OBJECT

public:
    explicit SaleGetsResult(ReportContext &context, QWidget *parent = nullptr);

protected:
    QString layoutKey() const override;
};

} // namespace tallow
