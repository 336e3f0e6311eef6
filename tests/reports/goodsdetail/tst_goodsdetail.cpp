/*
 * Tests the goods receive/issue detail report both as generated SQL and as a filled grid over the
 * sample book. Ticked bill kinds and the date range must reach the statement's where clause.
 * Receipts must fill the left figures and issues the right, with a transfer shown on both sides. A
 * warehouse filter must keep each side of a transfer by its own warehouse. Ticking nothing must
 * leave only the two heading rows.
 */
#include "fixturedb.h"
#include "reports/goodsdetail/goodsdetail.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_GoodsDetail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void kindsInStatement_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("piece");
        // With no kind ticked the clause is a condition no row meets, so the statement still runs
        // but returns nothing.
        QTest::newRow("none ticked") << QList<int>{} << QStringLiteral(" and 1<>1 ");
        QTest::newRow("purchase and transfer")
            << QList<int>{0, 6} << QStringLiteral(" and ftrantype in (1,9) ");
        // Ticked indexes map to codes in the order this row lists them, so index 0 gives 1 and
        // index 6 gives 9, as in the row above.
        QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
                             << QStringLiteral(" and ftrantype in (1,4,7,8,6,5,9,3,2) ");
    }
    void kindsInStatement()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, piece);
        GoodsDetail::Criteria c;
        c.kinds.fill(false);
        for (int i : ticked)
            c.kinds[i] = true;
        c.from = QDate(2026, 11, 1);
        c.to = QDate(2026, 11, 30);
        // Only the statement text is checked here; no database is opened.
        const QString sql = GoodsDetail::sql(c, QString());
        QVERIFY2(sql.contains(piece), qPrintable(sql));
        // The date range appears as plain string comparisons on fdate, in yyyy-MM-dd form.
        QVERIFY(sql.contains(" and fdate >='2026-11-01' and  fdate<='2026-11-30'"));
    }

    void linesOnTheirSides()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        GoodsDetail::Criteria c;
        // The wide range takes in every bill in the sample book.
        c.from = QDate(2000, 1, 1);
        c.to = QDate(2100, 1, 1);
        FlexGrid g;
        QVERIFY(GoodsDetail::fill(db.connection(), g, c, "0", 2));
        QCOMPARE(g.fixedRows(), 2);
        QCOMPARE(g.text(0, 8), QStringLiteral("入库"));
        QCOMPARE(g.text(1, 16), QStringLiteral("金额"));
        QCOMPARE(g.text(1, 17), QStringLiteral("数量（基本）"));
        // Column 0 is dropped from each row. The total row sums 50+100+20+5+7 = 182 base units in
        // and 30+20+50+2 = 102 out, with amounts 50+600+20+25+70 = 765 and 30+20+250+2 = 302.
        QStringList rows;
        for (int r = 2; r < g.rows(); ++r)
            rows << g.rowTexts(r).mid(1).join(u'|');
        // Receipts fill the left figures, issues the right; the transfer shows on both sides. The
        // total adds base quantities (5 箱 are 50 个), never the bill units' quantities.
        QCOMPARE(rows,
                 (QStringList{"2026-11-05|WIN001|采购入库单|A01|螺栓|M8|原料仓|箱|5|10|50|50|||||",
                              "2026-11-05|WIN001|采购入库单|B01|钢板|δ3mm|原料仓|千克|100|6|600|100|||||",
                              "2026-11-10|XOUT001|销售出库单|A01|螺栓|M8|原料仓||||||个|30|1|30|30",
                              "2026-11-20|DB001|仓库调拨单|A01|螺栓|M8|成品仓|个|20|1|20|20|||||",
                              "2026-11-20|DB001|仓库调拨单|A01|螺栓|M8|原料仓||||||个|20|1|20|20",
                              "2026-11-25|PY001|盘盈单|B01|钢板|δ3mm|原料仓|千克|5|5|25|5|||||",
                              "2026-12-03|SOUT001|生产领料单|B01|钢板|δ3mm|原料仓||||||千克|50|5|250|50",
                              "2026-12-03|PK001|盘亏单|A01|螺栓|M8|成品仓||||||个|2|1|2|2",
                              "2026-12-04|CIN001|完工入库单|A02|螺母||成品仓|个|7|10|70|7|||||",
                              "合计：||||||||||765|182||||302|102"}));
        // The total row is marked by its background colour.
        QCOMPARE(g.backColor(g.rows() - 1, 0), GridColor(232, 232, 150));
    }

    // A warehouse filter keeps each side of a transfer by its own warehouse: 成品仓 (02)
    // received the 20 of DB001 though the bill was written out of 原料仓.
    void transferSidesFilteredByTheirWarehouse_data()
    {
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("receiving warehouse")
            << "02" << QStringList{"2026-11-20|DB001|仓库调拨单|A01|螺栓|M8|成品仓|个|20|1|20|20|||||"};
        QTest::newRow("sending warehouse")
            << "01" << QStringList{"2026-11-20|DB001|仓库调拨单|A01|螺栓|M8|原料仓||||||个|20|1|20|20"};
    }
    void transferSidesFilteredByTheirWarehouse()
    {
        QFETCH(QString, warehouse);
        QFETCH(QStringList, rows);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        GoodsDetail::Criteria c;
        c.kinds.fill(false);
        c.kinds[6] = true; // 仓库调拨单
        c.from = QDate(2026, 11, 1);
        c.to = QDate(2026, 11, 30);
        // Equal bounds narrow the warehouse range to a single warehouse.
        c.stockFrom = c.stockTo = warehouse;
        FlexGrid g;
        QVERIFY(GoodsDetail::fill(db.connection(), g, c, "0", 2));
        QStringList got;
        // Stopping one row short leaves out the total row.
        for (int r = 2; r < g.rows() - 1; ++r)
            got << g.rowTexts(r).mid(1).join(u'|');
        QCOMPARE(got, rows);
    }

    void nothingTickedLeavesTheHeadings()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        GoodsDetail::Criteria c;
        c.kinds.fill(false);
        FlexGrid g;
        QVERIFY(GoodsDetail::fill(db.connection(), g, c, "0", 2));
        // Only the two heading rows remain, with no total row beneath them.
        QCOMPARE(g.rows(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_GoodsDetail)
#include "tst_goodsdetail.moc"
