// frmInOutSumReportResult (收发存汇总表) and frmInOutDailyReportResult (收发存日报表): Filter shows the
// dialog modally, Refresh has no effect, the heading row keeps its height on every resize.
#pragma once

#include <tallowreport/global.h>

#include "reports/inoutsum/inoutsum.h"
#include "view/widgets/resultwindow.h"

namespace tallow {

class TALLOW_WIDGETS_EXPORT InOutSumResult : public ResultWindow
{
    Q_OBJECT

public:
    InOutSumResult(ReportContext &context, const InOutSum::Kind &kind, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // By warehouse the grid has more columns: its widths are kept apart from the per-item layout's.
    QString layoutKey() const override;
};

} // namespace tallow
