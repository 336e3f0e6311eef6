/*
 * Builds the current stock result window. Refresh reruns the find dialog's query with the dialog's
 * current condition, and Filter opens the dialog modally. showModal keeps a local event loop
 * running until the window is deleted or hidden.
 */
#include "timestockresult.h"

#include "../../controls/flexgridview.h"
#include "../gridfill.h"
#include "timestockfind.h"

#include <QAction>
#include <QEventLoop>
#include <QPointer>

namespace tallow {

namespace {
ResultWindow::Config config()
{
    ResultWindow::Config c = ResultWindow::Config::named(TimeStock::formName, TimeStock::title);
    c.filterModal = true;
    c.templatePrinting = true;
    return c;
}
} // namespace

TimeStockResult::TimeStockResult(ReportContext &context, QWidget *parent)
    : ResultWindow(context, config(), parent)
{
    // Form_Load
    if (context.session.embeddedCallMode == 2) {
        button(QStringLiteral("Preview"))->setVisible(false);
        button(QStringLiteral("Print"))->setVisible(false);
        button(QStringLiteral("PrintSeparator"))->setVisible(false);
    }
    grid().setRowHeight(0, 410);
    grid().setBackColorFixed(GridLook::fixedCells);
}

TimeStockFind *TimeStockResult::dialog() const
{
    return qobject_cast<TimeStockFind *>(criteriaDialog());
}

void TimeStockResult::refresh()
{
    if (TimeStockFind *d = dialog()) {
        // Without a condition text, the query is not rerun.
        if (const auto text = d->addMainSql())
            d->cFind(*text, d->IntType);
    }
}

void TimeStockResult::filter()
{
    if (TimeStockFind *d = dialog())
        d->exec();
}

void TimeStockResult::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    // Closing deletes the window; hiding it also ends the modal show.
    QPointer<TimeStockResult> self(this);
    QEventLoop loop;
    // WaitForMoreEvents blocks between events rather than spinning the processor.
    while (self && self->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace tallow
