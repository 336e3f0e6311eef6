// The bill summary: one row per item with receipts and issues in the base
// unit, average prices and the total row, from the sample book worked by hand.
#include "fixturedb.h"
#include "reports/goodssum/goodsbillsum.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_GoodsBillSum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void items_data()
    {
        QTest::addColumn<QList<int>>("periods");
        QTest::addColumn<QStringList>("rows");
        // November: A01 came in as 5 boxes of 10 (50) and 20 by transfer, went out 30 sold and 20
        // transferred; B01 came in 100 bought for 600 and 5 found for 25: 625 / 105 = 5.95.
        QTest::newRow("November") << QList<int>{2026, 11, 2026, 11}
                                  << QStringList{"A01|螺栓|M8|个|70|1|70|50|1|50",
                                                 "B01|钢板|δ3mm|千克|105|5.95|625|||",
                                                 "合计||||175||695|50||50"};
        // December adds 2 of A01 lost in the count, 7 of A02 made (70), 50 of B01 issued for 250.
        QTest::newRow("November to December")
            << QList<int>{2026, 11, 2026, 12}
            << QStringList{"A01|螺栓|M8|个|70|1|70|52|1|52", "A02|螺母||个|7|10|70|||",
                           "B01|钢板|δ3mm|千克|105|5.95|625|50|5|250", "合计||||182||765|102||302"};
        QTest::newRow("no movement") << QList<int>{2026, 10, 2026, 10} << QStringList{};
    }
    void items()
    {
        QFETCH(QList<int>, periods);
        QFETCH(QStringList, rows);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        const DbStatus st = GoodsBillSum::fill(
            db.connection(), g, {periods[0], periods[1], periods[2], periods[3], QString(), QString()}, "0",
            2);
        QVERIFY2(st, qPrintable(st.ok() ? QString() : st.error().description()));
        QCOMPARE(g.cols(), 11);
        QCOMPARE(g.fixedRows(), 2);
        QCOMPARE(g.rowTexts(0).mid(1), (QStringList{"存货代码", "存货名称", "规格型号", "基本计量单位",
                                                    "入库", "入库", "入库", "出库", "出库", "出库"}));
        QCOMPARE(g.rowTexts(1).mid(5), (QStringList{"数量", "平均单价", "金额", "数量", "平均单价", "金额"}));
        QStringList got;
        for (int r = 2; r < g.rows(); ++r)
            got << g.rowTexts(r).mid(1).join(u'|');
        QCOMPARE(got, rows);
        QVERIFY(g.colHidden(0));
        QCOMPARE(g.colFormat(7), QStringLiteral("#,###.##"));
    }

    void itemRangeAndRights()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        // The goods summary's range: codes after A02 or containing it, before A9 or containing it.
        QVERIFY(GoodsBillSum::fill(db.connection(), g, {2026, 11, 2026, 12, "A02", "A9"}, "0", 2));
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.text(2, 1), QStringLiteral("A02"));
        QCOMPARE(g.text(3, 1), QStringLiteral("合计"));
        QCOMPARE(g.text(3, 7), QStringLiteral("70"));
        // A user whose rights cover only B01 sees B01 alone.
        QVERIFY(db.connection().execute(
            "insert into tblUserItemNumber(fuserid, fitemclassid, fItemNumber1, fItemNumber2) "
            "values(7, 3, 'B01', 'B01')"));
        QVERIFY(GoodsBillSum::fill(db.connection(), g, {2026, 11, 2026, 12, QString(), QString()}, "7", 2));
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.text(2, 1), QStringLiteral("B01"));
    }
};

QTEST_GUILESS_MAIN(tst_GoodsBillSum)
#include "tst_goodsbillsum.moc"
