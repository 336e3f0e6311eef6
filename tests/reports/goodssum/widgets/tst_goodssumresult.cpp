// The goods summary window opens the bill summary for the periods it was filled with.
#include "fixturereport.h"
#include "reports/goodssum/widgets/goodssumresult.h"
#include "view/widgets/reportprint.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

// Opens the goods summary through its dialog, then the bill summary from its toolbar action.
class tst_GoodsSumResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void billSumFollowsTheSummary()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        // The four text boxes take start year, start period, end year and end period.
        QTimer::singleShot(0, this, [&] {
            GoodsSumFind *d = fixture.report->frmGoodsSumFind();
            QTRY_VERIFY(d && d->isVisible());
            const QStringList values{"2026", "11", "2026", "12"};
            for (int i = 0; i < 4; ++i)
                d->txt[i]->setText(values[i]);
            d->cmdXPOK->click();
        });
        fixture.report->goodsInOutSum();
        GoodsSumResult *w = fixture.report->frmGoodsSumFind()->result();
        QVERIFY(w && w->isVisible());
        // No bill summary exists until its action is triggered.
        QVERIFY(!w->billSumWindow());

        w->findChild<QAction *>(QStringLiteral("BillSum"))->trigger();
        // A QPointer clears itself when the window is destroyed, which the last check relies on.
        QPointer<ResultWindow> bills = w->billSumWindow();
        QVERIFY(bills && bills->isVisible());
        QCOMPARE(bills->windowTitle(), QStringLiteral("存货收发单据汇总表"));
        QCOMPARE(bills->grid().rows(), 6); // two headings, A01, A02, B01, the total
        // 765 is the receipts amount for November and December together, the same total the bill
        // summary test works out.
        QCOMPARE(bills->grid().text(5, 7), QStringLiteral("765"));
        QVERIFY(!bills->button("Filter")->isEnabled());

        bills->Toolbar1_ButtonClick("Preview");
        // Previewing sets the session's report type before the print window opens.
        QCOMPARE(fixture.report->session().reportTypeId, 100);
        auto *print = qobject_cast<ReportPrint *>(fixture.report->context().reportPrintWindow.data());
        QVERIFY(print && print->isVisible());
        QCOMPARE(print->pages()->title(), QStringLiteral("存货收发单据汇总表"));
        print->close();
        w->close();
        QTRY_VERIFY(!bills); // goes with the summary window
    }
};

QTEST_MAIN(tst_GoodsSumResult)
#include "tst_goodssumresult.moc"
