// The receivables and payables dialogs and windows driven as a user drives them.
#include "fixturereport.h"
#include "reports/money/widgets/moneyageresult.h"
#include "reports/money/widgets/moneyinforesult.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tallow;
using namespace tallow::test;

// init() gives every test a fresh FixtureReport. cleanup() drops the report and then flushes
// DeferredDelete events, so anything scheduled with deleteLater is destroyed before the next test.
// Dialogs are driven from zero-delay timers, which fire while the report call that shows them runs
// its event loop.
class tst_MoneyInfoFind : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureReport> m_fixture;

    // open queues drive against the customer or supplier statement dialog and then calls the
    // matching report entry. If drive leaves the dialog visible and not unloaded, it is hidden
    // afterwards. It returns the dialog so the caller can reach the result window.
    MoneyInfoFind *open(bool supplier, const std::function<void(MoneyInfoFind *)> &drive)
    {
        QTimer::singleShot(0, this, [this, drive, supplier] {
            MoneyInfoFind *d = supplier ? m_fixture->report->frmSuppMoneyInfoFind()
                                        : m_fixture->report->frmCustMoneyInfoFind();
            QVERIFY(d);
            QTRY_VERIFY(d->isVisible());
            drive(d);
            if (d->isVisible() && !d->isUnloaded())
                d->hide();
        });
        supplier ? m_fixture->report->suppMoneyInfo() : m_fixture->report->custMoneyInfo();
        return supplier ? m_fixture->report->frmSuppMoneyInfoFind()
                        : m_fixture->report->frmCustMoneyInfoFind();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<FixtureReport>(QStringLiteral("sample"));
        QVERIFY2(m_fixture->ok(), qPrintable(m_fixture->db.error() + m_fixture->error));
    }
    void cleanup()
    {
        m_fixture->report.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void okShowsTheStatementAndRefreshRefillsIt()
    {
        MoneyInfoFind *dialog = open(false, [](MoneyInfoFind *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("客户应收款报表"));
            // The date picker is expected to start at today's date.
            QCOMPARE(d->DTPicker1->date(), QDate::currentDate());
            d->DTPicker1->setDate(QDate(2026, 11, 30));
            d->cmdXPOK->click();
            QVERIFY(!d->isVisible());
        });
        MoneyInfoResult *w = dialog->result();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->lblTip->text(), QStringLiteral("截止日期: 2026-11-30\r\n客户代码: 全部"));
        // The session records 90 for the customer statement, along with the code range caption;
        // the aging report below records 92.
        QCOMPARE(m_fixture->report->session().reportTypeId, 90);
        QCOMPARE(m_fixture->report->session().codeRangeText, QStringLiteral(" 全部"));
        QCOMPARE(w->grid().rows(), 4);
        QCOMPARE(w->grid().text(3, 1), QStringLiteral("合计"));
        // Two refreshes must not stack rows: there are still 4 rows with one total, and the
        // closing total is still 288.14.
        w->button("Refresh")->trigger();
        w->button("Refresh")->trigger();
        QCOMPARE(w->grid().rows(), 4); // the same rows and one total row
        QCOMPARE(w->grid().text(3, 5), QStringLiteral("288.14"));
        w->close();
    }

    void supplierPickerIsHeldFromLoadAndCodesFilter()
    {
        // The scripted picker answers the single pick with "S01".
        m_fixture->pickers->script->picks = {"S01"};
        MoneyInfoFind *dialog = open(true, [](MoneyInfoFind *d) {
            d->DTPicker1->setDate(QDate(2026, 11, 30));
            // seekButton(1) fills code box 1, the "to" code, so the caption reads 小于等于S01.
            d->seekButton(1)->click();
            QCOMPARE(d->codeBox(1)->text(), QStringLiteral("S01"));
            d->cmdXPOK->click();
        });
        QCOMPARE(m_fixture->pickers->script->calls,
                 (QStringList{"setPickOption 0", "setConnectString",
                              "pick 2"})); // kind B: 2 then 1 at load, 4 per pick
        MoneyInfoResult *w = dialog->result();
        QCOMPARE(w->lblTip->text(), QStringLiteral("截止日期: 2026-11-30\r\n供应商代码: 小于等于S01"));
        QCOMPARE(w->grid().text(0, 4), QStringLiteral("本期付款"));
        // Filtering to S01 leaves 3 rows in the grid.
        QCOMPARE(w->grid().rows(), 3);
        w->close();
    }

    void agingShowsTheBucketsAndRefreshRebuildsThem()
    {
        QTimer::singleShot(0, this, [this] {
            MoneyAgeFind *d = m_fixture->report->frmMoneyAgeFind();
            QTRY_VERIFY(d && d->isVisible());
            QCOMPARE(d->windowTitle(), QStringLiteral("应收款账龄分析表"));
            d->DTPicker1->setDate(QDate(2026, 11, 30));
            // codeBox(0) is the "from" code, hence 大于等于01.01 in the caption.
            d->codeBox(0)->setText("01.01");
            d->cmdXPOK->click();
            QVERIFY(!d->isVisible());
        });
        m_fixture->report->moneyAge();
        MoneyAgeResult *w = m_fixture->report->frmMoneyAgeFind()->result();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->lblTip->text(), QStringLiteral("截止日期: 2026-11-30\r\n客户代码: 大于等于01.01"));
        QCOMPARE(m_fixture->report->session().reportTypeId, 92);
        QCOMPARE(w->grid().rows(), 6);
        // Only buckets 1 and 2 remain in tblMoneyAgeSetup, so the refresh rebuilds the columns to
        // 10 while the row count stays at 6.
        QVERIFY(m_fixture->db.connection().execute("delete from tblMoneyAgeSetup where noid > 2"));
        w->button("Refresh")->trigger(); // columns follow the bucket table of the moment
        QCOMPARE(w->grid().cols(), 10);
        QCOMPARE(w->grid().rows(), 6);
        w->close();
    }

    void supplierAgingPickerErrorsCarryTheTitle()
    {
        // With the picker scripted to fail, one click on a seek button must raise exactly one
        // message. In the aging dialog that message is Critical and carries the application title;
        // in the statement dialog below it has no icon and an empty title.
        m_fixture->pickers->script->error = "组件出错";
        QTimer::singleShot(0, this, [this] {
            MoneyAgeFind *d = m_fixture->report->frmSuppMoneyAgeFind();
            QTRY_VERIFY(d && d->isVisible());
            d->seekButton(1)->click();
            // The dialog is hidden without pressing OK, since only the picker error is under test.
            d->hide();
        });
        m_fixture->report->suppMoneyAge();
        QCOMPARE(m_fixture->messenger->messages.size(), 1);
        QCOMPARE(m_fixture->messenger->messages[0].icon, MessageIcon::Critical);
        QCOMPARE(m_fixture->messenger->messages[0].title, QStringLiteral("塔洛进销存"));
    }

    void pickerErrorIsAPlainMessage()
    {
        m_fixture->pickers->script->error = "组件出错";
        open(false, [](MoneyInfoFind *d) { d->seekButton(0)->click(); });
        QCOMPARE(m_fixture->messenger->messages.size(), 1);
        QCOMPARE(m_fixture->messenger->messages[0].icon, MessageIcon::None);
        QCOMPARE(m_fixture->messenger->messages[0].title, QString());
    }
};

QTEST_MAIN(tst_MoneyInfoFind)
#include "tst_moneyinfofind.moc"
