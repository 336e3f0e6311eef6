/*
 * A result window for the goods summary report, configured from `GoodsSum`'s form name, title and
 * report type id, with its Refresh button turned off.
 */
#include "goodssumresult.h"

#include "goodssum.h"

#include <QAction>

namespace tallow {

GoodsSumResult::GoodsSumResult(ReportContext &context, QWidget *parent)
    : ResultWindow(context, Config::named(GoodsSum::formName, GoodsSum::title, GoodsSum::reportTypeId),
                   parent)
{
    button(QStringLiteral("Refresh"))->setEnabled(false); // no action in this window
}

} // namespace tallow
