// The receive/issue/balance summary driven from its dialog.
#include "fixturereport.h"
#include "reports/inoutsum/widgets/inoutsumresult.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

// Every test builds its own FixtureReport on the "sample" database and checks it opened. The
// dialog is then driven from a zero-delay timer. That timer can only fire once an event loop runs,
// which happens inside report->inOutSum(). So the dialog is worked while that call is under way,
// and the result window is checked after it returns.
class tst_InOutSumFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pressing Return in code box 1 must move focus to code box 3. OK with Check[1] set and
    // warehouse "02" should then give the 14-column by-warehouse layout, with IntType left at 1.
    void okByWarehouseAndTheRangeBoxesInTabOrder()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        auto &report = fixture.report;
        auto &messenger = fixture.messenger;
        // Capturing by reference holds up because the lambda runs inside report->inOutSum() below,
        // while these locals are still alive.
        QTimer::singleShot(0, this, [&] {
            InOutSumFind *d = report->frmInOutSumReportFind();
            QTRY_VERIFY(d && d->isVisible());
            QCOMPARE(d->windowTitle(), QStringLiteral("收发存汇总表"));
            // Check[4] is expected to be checked as soon as the dialog shows, before anything is
            // touched.
            QVERIFY(d->Check[4]->isChecked());
            d->codeBox(1)->setFocus();
            QTRY_VERIFY(d->codeBox(1)->hasFocus());
            QTest::keyClick(d->codeBox(1), Qt::Key_Return);
            QTRY_VERIFY(d->codeBox(3)->hasFocus()); // the warehouse "from" box comes next
            d->DTPicker1->setDate(QDate(2026, 12, 10));
            d->Check[1]->setChecked(true);
            d->codeBox(3)->setText("02");
            // Clicking OK is expected to hide the dialog.
            d->cmdXPOK->click();
            QVERIFY(!d->isVisible());
        });
        report->inOutSum();
        // The result window is reached through the dialog's result(), after inOutSum() has
        // returned.
        InOutSumResult *w = report->frmInOutSumReportFind()->result();
        QVERIFY(w && w->isVisible());
        // 14 columns is the by-warehouse layout; the per-item layout in eachLayoutKeepsItsWidths
        // has 12.
        QCOMPARE(w->grid().cols(), 14);
        QCOMPARE(w->grid().rows(), 4); // 成品仓 A01 and A02, and the total
        QCOMPARE(w->grid().text(1, 2), QStringLiteral("成品仓"));
        QCOMPARE(report->frmInOutSumReportFind()->IntType, 1);
        QVERIFY(!w->button("Refresh")->isEnabled());
        w->close();
        // An empty messenger means no message was raised anywhere along the way.
        QVERIFY(messenger->messages.isEmpty());
    }

    // Per item and by warehouse keep widths of their own: switching never squeezes one into the other.
    void eachLayoutKeepsItsWidths()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        auto &report = fixture.report;
        // okWith only queues the dialog work. The next inOutSum() or Filter trigger is what opens
        // the dialog and lets that work run. byWarehouse is captured by value because okWith
        // returns before the timer fires.
        const auto okWith = [&](bool byWarehouse) {
            QTimer::singleShot(0, this, [&report, byWarehouse] {
                InOutSumFind *d = report->frmInOutSumReportFind();
                QTRY_VERIFY(d && d->isVisible());
                d->DTPicker1->setDate(QDate(2026, 12, 10));
                d->Check[1]->setChecked(byWarehouse);
                d->cmdXPOK->click();
            });
        };
        okWith(true);
        report->inOutSum();
        InOutSumResult *w = report->frmInOutSumReportFind()->result();
        QVERIFY(w);
        w->activateWindow();
        // QTRY_VERIFY keeps the event loop running until the window has a tag, and only then is
        // the width set.
        QTRY_VERIFY(!w->tag().isEmpty());
        w->grid().setColWidth(5, 3333);

        okWith(false);
        // Filter reopens the dialog, and the queued okWith(false) answers it, switching to the
        // 12-column per-item layout.
        w->button("Filter")->trigger();
        QCOMPARE(w->grid().cols(), 12);
        QVERIFY(w->grid().colWidth(5) != 3333);
        const int perItem = w->grid().colWidth(5);
        // Widening the per-item column by 100 lets the later return to this layout tell a kept
        // width apart from a fresh one.
        w->grid().setColWidth(5, perItem + 100);

        okWith(true);
        w->button("Filter")->trigger();
        QCOMPARE(w->grid().cols(), 14);
        // Back in the by-warehouse layout, the 3333 set at the start must come back untouched.
        QCOMPARE(w->grid().colWidth(5), 3333);

        okWith(false);
        w->button("Filter")->trigger();
        QCOMPARE(w->grid().colWidth(5), perItem + 100);
        w->close();
        QVERIFY(fixture.messenger->messages.isEmpty());
    }
};

QTEST_MAIN(tst_InOutSumFind)
#include "tst_inoutsumfind.moc"
