/*
 * The aging's result window, configured from its kind. Refresh asks the owning aging dialog to run
 * find again.
 */
#include "reports/money/widgets/moneyageresult.h"

#include "reports/gridfill.h"
#include "reports/gui/templateprintreports.h"
#include "reports/money/widgets/moneyagefind.h"
#include "view/widgets/chartwindow.h"

namespace tallow {

namespace {
ResultWindow::Config config(const MoneyAge::Kind &kind)
{
    ResultWindow::Config c = ResultWindow::Config::named(kind.key, kind.formName, kind.title);
    c.closeCaption = QStringLiteral(QT_TRANSLATE_NOOP("tallow::ResultWindow", "退出"));
    c.filterModal = true;
    c.templatePrinting = true;
    // The supplier flag chooses the template key, the preview caption and whether the aging chart
    // gets customerGroups.
    c.templates = TemplatePrint::reportsOf(kind.supplier ? ReportKey::SuppMoneyAge : ReportKey::MoneyAge);
    if (kind.supplier)
        c.previewCaption = QStringLiteral(QT_TRANSLATE_NOOP(
            "tallow::ResultWindow", "报印预览")); // the payables aging's menu has always read so
    c.criteriaLine = true;
    c.chart = int(ChartWindow::Kind::Aging);
    if (!kind.supplier) // customers belong to groups of their own; a supplier's group is its code's
        c.chartGroups = MoneyAge::customerGroups;
    return c;
}
} // namespace

MoneyAgeResult::MoneyAgeResult(ReportContext &context, const MoneyAge::Kind &kind, QWidget *parent)
    : ResultWindow(context, config(kind), parent)
{
    grid().setBackColorFixed(GridLook::fixedCells);
}

void MoneyAgeResult::refresh()
{
    // Nothing happens when the dialog is missing or is not an aging dialog. find reads the code
    // boxes again, so edits made since the last run take effect.
    if (auto *d = qobject_cast<MoneyAgeFind *>(criteriaDialog()))
        d->find();
}

} // namespace tallow
