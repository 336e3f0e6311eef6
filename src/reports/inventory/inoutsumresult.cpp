/*
 * Builds the result window of the receive/issue/balance summary on the shared result window:
 * Filter opens the dialog modally and Refresh is disabled.
 */
#include "inoutsumresult.h"

#include "../../controls/flexgridview.h"
#include "inoutsum.h"

#include <QAction>

namespace tallow {

namespace {
ResultWindow::Config config()
{
    ResultWindow::Config c;
    c.formName = InOutSum::formName;
    c.layoutKey = InOutSum::formName;
    c.caption = InOutSum::title;
    c.closeCaption = QStringLiteral("退出");
    c.filterModal = true;
    return c;
}
} // namespace

InOutSumResult::InOutSumResult(ReportContext &context, QWidget *parent)
    : ResultWindow(context, config(), parent)
{
    button(QStringLiteral("Refresh"))->setEnabled(false); // no effect in this window
}

void InOutSumResult::resizeEvent(QResizeEvent *event)
{
    ResultWindow::resizeEvent(event);
    // The base resize runs first so this height is set last. The view is then told that the grid
    // changed so it redraws the taller heading row.
    grid().setRowHeight(0, 360);
    vsf1->gridChanged();
}

} // namespace tallow
