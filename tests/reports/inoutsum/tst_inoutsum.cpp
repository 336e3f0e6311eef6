/*
 * Tests the receive/issue summary in its period and daily forms over the sample book. Setup must
 * come first: setupGrid lays out the columns for a kind and the warehouse option, then fill adds
 * one row per item, or per item and warehouse, and a total. The options decide which bills count
 * and which rows show. The balances are checked against the stock flow view so that the closing
 * total matches stock on hand.
 */
#include "fixturedb.h"
#include "reports/inoutsum/inoutsum.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {
// Collects each row's displayed text from column 1 on, joined with '|', with the heading row
// first.
QStringList shown(const FlexGrid &g)
{
    QStringList out;
    for (int r = 0; r < g.rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < g.cols(); ++c)
            cells << g.shownText(r, c);
        out << cells.join(u'|');
    }
    return out;
}
} // namespace

class tst_InOutSum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void typeListsAndCondition()
    {
        // The type lists are comma-separated and start and end with a comma.
        QCOMPARE(InOutSum::receiptTypes(false), QStringLiteral(",1,2,7,"));
        QCOMPARE(InOutSum::issueTypes(true), QStringLiteral(",3,4,8,5,"));
        FixtureDb db;
        QVERIFY(db.ok());
        // The rights row gives user 3 the item range A to B, which condition adds for that user.
        QVERIFY(db.connection().execute("insert into tblUserItemNumber values (3, 4, 'A', 'B')"));
        // An empty item end adds no upper bound, and the padded warehouse " 02 " comes out as
        // '02'.
        auto text = InOutSum::condition(db.connection(), "A1", "", "01", " 02 ", "3");
        QVERIFY(text);
        QCOMPARE(
            text.value(),
            QStringLiteral(" and ( b.fnumber >= 'A1' or b.fnumber like 'A1%')  and (c.fnumber >= '01' or "
                           "c.fnumber like '01%')  and (c.fnumber <= '02' or c.fnumber like '02%') "
                           " and ((( b.fnumber>='A' and b.fnumber<='B' )  or b.fnumber like 'A%' or  "
                           "b.fnumber like 'B%' ) )"));
    }

    void perItemWithTotal()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        InOutSum::setupGrid(g, InOutSum::summary(), false, 0);
        // Any date in November 2026 gives the period 2026.11.
        QVERIFY(InOutSum::fill(db.connection(), g, InOutSum::summary(), QDate(2026, 11, 15),
                               InOutSum::Options(), QString()));
        // A01 closes at 100+50-30 = 120. The total adds the stock levels too: minimum 10+50 = 60,
        // maximum 100+500 = 600.
        QCOMPARE(shown(g), (QStringList{"期间|物料代码|物料名称|规格型号|上期结存|本期收入|本期发出|期末结存|"
                                        "默认计量单位|最低库存|最高库存",
                                        "2026.11|A01|螺栓|M8|100|50|30|120|个|10|100",
                                        // the 5 kg found in the count (not counted) is still stock
                                        "2026.11|B01|钢板|δ3mm|200|100||305|千克|50|500",
                                        "合计||||300|150|30|425||60|600"}));
        QVERIFY(g.colHidden(0));
    }

    // With the dialog's defaults (counts and transfers not counted) the balances are still the
    // stock of each warehouse, and the closing total is stock on hand's. December by warehouse:
    // 原料仓 A01 100 (50 in, 30 sold, 20 sent on in November); 原料仓 B01 305 − 50 issued;
    // 成品仓 A01 20 received by transfer, 2 lost in the count; 成品仓 A02 7 made.
    void balancesAreTheStock_data()
    {
        QTest::addColumn<bool>("daily");
        QTest::newRow("period summary") << false;
        QTest::newRow("daily report") << true;
    }
    void balancesAreTheStock()
    {
        QFETCH(bool, daily);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const InOutSum::Kind &kind = daily ? InOutSum::daily() : InOutSum::summary();
        InOutSum::Options o;
        // The daily form is filled per item, the summary by warehouse.
        o.byWarehouse = !daily;
        FlexGrid g;
        InOutSum::setupGrid(g, kind, o.byWarehouse, 0);
        QVERIFY(InOutSum::fill(db.connection(), g, kind, QDate(2026, 12, 31), o, QString()));
        QStringList rows;
        // Row 0 is the heading. The slice starts at the item code, one column later when the
        // warehouse name is present.
        for (int r = 1; r < g.rows(); ++r)
            rows << g.rowTexts(r).mid(daily ? 2 : 3, daily ? 8 : 7).join(u'|');
        if (daily)
            QCOMPARE(rows, (QStringList{"A01|螺栓|M8|118|||118|个", "A02|螺母||7|||7|个",
                                        "B01|钢板|δ3mm|255|||255|千克", "|||380|||380|"}));
        else
            QCOMPARE(rows, (QStringList{"A01|螺栓|M8|100|||100", "B01|钢板|δ3mm|305||50|255",
                                        "A01|螺栓|M8|20|||18", "A02|螺母|||7||7", "|||425|7|50|380"}));
        // The closing total is the stock every other report counts.
        QCOMPARE(g.text(g.rows() - 1, daily ? 8 : 9), QStringLiteral("380"));
        // The stock flow view, signed by direction, must agree with the report's closing total.
        QCOMPARE(db.scalar("select sum(fdir * fbaseqty) from vStockFlow"), QStringLiteral("380"));
    }

    void filtersAndWarehouses_data()
    {
        QTest::addColumn<bool>("byWarehouse");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("noMovement");
        QTest::addColumn<bool>("zeroBalance");
        QTest::addColumn<QStringList>("items");
        // December by warehouse: 原料仓 A01 (no movement), 原料仓 B01, 成品仓 A01, 成品仓 A02 (disabled).
        QTest::newRow("everything") << true << true << false << false
                                    << QStringList{"A01", "B01", "A01", "A02", ""};
        // Without locked items the disabled A02 drops out.
        QTest::newRow("disabled items left out")
            << true << false << false << false << QStringList{"A01", "B01", "A01", ""};
        // Hiding idle rows removes 原料仓 A01, which has no December movement.
        QTest::newRow("no movement hidden")
            << true << true << true << false << QStringList{"B01", "A01", "A02", ""};
        // Per item, only A01 and B01 remain once the disabled A02 is left out and the idle and
        // zero-balance filters apply.
        QTest::newRow("per item, disabled and idle items hidden")
            << false << false << true << true << QStringList{"A01", "B01", ""};
    }
    void filtersAndWarehouses()
    {
        QFETCH(bool, byWarehouse);
        QFETCH(bool, locked);
        QFETCH(bool, noMovement);
        QFETCH(bool, zeroBalance);
        QFETCH(QStringList, items);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        InOutSum::Options o;
        o.byWarehouse = byWarehouse;
        o.transfers = o.stockCounts = true;
        o.lockedItems = locked;
        o.hideNoMovement = noMovement;
        o.hideZeroBalance = zeroBalance;
        FlexGrid g;
        InOutSum::setupGrid(g, InOutSum::summary(), byWarehouse, 0);
        // The warehouse form has two more columns than the per-item form.
        QCOMPARE(g.cols(), byWarehouse ? 14 : 12); // by warehouse: its name, and its code hidden
        QVERIFY(InOutSum::fill(db.connection(), g, InOutSum::summary(), QDate(2026, 12, 10), o, QString()));
        QStringList got;
        for (int r = 1; r < g.rows(); ++r)
            got << g.text(r, byWarehouse ? 3 : 2);
        // The last entry is the total row, which has no item code.
        QCOMPARE(got, items);
        QCOMPARE(g.text(g.rows() - 1, 1), QStringLiteral("合计"));
    }

    // The daily form: its own headings, disabled items always listed, no stock levels in the total.
    void dailyReport()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        InOutSum::Options o;
        o.transfers = o.stockCounts = true;
        o.lockedItems = false; // the daily report has no such box: ignored
        FlexGrid g;
        InOutSum::setupGrid(g, InOutSum::daily(), false, 0);
        QVERIFY(InOutSum::fill(db.connection(), g, InOutSum::daily(), QDate(2026, 12, 4), o, QString()));
        QCOMPARE(shown(g),
                 (QStringList{"日期|物料代码|物料名称|规格型号|昨日结存|今日收入|今日发出|今日结存|"
                              "默认计量单位|最低库存|最高库存",
                              "2026-12-04|A01|螺栓|M8|118|||118|个|10|100", "2026-12-04|A02|螺母|||7||7|个||",
                              "2026-12-04|B01|钢板|δ3mm|255|||255|千克|50|500", "合计||||373|7||380|||"}));
        // Default options, used only to locate the field that each checkbox index stands for.
        InOutSum::Options daily;
        // On the daily form, checkbox 4 maps to hideNoMovement and checkbox 6 maps to no option.
        QVERIFY(InOutSum::optionOf(daily, InOutSum::daily(), 4) == &daily.hideNoMovement);
        QVERIFY(!InOutSum::optionOf(daily, InOutSum::daily(), 6));
        QCOMPARE(InOutSum::checkCaption(InOutSum::daily(), 5), QStringLiteral("结余为零不显示"));
    }
};

// Runs without a GUI, since only grids and SQL are checked.
QTEST_GUILESS_MAIN(tst_InOutSum)
#include "tst_inoutsum.moc"
