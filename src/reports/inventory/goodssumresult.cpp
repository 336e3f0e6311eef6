#include "goodssumresult.h"

#include "goodssum.h"

#include <QAction>

namespace tallow {

namespace {
ResultWindow::Config config()
{
    ResultWindow::Config c;
    c.formName = GoodsSum::formName;
    c.layoutKey = GoodsSum::formName;
    c.caption = GoodsSum::title;
    return c;
}
} // namespace

GoodsSumResult::GoodsSumResult(ReportContext &context, QWidget *parent)
    : ResultWindow(context, config(), parent)
{
    button(QStringLiteral("Refresh"))->setEnabled(false); // no action in this window
}

} // namespace tallow
