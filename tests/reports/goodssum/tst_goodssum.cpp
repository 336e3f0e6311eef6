/*
 * Tests the goods summary's period check, its SQL pieces and its filled grid over the sample book.
 * checkOrder returns an empty string for an accepted range and the refusal message otherwise. sql
 * is checked for the period bound and the item range. fill is checked for unit conversion, average
 * prices, closing balances and the merged headings.
 */
#include "fixturedb.h"
#include "reports/goodssum/goodssum.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_GoodsSum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void periodOrder_data()
    {
        QTest::addColumn<QList<int>>("range");
        QTest::addColumn<QString>("refused");
        const QString order = QStringLiteral("请按从小到大的顺序输入！");
        // Compared as year*100+period, 200612 to 200701 runs forward, so it passes.
        QTest::newRow("over the year end") << QList<int>{2006, 12, 2007, 1} << QString();
        QTest::newRow("backwards in a year") << QList<int>{2007, 3, 2007, 2} << order;
        QTest::newRow("backwards over the year end") << QList<int>{2007, 3, 2006, 12} << order;
        QTest::newRow("one period") << QList<int>{2008, 5, 2008, 5} << QString();
        // Periods outside 1 to 12 are refused with a message naming the bad period.
        QTest::newRow("period 13") << QList<int>{2008, 5, 2008, 13}
                                   << QStringLiteral("期间应为 1 到 12，没有第 13 期。");
        QTest::newRow("period 12") << QList<int>{2008, 5, 2008, 12} << QString();
        // Period 0 on both ends is accepted.
        QTest::newRow("period 0, a book without a current period")
            << QList<int>{2008, 0, 2008, 0} << QString();
        QTest::newRow("period -1") << QList<int>{2008, -1, 2008, 5}
                                   << QStringLiteral("期间应为 1 到 12，没有第 -1 期。");
    }
    void periodOrder()
    {
        QFETCH(QList<int>, range);
        QFETCH(QString, refused);
        GoodsSum::Criteria c{range[0], range[1], range[2], range[3], QString(), QString()};
        QCOMPARE(GoodsSum::checkOrder(c), refused);
    }

    void statementPieces()
    {
        GoodsSum::Criteria c{2006, 1, 2006, 12, "A1", "B"};
        const QString sql = GoodsSum::sql(c, QString());
        // Each period becomes year*100+period, so 2006 period 1 to 2006 period 12 reads 200601 to
        // 200612.
        QVERIFY(sql.contains(">=200601 and cast(fYear as int)*100+cast(fPeriod as int)<=200612 group by"));
        // An item bound also matches any code that contains it.
        QVERIFY(sql.contains(
            " where 1=1 and (c.fItemNumber>'A1' or c.fItemNumber like '%A1%')  and ( c.fItemNumber<'B' or "
            "c.fItemNumber like '%B%' )  group by c.fyear"));
    }

    void figuresConvertedPricedAndClosed()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        QVERIFY(GoodsSum::fill(db.connection(), g, {2026, 11, 2026, 11, QString(), QString()}, "0", 2));
        QCOMPARE(g.fixedRows(), 2);
        QCOMPARE(g.text(0, 8), QStringLiteral("期初结存"));
        QCOMPARE(g.text(1, 19), QStringLiteral("金额"));
        QStringList rows;
        for (int r = 2; r < g.rows(); ++r)
            rows << g.rowTexts(r).mid(1).join(u'|');
        // Sorting makes the comparison independent of the grid's row order.
        rows.sort();
        // A01 came in 5 boxes of 10 (50 pieces); the transfer counts out of one warehouse and into the other.
        // A02 has neither an opening balance nor a movement in November: no row.
        QCOMPARE(rows, (QStringList{
                           "2026|11|A01|螺栓|M8|原料仓|个|100|1|100|50|1|50|50|1|50|100|1|100|01",
                           "2026|11|A01|螺栓|M8|成品仓|个||||20|1|20||||20|1|20|02",
                           "2026|11|B01|钢板|δ3mm|原料仓|千克|200|5|1000|105|5.95|625||||305|5.33|1625|01"}));
        // The heading row and column 7 merge, column 8 does not.
        QVERIFY(g.mergeRow(0) && g.mergeCol(7) && !g.mergeCol(8));
    }
};

QTEST_GUILESS_MAIN(tst_GoodsSum)
#include "tst_goodssum.moc"
