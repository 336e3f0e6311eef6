// A double-click on a summary row opens the detail behind it, and the detail's
// figures add up to the row's.
#include "controls/flexgridview.h"
#include "fixturereport.h"
#include "reports/inventory/goodsdetailfind.h"
#include "reports/inventory/inoutsumresult.h"
#include "reports/sales/customersalefind.h"
#include "view/resultwindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

namespace {
// The row whose column holds the text.
int rowWith(const FlexGrid &g, int col, const QString &text)
{
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        if (g.text(r, col) == text)
            return r;
    return -1;
}
// The figure of a column in the row whose column 1 starts with 合计.
double total(const FlexGrid &g, int col)
{
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        if (g.text(r, 1).startsWith(QStringLiteral("合计")))
            return g.number(r, col);
    return -1;
}
} // namespace

class tst_DrillDown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void customerSummaryOpensTheCustomersLines()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        QTimer::singleShot(0, this, [&] {
            CustomerSaleFind *d = fixture.report->customerSaleSumFind();
            QTRY_VERIFY(d && d->isVisible());
            d->DTPicker1->setDate(QDate(2026, 11, 1));
            d->DTPicker2->setDate(QDate(2026, 12, 31));
            d->cmdXPOK->click();
        });
        fixture.report->customerSaleSum();
        auto *sum = qobject_cast<ResultWindow *>(fixture.report->customerSaleSumFind()->resultWindow());
        QVERIFY(sum && sum->isVisible());
        const FlexGrid &g = sum->grid();
        const int row = rowWith(g, 2, QStringLiteral("甲公司"));
        QVERIFY(row > 0);

        Q_EMIT sum->vsf1->cellDoubleClicked(g.rows() - 1, 1); // the total opens nothing
        QVERIFY(!fixture.report->customerSaleDetailFind());
        Q_EMIT sum->vsf1->cellDoubleClicked(row, 2);
        CustomerSaleFind *detail = fixture.report->customerSaleDetailFind();
        QVERIFY(detail && !detail->isVisible());
        auto *lines = qobject_cast<ResultWindow *>(detail->resultWindow());
        QVERIFY(lines && lines->isVisible());
        QCOMPARE(detail->DTPicker1->date(), QDate(2026, 11, 1));
        QCOMPARE(detail->codeBox(2)->text(), g.text(row, 1));
        QCOMPARE(detail->codeBox(0)->text(), g.text(row, 3));
        QCOMPARE(total(lines->grid(), 11), g.number(row, 8));
        QVERIFY(fixture.messenger->messages.isEmpty());
        lines->close();
        sum->close();
    }

    void stockSummaryOpensTheItemsBills()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        QTimer::singleShot(0, this, [&] {
            InOutSumFind *d = fixture.report->frmInOutSumReportFind();
            QTRY_VERIFY(d && d->isVisible());
            d->DTPicker1->setDate(QDate(2026, 11, 30));
            d->Check[1]->setChecked(true); // by warehouse
            d->Check[2]->setChecked(true); // with transfers
            d->cmdXPOK->click();
        });
        fixture.report->inOutSum();
        InOutSumResult *sum = fixture.report->frmInOutSumReportFind()->result();
        QVERIFY(sum && sum->isVisible());
        const FlexGrid &g = sum->grid();
        // 原料仓 A01 in November: issued 30 on XOUT001 and 20 moved out on DB001.
        int row = -1;
        for (int r = g.fixedRows(); r < g.rows(); ++r)
            if (g.text(r, 2) == QStringLiteral("原料仓") && g.text(r, 3) == QStringLiteral("A01"))
                row = r;
        QVERIFY(row > 0);

        Q_EMIT sum->vsf1->cellDoubleClicked(row, 3);
        GoodsDetailFind *detail = fixture.report->frmGoodsInOutDetailFind();
        QVERIFY(detail);
        auto *bills = qobject_cast<ResultWindow *>(detail->resultWindow());
        QVERIFY(bills && bills->isVisible());
        QCOMPARE(detail->dtp1[0]->date(), QDate(2026, 11, 1));
        QCOMPARE(detail->dtp1[1]->date(), QDate(2026, 11, 30));
        QVERIFY(detail->chk[6]->isChecked());
        QCOMPARE(detail->codeBox(2)->text(), QStringLiteral("01"));
        // Issues: both in the base unit (receipts differ: WIN001 was received in boxes, the detail shows its
        // unit).
        QCOMPARE(g.number(row, 8), 50.0);
        QCOMPARE(total(bills->grid(), 13), 50.0);
        QVERIFY(fixture.messenger->messages.isEmpty());
        bills->close();
        sum->close();
    }
};

QTEST_MAIN(tst_DrillDown)
#include "tst_drilldown.moc"
