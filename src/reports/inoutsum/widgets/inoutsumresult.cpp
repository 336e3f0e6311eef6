/*
 * Result window for both reports, configured from the kind with a modal filter dialog and its own
 * close caption. Refresh is disabled at construction, and each resize resets the heading row
 * height. The layout key gains "1" in by-warehouse mode, so that layout's column widths are stored
 * apart from the per-item layout's.
 */
#include "reports/inoutsum/widgets/inoutsumresult.h"

#include "controls/widgets/flexgridview.h"
#include "reports/inoutsum/inoutsum.h"
#include "reports/inoutsum/widgets/inoutsumfind.h"

#include <QAction>

namespace tallow {

namespace {
ResultWindow::Config config(const InOutSum::Kind &kind)
{
    ResultWindow::Config c =
        ResultWindow::Config::named(kind.key, kind.formName, kind.title, kind.reportTypeId);
    c.closeCaption = QStringLiteral(QT_TRANSLATE_NOOP("tallow::ResultWindow", "退出"));
    c.filterModal = true;
    return c;
}
} // namespace

InOutSumResult::InOutSumResult(ReportContext &context, const InOutSum::Kind &kind, QWidget *parent)
    : ResultWindow(context, config(kind), parent)
{
    button(QStringLiteral("Refresh"))->setEnabled(false); // no effect in this window
}

QString InOutSumResult::layoutKey() const
{
    const auto *dialog = qobject_cast<const InOutSumFind *>(criteriaDialog());
    // Without an InOutSumFind dialog, or when the last OK was per item, the base key is used
    // unchanged.
    return ResultWindow::layoutKey() + (dialog && dialog->IntType == 1 ? QStringLiteral("1") : QString());
}

void InOutSumResult::resizeEvent(QResizeEvent *event)
{
    ResultWindow::resizeEvent(event);
    // Set after the base handler has run, then vsf1 is told the grid has changed.
    grid().setRowHeight(0, 360);
    vsf1->gridChanged();
}

} // namespace tallow
