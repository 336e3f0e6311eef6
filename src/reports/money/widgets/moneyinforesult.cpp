/*
 * The statement's result window, configured from its kind, with a taller heading row.
 */
#include "reports/money/widgets/moneyinforesult.h"

#include "reports/gridfill.h"
#include "reports/gui/templateprintreports.h"
#include "reports/money/widgets/moneyinfofind.h"

namespace tallow {

namespace {
ResultWindow::Config config(const MoneyInfo::Kind &kind)
{
    ResultWindow::Config c = ResultWindow::Config::named(kind.key, kind.formName, kind.title);
    c.filterModal = true;
    c.templatePrinting = true;
    c.templates =
        TemplatePrint::reportsOf(kind.supplier ? ReportKey::SuppMoneyInfo : ReportKey::CustMoneyInfo);
    c.criteriaLine = true;
    return c;
}
} // namespace

MoneyInfoResult::MoneyInfoResult(ReportContext &context, const MoneyInfo::Kind &kind, QWidget *parent)
    : ResultWindow(context, config(kind), parent)
{
    // Only row 0, the heading row, gets the height 410.
    grid().setRowHeight(0, 410);
    grid().setBackColorFixed(GridLook::fixedCells);
}

MoneyInfoFind *MoneyInfoResult::dialog() const
{
    return qobject_cast<MoneyInfoFind *>(criteriaDialog());
}

void MoneyInfoResult::refresh()
{
    // Repeats the OK sequence without confirm and without rewriting the tip. The condition is read
    // before the grid is laid out again.
    if (MoneyInfoFind *d = dialog()) {
        const QString strSql = d->addMainSql();
        d->setResultTitle();
        d->find(strSql);
    }
}

} // namespace tallow
