#include "salegetsresult.h"

#include "salegets.h"
#include "salegetsfind.h"

#include <QAction>
#include <QLineEdit>

namespace tallow {

SaleGetsResult::SaleGetsResult(ReportContext &context, QWidget *parent)
    : ResultWindow(context, Config::named(SaleGets::formName, SaleGets::title, SaleGets::reportTypeId),
                   parent)
{
    button(QStringLiteral("Refresh"))->setEnabled(false); // no action in this window
}

QString SaleGetsResult::layoutKey() const
{
    const auto *dialog = qobject_cast<const SaleGetsFind *>(criteriaDialog());
    return SaleGets::formName + (dialog ? dialog->txt1->text() : QString());
}

} // namespace tallow
