// frmInOutSumReportResult (收发存汇总表): Filter shows the dialog modally,
// Refresh has no effect, the heading row keeps its height on every resize.
#pragma once

#include "../../view/resultwindow.h"

namespace tallow {

class InOutSumResult : public ResultWindow
{
    Q_OBJECT

public:
    explicit InOutSumResult(ReportContext &context, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace tallow
