/*
 * Sets up the stock-on-hand result window with a modal filter and template printing. Refresh runs
 * again whatever fill was last given to setRefill. Filter shows either a borrowed dialog, aimed at
 * this window only while its exec runs, or else the window's own criteria dialog. showModal keeps
 * handling events until the window is hidden or deleted.
 */
#include "reports/timestock/widgets/timestockresult.h"

#include "controls/widgets/flexgridview.h"
#include "reports/gridfill.h"
#include "reports/gui/templateprintreports.h"
#include "reports/timestock/widgets/timestockfind.h"

#include <QAction>
#include <QEventLoop>
#include <QPointer>

namespace tallow {

namespace {
ResultWindow::Config config()
{
    ResultWindow::Config c =
        ResultWindow::Config::named(ReportKey::TimeStock, TimeStock::formName, TimeStock::title);
    c.filterModal = true;
    c.templatePrinting = true;
    c.templates = TemplatePrint::reportsOf(ReportKey::TimeStock);
    return c;
}
} // namespace

TimeStockResult::TimeStockResult(ReportContext &context, bool hostCondition, QWidget *parent)
    : ResultWindow(context, config(), parent)
{
    // Form_Load
    if (hostCondition) {
        for (const char *key : {"Preview", "Print", "PrintSeparator"})
            button(QString::fromLatin1(key))->setVisible(false);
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
    if (m_refill)
        m_refill();
}

void TimeStockResult::setFilterDialog(TimeStockFind *dialog)
{
    m_filterDialog = dialog;
}

void TimeStockResult::filter()
{
    // The dialog is held in a QPointer so the code can tell if exec deleted it. Clearing the
    // target afterwards lets the dialog's OK fill its own window again.
    if (QPointer<TimeStockFind> d = m_filterDialog) {
        d->setTarget(this);
        d->exec();
        if (d)
            d->setTarget(nullptr);
    } else if (TimeStockFind *own = dialog()) {
        own->exec();
    }
}

void TimeStockResult::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    // Closing deletes the window; hiding it also ends the modal show.
    QPointer<TimeStockResult> self(this);
    QEventLoop loop;
    // WaitForMoreEvents sleeps until an event arrives rather than spinning, and self becomes null
    // if closing deleted the window.
    while (self && self->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace tallow
