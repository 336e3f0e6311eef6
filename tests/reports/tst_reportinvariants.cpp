// What accountants check one report against another, on the sample book and
// on both backends: stock on hand, the receive/issue/balance summary (by
// warehouse, counts and transfers not ticked), the goods summary and the stock
// level comparison give the same stock; the receivables statement's closing
// balance is the aging's open balance.
#include "controls/numberformat.h"
#include "fixturedb.h"
#include "reports/inventory/goodssum.h"
#include "reports/inventory/inoutsum.h"
#include "reports/inventory/notice.h"
#include "reports/inventory/timestock.h"
#include "reports/money/moneyage.h"
#include "reports/money/moneyinfo.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {
// The figure in a column of the row whose column 1 starts with the caption.
QString total(const FlexGrid &g, const QString &caption, int col)
{
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        if (g.text(r, 1).startsWith(caption))
            return g.text(r, col);
    return QStringLiteral("<no %1 row>").arg(caption);
}
} // namespace

class tst_ReportInvariants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void everyStockReportCountsTheSameStock()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // By hand: 原料仓 A01 100 and B01 255, 成品仓 A01 18 and A02 7.
        const QString stock = QStringLiteral("380");

        FlexGrid onHand;
        TimeStock::setupGrid(onHand, 2, 2, false);
        QVERIFY(TimeStock::fill(db.connection(), onHand, QString(), false));
        QCOMPARE(total(onHand, QStringLiteral("合计"), 7), stock);

        FlexGrid summary;
        InOutSum::Options o;
        o.byWarehouse = true;
        InOutSum::setupGrid(summary, InOutSum::summary(), true, 2);
        QVERIFY(
            InOutSum::fill(db.connection(), summary, InOutSum::summary(), QDate(2026, 12, 31), o, QString()));
        QCOMPARE(total(summary, QStringLiteral("合计"), 9), stock);

        FlexGrid goods;
        QVERIFY(GoodsSum::fill(db.connection(), goods, {2026, 12, 2026, 12, QString(), QString()}, "0", 2));
        double closing = 0;
        for (int r = goods.fixedRows(); r < goods.rows(); ++r)
            closing += goods.number(r, 17);
        QCOMPARE(closing, stock.toDouble());

        FlexGrid levels;
        QVERIFY(Notice::fill(db.connection(), levels, Notice::Criteria(), "0", 2));
        QCOMPARE(total(levels, QStringLiteral("合计"), 6), stock);
    }

    void receivablesClosingIsTheAgingBalance_data()
    {
        QTest::addColumn<QDate>("cutoff");
        QTest::newRow("end of November") << QDate(2026, 11, 30);
        QTest::newRow("mid December") << QDate(2026, 12, 15);
    }
    void receivablesClosingIsTheAgingBalance()
    {
        QFETCH(QDate, cutoff);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        for (bool supplier : {false, true}) {
            FlexGrid statement, aging;
            MoneyInfo::setupGrid(statement, supplier ? MoneyInfo::suppliers() : MoneyInfo::customers());
            QVERIFY(MoneyInfo::fill(db.connection(), statement,
                                    supplier ? MoneyInfo::suppliers() : MoneyInfo::customers(), cutoff,
                                    QString()));
            QVERIFY(MoneyAge::fill(db.connection(), aging,
                                   supplier ? MoneyAge::suppliers() : MoneyAge::customers(), cutoff,
                                   QString()));
            const QString closing = total(statement, QStringLiteral("合计"), 5);
            QVERIFY2(isNumericText(closing) && textToNumber(closing) != 0, qPrintable(closing));
            QCOMPARE(textToNumber(closing), textToNumber(total(aging, QStringLiteral("合计"), 6)));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ReportInvariants)
#include "tst_reportinvariants.moc"
