/*
 * Builds the result window of either customer sales report from one configuration chosen by the
 * detail flag. Form name, layout key, caption and print type id come from the matching report's
 * namespace; the filter dialog is shown without modality, and restore and export are turned off.
 * The Refresh button is then disabled.
 */
#include "reports/customersales/widgets/customersaleresult.h"

#include "reports/customersales/customersaledetail.h"
#include "reports/customersales/customersalesum.h"

#include <QAction>

namespace tallow {

namespace {
ResultWindow::Config configFor(bool detail)
{
    ResultWindow::Config c;
    c.report = detail ? ReportKey::CustomerSaleDetail : ReportKey::CustomerSaleSum;
    c.formName = detail ? CustomerSaleDetail::formName : CustomerSaleSum::formName;
    c.layoutKey = detail ? CustomerSaleDetail::layoutKey : CustomerSaleSum::layoutKey;
    c.caption = detail ? CustomerSaleDetail::title : CustomerSaleSum::title;
    c.filterModal = false;
    c.restoreAndExport = false; // these two windows have neither
    c.printTypeId = detail ? CustomerSaleDetail::reportTypeId : CustomerSaleSum::reportTypeId;
    return c;
}
} // namespace

CustomerSaleResult::CustomerSaleResult(ReportContext &context, bool detail, QWidget *parent)
    : ResultWindow(context, configFor(detail), parent)
{
    // Refresh and Check have no action here.
    button(QStringLiteral("Refresh"))->setEnabled(false);
}

} // namespace tallow
