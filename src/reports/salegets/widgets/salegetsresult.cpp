/*
 * Implements the result window of the sales gross profit report. It is configured with the report
 * key, form name, title, type id and the margins chart, and its Refresh button is disabled. The
 * layout key adds the dialog's mode digit, so stored widths are kept per mode; for example, the
 * customer summary uses "frmSaleGetsResult2".
 */
#include "reports/salegets/widgets/salegetsresult.h"

#include "reports/salegets/salegets.h"
#include "reports/salegets/widgets/salegetsfind.h"
#include "view/widgets/chartwindow.h"

#include <QAction>
#include <QLineEdit>

namespace tallow {

namespace {
ResultWindow::Config config()
{
    auto c = ResultWindow::Config::named(ReportKey::GoodsSaleGets, SaleGets::formName, SaleGets::title,
                                         SaleGets::reportTypeId);
    c.chart = int(ChartWindow::Kind::Margins);
    return c;
}
} // namespace

SaleGetsResult::SaleGetsResult(ReportContext &context, QWidget *parent)
    : ResultWindow(context, config(), parent)
{
    button(QStringLiteral("Refresh"))->setEnabled(false); // no action in this window
}

// With no linked dialog, the key is the bare form name.
QString SaleGetsResult::layoutKey() const
{
    const auto *dialog = qobject_cast<const SaleGetsFind *>(criteriaDialog());
    return SaleGets::formName + (dialog ? dialog->txt1->text() : QString());
}

} // namespace tallow
