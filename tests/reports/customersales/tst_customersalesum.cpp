/*
 * These tests check CustomerSaleSum's grid, filled from the "sample" fixture database. It has one
 * row per customer and item, then a total row with quantity 20 and amount 99.44, or just the
 * heading row when nothing matches.
 */
#include "fixturedb.h"
#include "reports/customersales/customersalesum.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_CustomerSaleSum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAndTotal()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        CustomerSaleSum::setupGrid(g, 0);
        QVERIFY(CustomerSaleSum::fill(db.connection(), g, " and a.fdate>='2026-11-01'"));
        QCOMPARE(g.rows(), 6);
        // rowTexts gives the raw amount 22.6, and shownText at 692 gives it in the column's
        // format, 22.60.
        QCOMPARE(g.rowTexts(1),
                 (QStringList{"01.01.001", "01.01.001", "甲公司", "A01", "螺栓", "M8", "10", "个", "22.6"}));
        QCOMPARE(g.rowTexts(5), (QStringList{"", "合计", "", "", "", "", "20", "", "99.44"}));
        QCOMPARE(g.shownText(5, 8), QStringLiteral("99.44"));
        QCOMPARE(g.shownText(1, 8), QStringLiteral("22.60"));
    }

    void noRecords()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        CustomerSaleSum::setupGrid(g, 0);
        // " and 1=0" matches no record.
        QVERIFY(CustomerSaleSum::fill(db.connection(), g, " and 1=0"));
        QCOMPARE(g.rows(), 1);
        QCOMPARE(g.text(0, 8), QStringLiteral("销售金额"));
    }
};

QTEST_GUILESS_MAIN(tst_CustomerSaleSum)
#include "tst_customersalesum.moc"
