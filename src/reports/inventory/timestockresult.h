// frmTimeStockResult (即时库存): Refresh reruns cFind with the dialog's current
// condition, Filter shows the dialog modally; in the embedded call mode the
// preview and print buttons are not shown.
#pragma once

#include "../../tallowreport_global.h"

#include "../../view/resultwindow.h"

namespace tallow {

class TimeStockFind;

class TALLOW_WIDGETS_EXPORT TimeStockResult : public ResultWindow
{
    Q_OBJECT

public:
    TimeStockResult(ReportContext &context, QWidget *parent = nullptr);
    TimeStockFind *dialog() const;

    // Shows the window modally (timeStock2) and returns when it is closed or hidden.
    void showModal();

protected:
    void refresh() override;
    void filter() override;
};

} // namespace tallow
