/*
 * Tests the sales gross-profit report. SaleGets::sql builds the statement text from a Criteria,
 * and SaleGets::fill runs it on the sample fixture database into a FlexGrid whose columns follow
 * Criteria::mode. The shown helper renders every row as the displayed texts of columns 1 onward
 * joined by '|'. The november helper gives criteria spanning all of November 2026 in a chosen
 * mode. Cases that change data open their own FixtureDb, so edits never reach another case.
 */
#include "fixturedb.h"
#include "reports/salegets/salegets.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {
QStringList shown(const FlexGrid &g)
{
    QStringList out;
    for (int r = 0; r < g.rows(); ++r) {
        QStringList cells;
        // shownText applies the column's display format, so expected texts carry percent signs and
        // blanks rather than stored values.
        for (int c = 1; c < g.cols(); ++c)
            cells << g.shownText(r, c);
        out << cells.join(u'|');
    }
    return out;
}

SaleGets::Criteria november(SaleGets::Mode mode)
{
    SaleGets::Criteria c;
    c.mode = mode;
    // Both dates are inclusive, since the statement uses >= and <= on fdate.
    c.from = QDate(2026, 11, 1);
    c.to = QDate(2026, 11, 30);
    return c;
}
} // namespace

class tst_SaleGets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void statementTexts()
    {
        SaleGets::Criteria c = november(SaleGets::Mode::Customer);
        c.itemFrom = "A";
        // Only itemFrom is set, so only a lower bound on the item code appears. The double spaces
        // are part of the exact text.
        QCOMPARE(SaleGets::sql(c),
                 QStringLiteral("select sum(fAmount) as fAmount1,fcustomerName,sum(fInAmount) as fInAmount1 "
                                "from vSaleSum where fdate>='2026-11-01'  and fdate<='2026-11-30'  and "
                                "fItemNumber>='A'  group by fcustomerName order by fCustomerName"));
        c.mode = SaleGets::Mode::CustomerDetail;
        // customerTo adds an upper bound on the customer number. Only this substring is checked,
        // because the layout's column list differs from Customer mode.
        c.customerTo = "02";
        QVERIFY(SaleGets::sql(c).contains(
            "'2026-11-30'   and fcustomerNumber<='02'  and fItemNumber>='A'  group by"));
    }

    void perItemWithPricesProfitAndMargin()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        QVERIFY(SaleGets::fill(db.connection(), g, november(SaleGets::Mode::Item), 2));
        // A01: 14 sold at 2 gives 28, at a cost of 1 each gives 14, for a profit of 14 and a
        // margin of 14/28 = 50%. B01: 6 × 10 = 60 against 30. Totals are 20 units, 88 sales, 44
        // cost and 44 profit; the unit-price cells of the total row stay blank.
        QCOMPARE(shown(g),
                 (QStringList{"存货代码|存货名称|规格型号|基本计量单位|销售数量|销售单价|销售额|成本单价|"
                              "成本|销售毛利|销售毛利率",
                              "A01|螺栓|M8|个|14|2|28|1|14|14|50%", "B01|钢板|δ3mm|千克|6|10|60|5|30|30|50%",
                              "合计||||20||88||44|44|50%"}));
    }

    void profitAndMarginEdges()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // 乙公司 also sells at cost, and 丙公司 gives goods away that cost 5.
        QVERIFY(db.connection().executeScript(
            "update tblSaleBillEntry set fcostamount = 8 where finterid = 2;"
            "insert into tblSaleBill (finterid, fbillno, fdate, fcustomerid, fempid, fstatus, fhookinterid, "
            "fstyleid) "
            "values (4, 'XS004', '2026-11-09', 3, 1, 1, 0, 2);"
            "insert into tblSaleBillEntry values (4, 1, 3, 3, 1, 1, 0, 0, 13, 0, 5);"
            "update tblSaleBillEntry set famount = 0, fcostamount = 5 where finterid = 3;"));
        FlexGrid g;
        QVERIFY(SaleGets::fill(db.connection(), g, november(SaleGets::Mode::Customer), 2));
        // 丙公司 has sales of 0 against a cost of 5 + 5, so its margin is blank instead of dividing
        // by zero. 乙公司's zero profit and zero margin show as empty cells. The total margin is
        // 25/78 = 32.05%.
        QCOMPARE(shown(g), (QStringList{"客户|销售额|成本|销售毛利|销售毛利率%", "丙公司|0|10|-10|",
                                        "乙公司|8|8||", "甲公司|70|35|35|50%", "合计|78|53|25|32.05%"}));
    }

    void customerDetailTotalsNoQuantity()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        QVERIFY(SaleGets::fill(db.connection(), g, november(SaleGets::Mode::CustomerDetail), 0));
        // 14 columns: the last one is hidden and holds the customer code for the row's detail.
        QCOMPARE(g.cols(), 14); // the last, hidden, holds the customer's code for the row's detail
        QVERIFY(g.colHidden(13));
        QCOMPARE(g.text(1, 13), QStringLiteral("01.01.001"));
        const int total = g.rows() - 1;
        QCOMPARE(g.text(total, 1), QStringLiteral("合计"));
        // In this layout the quantity column has no total, unlike Item mode where 20 is totalled.
        QCOMPARE(g.text(total, 6), QString());
        // 88 = 28 + 60, the same sales total as the per-item layout.
        QCOMPARE(g.text(total, 8), QStringLiteral("88"));
        QCOMPARE(g.colFormat(12), QStringLiteral("#,###.##%"));
        FlexGrid none;
        QVERIFY(SaleGets::fill(
            db.connection(), none,
            [] {
                SaleGets::Criteria c;
                // A single day with no sales, so the grid keeps only its heading and gets no total
                // row.
                c.from = c.to = QDate(2030, 1, 1);
                return c;
            }(),
            0));
        QCOMPARE(none.rows(), 1);
    }

    // A failed run under another layout leaves that layout's headings and no rows of the earlier run.
    void failedRunKeepsNoOldRows()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        QVERIFY(SaleGets::fill(db.connection(), g, november(SaleGets::Mode::CustomerDetail), 0));
        QVERIFY(g.rows() > 2);
        // Dropping the view makes the next run fail. fill then returns false but has already reset
        // the grid to the Item layout's headings with no data rows.
        QVERIFY(db.connection().execute("drop view vSaleSum"));
        QVERIFY(!SaleGets::fill(db.connection(), g, november(SaleGets::Mode::Item), 0));
        QCOMPARE(g.rows(), 1);
        QCOMPARE(g.text(0, 1), QStringLiteral("存货代码"));
    }
};

QTEST_GUILESS_MAIN(tst_SaleGets)
#include "tst_salegets.moc"
