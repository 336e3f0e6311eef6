// The goods receive/issue detail from its dialog: the ticked kinds reach the grid.
#include "fixturereport.h"
#include "reports/goodsdetail/goodsdetail.h"
#include "view/widgets/resultwindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

// Drives the detail's dialog by its widgets, then reads the result window it opens.
class tst_GoodsDetailFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTickedKindsAreListed()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        auto &report = fixture.report;
        // The lambda runs from the event loop once goodsInOutDetail() below is under way, so it
        // can work the dialog while that call is open; QTRY_VERIFY waits until the dialog is
        // shown.
        QTimer::singleShot(0, this, [&] {
            GoodsDetailFind *d = report->frmGoodsInOutDetailFind();
            QTRY_VERIFY(d && d->isVisible());
            // The start date defaults to today.
            QCOMPARE(d->dtp1[0]->date(), QDate::currentDate());
            d->dtp1[0]->setDate(QDate(2026, 11, 1));
            d->dtp1[1]->setDate(QDate(2026, 11, 30));
            // Every box is set, so only the transfer kind stays ticked whatever the defaults were.
            for (QCheckBox *box : d->chk)
                box->setChecked(box->text() == QStringLiteral("仓库调拨单"));
            d->cmdXPOK->click();
            // A valid OK hides the dialog.
            QVERIFY(!d->isVisible());
        });
        report->goodsInOutDetail();
        // The result window is reached through the dialog that filled it.
        ResultWindow *w = report->frmGoodsInOutDetailFind()->result();
        QVERIFY(w && w->isVisible());
        // The one transfer line, received and issued, and the total.
        QCOMPARE(w->grid().rows(), 5);
        QCOMPARE(w->grid().text(2, 3), QStringLiteral("仓库调拨单"));
        QCOMPARE(w->grid().text(4, 1), QStringLiteral("合计："));
        // Both sides of the transfer add 20 in base units to the total row.
        QCOMPARE(w->grid().text(4, GoodsDetail::InBaseQuantity), QStringLiteral("20"));
        QCOMPARE(w->grid().text(4, GoodsDetail::OutBaseQuantity), QStringLiteral("20"));
        QCOMPARE(w->grid().text(4, GoodsDetail::InQuantity), QString()); // bill units are not added up
        QCOMPARE(w->rowCountText(), QStringLiteral("共 2 行"));          // the total is not a row found
        // The criteria line names the ticked kind, ended by a full-width space.
        QVERIFY2(w->criteriaLineText().contains(QStringLiteral("单据类型：仓库调拨单　")),
                 qPrintable(w->criteriaLineText()));
        w->close();
    }

    // Reversed dates are refused in the dialog; a range with nothing in it says so in the window.
    void reversedDatesAndNothingFound()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        bool stayed = false;
        QTimer::singleShot(0, this, [&] {
            GoodsDetailFind *d = fixture.report->frmGoodsInOutDetailFind();
            QTRY_VERIFY(d && d->isVisible());
            d->dtp1[0]->setDate(QDate(2026, 11, 30));
            d->dtp1[1]->setDate(QDate(2026, 11, 1));
            d->cmdXPOK->click();
            // The reversed dates must leave the dialog open with no result window.
            stayed = d->isVisible() && !d->resultWindow();
            // The same dialog is then given a range with no bills, which is accepted.
            d->dtp1[0]->setDate(QDate(2030, 1, 1));
            d->dtp1[1]->setDate(QDate(2030, 1, 31));
            d->cmdXPOK->click();
        });
        fixture.report->goodsInOutDetail();
        QVERIFY(stayed);
        // The refusal names both dates in the order they were entered.
        QCOMPARE(fixture.messenger->messages.first().text,
                 QStringLiteral("起始日期 2026-11-30 晚于截止日期 2026-11-01，请重新输入。"));
        ResultWindow *w = fixture.report->frmGoodsInOutDetailFind()->result();
        QVERIFY(w && w->isVisible());
        // An empty result shows this text where the row count would be.
        QCOMPARE(w->rowCountText(), QStringLiteral("没有符合条件的记录"));
        w->close();
    }
};

// QTEST_MAIN is used because the test opens real widgets.
QTEST_MAIN(tst_GoodsDetailFind)
#include "tst_goodsdetailfind.moc"
