/*
 * Result window for the goods summary, adding a 单据汇总 action before Exit on the toolbar and to the
 * edit menu when that menu exists. showBillSum needs the criteria the dialog set. It builds the
 * bill summary window once, with Refresh and Filter off, and ties its closing to this window's
 * destruction. It then fills a fresh grid for it through GoodsBillSum::fill under a progress
 * dialog.
 */
#include "reports/goodssum/widgets/goodssumresult.h"

#include "reports/goodssum/goodsbillsum.h"
#include "view/widgets/reportprogress.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

namespace tallow {

GoodsSumResult::GoodsSumResult(ReportContext &context, QWidget *parent)
    : ResultWindow(context,
                   Config::named(ReportKey::GoodsInOutSum, GoodsSum::formName, GoodsSum::title,
                                 GoodsSum::reportTypeId),
                   parent)
{
    button(QStringLiteral("Refresh"))->setEnabled(false); // no action in this window
    QAction *billSum = new QAction(tr("单据汇总"), this);
    billSum->setObjectName(QStringLiteral("BillSum"));
    connect(billSum, &QAction::triggered, this, &GoodsSumResult::showBillSum);
    Toolbar1->insertAction(button(QStringLiteral("Exit")), billSum);
    if (QMenu *edit = menuBar()->findChild<QMenu *>(QStringLiteral("MenuEdit")))
        edit->addAction(billSum);
}

void GoodsSumResult::showBillSum()
{
    // If the dialog never set criteria, the action does nothing.
    if (!m_criteria)
        return;
    if (!m_billSum) {
        m_billSum =
            new ResultWindow(m_context, Config::named(ReportKey::GoodsBillSum, GoodsBillSum::formName,
                                                      GoodsBillSum::title, GoodsBillSum::reportTypeId));
        // The bill summary has no dialog of its own: nothing to refresh or filter.
        m_billSum->button(QStringLiteral("Refresh"))->setEnabled(false);
        m_billSum->button(QStringLiteral("Filter"))->setEnabled(false);
        // m_billSum is a QPointer, so once the bill window is deleted it reads null and the next
        // call builds a new one.
        connect(this, &QObject::destroyed, m_billSum.data(), &QWidget::close);
    }
    const SessionSettings &s = m_context.session.settings();
    // Filling a separate grid means a cancelled run leaves the grid already shown untouched.
    FlexGrid filled = m_billSum->gridForRefill();
    bool cancelled = false;
    const DbStatus st = withConnection(m_context.session.db, [&](Connection &c) {
        ReportProgress progress(c, this);
        const DbStatus filling = GoodsBillSum::fill(c, filled, *m_criteria, s.gLoginUserId, s.intZeroNumber);
        cancelled = progress.cancelled();
        return filling;
    });
    if (cancelled)
        return; // the bill summary keeps what it showed
    // A failed fill still replaces the grid and criteria line before the error is reported; the
    // window is then not shown or raised.
    m_billSum->takeGrid(std::move(filled));
    m_billSum->setCriteriaLine(criteriaLineText()); // the summary's period and items
    if (!st) {
        m_context.report(st.error(), MessageIcon::Critical);
        return;
    }
    m_billSum->show();
    m_billSum->raise();
    m_billSum->activateWindow();
}

} // namespace tallow
