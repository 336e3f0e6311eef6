// frmTimeStockResult (即时库存): Refresh runs the fill the grid was last filled
// by again, Filter shows the dialog modally. The window of the host's own
// condition (timeStock2) is one of its own, without the preview and print
// buttons; its Filter borrows the stock dialog, whose OK then fills it.
#pragma once

#include <tallowreport/global.h>

#include "view/widgets/resultwindow.h"

#include <QPointer>

#include <functional>

namespace tallow {

class TimeStockFind;

class TALLOW_WIDGETS_EXPORT TimeStockResult : public ResultWindow
{
    Q_OBJECT

public:
    explicit TimeStockResult(ReportContext &context, bool hostCondition = false, QWidget *parent = nullptr);
    TimeStockFind *dialog() const;

    // Shows the window modally (timeStock2) and returns when it is closed or hidden.
    void showModal();
    // What refresh runs: the fill that filled the grid last.
    void setRefill(std::function<bool()> refill) { m_refill = std::move(refill); }
    // The host's condition window: the dialog its Filter shows (it does not unload it on closing).
    void setFilterDialog(TimeStockFind *dialog);

protected:
    void refresh() override;
    void filter() override;

private:
    std::function<bool()> m_refill;
    QPointer<TimeStockFind> m_filterDialog;
};

} // namespace tallow
