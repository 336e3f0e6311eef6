/*
 * The SaleGets result window: a ResultWindow set up with the report's form name, title, type id
 * and the margins chart, with its Refresh button disabled. Its saved layout is keyed by the form
 * name plus the criteria dialog's txt1 text.
 */
#include "reports/sales/salegetsresult.h"

#include "reports/sales/salegets.h"
#include "reports/sales/salegetsfind.h"
#include "view/chartwindow.h"

#include <QAction>
#include <QLineEdit>

namespace tallow {

namespace {
ResultWindow::Config config()
{
    auto c = ResultWindow::Config::named(SaleGets::formName, SaleGets::title, SaleGets::reportTypeId);
    c.chart = int(ChartWindow::Kind::Margins);
    return c;
}
} // namespace

SaleGetsResult::SaleGetsResult(ReportContext &context, QWidget *parent)
    : ResultWindow(context, config(), parent)
{
    button(QStringLiteral("Refresh"))->setEnabled(false); // no action in this window
}

QString SaleGetsResult::layoutKey() const
{
    const auto *dialog = qobject_cast<const SaleGetsFind *>(criteriaDialog());
    // With no SaleGetsFind dialog attached, the key is just the form name.
    return SaleGets::formName + (dialog ? dialog->txt1->text() : QString());
}

} // namespace tallow
