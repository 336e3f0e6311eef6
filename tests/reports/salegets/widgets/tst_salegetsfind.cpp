// The gross-profit dialog and window: the layout by option, widths kept per layout, a picker per pick.
#include "fixturereport.h"
#include "reports/salegets/widgets/salegetsresult.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tallow;
using namespace tallow::test;

class tst_SaleGetsFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Enter walks the boxes as they stand: the item range, then both dates, then 确定.
    void enterFollowsTheBoxesAsShown()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        QStringList walked;
        bool stillOpen = false;
        QTimer::singleShot(0, this, [&] {
            SaleGetsFind *d = fixture.report->frmSaleGetsFind();
            QTRY_VERIFY(d && d->isVisible());
            // Focus starts on the last code box, so the three Enter presses that follow visit the
            // two dates and then 确定.
            d->codeBox(3)->setFocus();
            QTest::qWait(20);
            for (int i = 0; i < 3; ++i) {
                // The short wait lets focus move before focusWidget is read. Each stop is recorded
                // by object name.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::qWait(20);
                walked << QApplication::focusWidget()->objectName();
            }
            // This is read inside the timer because goodsSaleGets only returns after the dialog
            // hides.
            stillOpen = d->isVisible(); // Enter moved on; it confirmed nothing
            d->hide();
        });
        // The call blocks while the dialog shows, so the lambda queued above runs from inside that
        // wait and drives the dialog.
        fixture.report->goodsSaleGets();
        QCOMPARE(walked, (QStringList{"dtp(0)", "dtp(1)", "cmdXPOK"}));
        QVERIFY(stillOpen);
    }

    void layoutByOptionAndWidthsPerLayout()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        auto &report = fixture.report;
        auto &pickers = fixture.pickers;
        // The picks are consumed in order: the first by the customer seek button, the second by
        // the item seek button.
        pickers->script->picks = {"01.01.001", "A01"};
        QTimer::singleShot(0, this, [&] {
            SaleGetsFind *d = report->frmSaleGetsFind();
            QTRY_VERIFY(d && d->isVisible());
            // Option[1] is the layout selected when the dialog opens.
            QVERIFY(d->Option[1]->isChecked());
            d->seekButton(0)->click();
            d->seekButton(2)->click();
            QCOMPARE(d->codeBox(0)->text(), QStringLiteral("01.01.001"));
            QCOMPARE(d->codeBox(2)->text(), QStringLiteral("A01"));
            d->codeBox(0)->clear();
            d->codeBox(2)->clear();
            d->dtp[0]->setDate(QDate(2026, 11, 1));
            d->dtp[1]->setDate(QDate(2026, 11, 30));
            d->Option[2]->setChecked(true);
            d->cmdXPOK->click();
            QVERIFY(!d->isVisible());
        });
        report->goodsSaleGets();
        // Each seek click creates a new picker, sets its class and picks once, as the recorded
        // calls show.
        QCOMPARE(pickers->script->created, 2); // one picker object for each pick
        QCOMPARE(pickers->script->calls,
                 (QStringList{"setItemClass 1", "pick 1", "setItemClass 3", "pick 3"}));
        SaleGetsFind *dialog = report->frmSaleGetsFind();
        QCOMPARE(dialog->txt1->text(), QStringLiteral("2"));
        SaleGetsResult *w = dialog->result();
        QVERIFY(w && w->isVisible());
        // Option[2] gives a six-column layout.
        QCOMPARE(w->grid().cols(), 6);
        QCOMPARE(w->grid().rows(), 5);
        w->activateWindow();
        // Activating the window sets its tag. Closing then stores one width row per column under
        // that layout's table name, which the query below counts.
        QTRY_VERIFY(!w->tag().isEmpty());
        w->close();
        QCOMPARE(fixture.db.scalar(
                     "select count(*) from t_GS_tableInfo where ftablename='frmSaleGetsResult2' and ftype=1"),
                 QStringLiteral("6"));
    }
};

QTEST_MAIN(tst_SaleGetsFind)
#include "tst_salegetsfind.moc"
