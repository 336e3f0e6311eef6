/*
 * These tests fill a FlexGrid with the customer sales detail from the "sample" fixture database.
 * They check the lines, subtotal rows, colours, total and errors. setupGrid prepares the heading
 * row, and fill runs with a condition text. Its last argument set to true adds subtotal rows,
 * while false gives lines and a total only. Expected amounts follow from the sample data: the
 * lines sum to quantity 20 and amount 99.44.
 */
#include "fixturedb.h"
#include "reports/customersales/customersalecriteria.h"
#include "reports/customersales/customersaledetail.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_CustomerSaleDetail : public QObject
{
    Q_OBJECT

    static QStringList visibleRows(const FlexGrid &g)
    {
        QStringList out;
        for (int r = 0; r < g.rows(); ++r) {
            QStringList cells;
            // These columns are date, customer code, customer name, item code, quantity, unit and
            // amount, as the expected heading row shows. shownText gives them in their display
            // format.
            for (int c : {1, 2, 3, 5, 9, 10, 11})
                cells << g.shownText(r, c);
            out << cells.join(u'|');
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void subtotalsColouredAndTotalOfLinesOnly()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        CustomerSaleDetail::setupGrid(g, 2);
        QVERIFY(CustomerSaleDetail::fill(db.connection(), g,
                                         " and a.fdate>='2026-11-01' and a.fdate<='2026-11-30' ", true));
        // A subtotal row names its group code with (小计) and the group name, and sums the lines
        // above it. For 01.01: 10+5+4=19 and 22.60+56.50+9.04=88.14. 01 holds only 01.01, so it
        // repeats those sums. The total, 20 and 99.44, adds the lines and not the subtotals.
        QCOMPARE(visibleRows(g), (QStringList{
                                     "日期|客户代码|客户名称|产品代码|销售数量|计量单位|销售金额",
                                     "2026-11-02|01.01.001|甲公司|A01|10|个|22.60",
                                     "2026-11-02|01.01.001|甲公司|B01|5|千克|56.50",
                                     "2026-11-05|01.01.002|乙公司|A01|4|个|9.04",
                                     "|01.01(小计)|上海||19||88.14",
                                     "|01(小计)|华东区||19||88.14",
                                     "2026-11-08|02.001|丙公司|B01|1|千克|11.30",
                                     "|02(小计)|华南区||1||11.30",
                                     "合计||||20||99.44",
                                 }));
        // Hidden column 0 holds "1" on the first line row.
        QCOMPARE(g.text(1, 0), QStringLiteral("1"));
        QVERIFY(g.colHidden(0));
        // Rows 4, 5 and 7 are the subtotal rows, and they are coloured in column 6. The line rows
        // 1 and 6 and the total row 8 are not coloured.
        for (int r : {4, 5, 7})
            QCOMPARE(g.backColor(r, 6), GridColor(233, 233, 180));
        for (int r : {1, 6, 8})
            QVERIFY(!g.backColor(r, 6).isValid());
        // The total row has a top border, and rowBorder returns null for a row that has none.
        QVERIFY(g.rowBorder(8) && g.rowBorder(8)->top);
    }

    // Subtotals follow the lines they sum whatever the codes: A-99 belongs to 01.01 though its
    // code does not start so, and the sibling groups 01.1 and 01.10 do not interleave.
    void subtotalsFollowTheGroupRecords()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // Two sibling groups, 01.1 and 01.10, are added under 01. Customer A-99 goes into group
        // 01.01, and one bill each is added, with quantities 1, 2 and 3.
        for (const char *sql :
             {"insert into tblCustomerGroup values ('01.1', '苏州', '01', 2), ('01.10', '无锡', '01', 2)",
              "insert into tblCustomer (fitemid, fnumber, fname, fgroupnumber) values (4, 'A-99', '丁公司', "
              "'01.01'), (5, '01.1.001', '戊公司', '01.1'), (6, '01.10.001', '己公司', '01.10')",
              "insert into tblSaleBill (finterid, fbillno, fdate, fcustomerid, fempid, fstatus) values "
              "(4, 'XS004', '2026-11-09', 4, 1, 1), (5, 'XS005', '2026-11-09', 5, 1, 1), "
              "(6, 'XS006', '2026-11-09', 6, 1, 1)",
              "insert into tblSaleBillEntry (finterid, fentryid, fitemid, fUnitid, fqty, fbaseqty, fprice, "
              "famount, famounttax) "
              "values (4, 1, 1, 1, 1, 1, 1, 1, 1), (5, 1, 1, 1, 2, 2, 1, 2, 2), (6, 1, 1, 1, 3, 3, 1, 3, 3)"})
            QVERIFY2(db.connection().execute(sql), sql);
        FlexGrid g;
        CustomerSaleDetail::setupGrid(g, 2);
        QVERIFY(CustomerSaleDetail::fill(db.connection(), g,
                                         " and a.fdate>='2026-11-01' and a.fdate<='2026-11-30' ", true));
        QStringList codes;
        for (int r = 1; r < g.rows(); ++r)
            codes << g.text(r, 2) + u' ' + g.text(r, 9);
        // Traced: 01.01 sums 10+5+4+1=20, 01.1 is 2, 01.10 is 3, so 01 is 20+2+3=25, and the total
        // is 25+1=26. The total row's column 2 is empty, which leaves " 26".
        QCOMPARE(codes,
                 (QStringList{"01.01.001 10", "01.01.001 5", "01.01.002 4", "A-99 1", "01.01(小计) 20",
                              "01.1.001 2", "01.1(小计) 2", "01.10.001 3", "01.10(小计) 3", "01(小计) 25",
                              "02.001 1", "02(小计) 1", " 26"})); // the total row: 合计 in column 1
    }

    // A drill-down names one customer and one item: codes that start with or hold them
    // (01.01.0011 beside 01.01.001, A011 beside A01) stay out; typed in the boxes they come in.
    void exactCodesLeavePrefixesOut_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("drill-down: exactly") << true << QStringList{"01.01.001 A01 10"};
        QTest::newRow("typed: prefixes too")
            << false << QStringList{"01.01.001 A01 10", "01.01.0011 A01 4", "01.01.0011 A011 7"};
    }
    void exactCodesLeavePrefixesOut()
    {
        QFETCH(bool, exact);
        QFETCH(QStringList, lines);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // Customer 2 becomes 01.01.0011, which starts with 01.01.001, and new item A011 holds A01.
        // A line of 7 of A011 is added to bill 2, which belongs to customer 2.
        for (const char *sql :
             {"update tblCustomer set fnumber='01.01.0011' where fitemid=2",
              "insert into icitem (fitemid, fnumber, fname, fUnitid, fUnitid1) values (4, 'A011', '垫圈', 1, "
              "1)",
              "insert into tblSaleBillEntry (finterid, fentryid, fitemid, fUnitid, fqty, fbaseqty, fprice, "
              "famount, famounttax) values (2, 9, 4, 1, 7, 7, 1, 7, 7)"})
            QVERIFY2(db.connection().execute(sql), sql);
        CustomerSaleCriteria c;
        c.startDate = QDate(2026, 11, 1);
        c.endDate = QDate(2026, 11, 30);
        // The from and to boxes are set equal for the item (0, 1) and the customer (2, 3), as a
        // drill-down does.
        c.codes = {"A01", "A01", "01.01.001", "01.01.001", "", ""};
        c.exactCodes = exact;
        FlexGrid g;
        CustomerSaleDetail::setupGrid(g, 0);
        QVERIFY(CustomerSaleDetail::fill(db.connection(), g, customerSaleCondition(c, true), false));
        QStringList got;
        // Stopping before the last row leaves out the total row.
        for (int r = 1; r < g.rows() - 1; ++r)
            got << g.text(r, 2) + u' ' + g.text(r, 5) + u' ' + g.text(r, 9);
        QCOMPARE(got, lines);
    }

    void withoutSubtotals()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        CustomerSaleDetail::setupGrid(g, 0);
        QVERIFY(CustomerSaleDetail::fill(db.connection(), g, " and a.fdate>='2026-11-01'", false));
        // Six rows: the heading, four lines and the total. None is a subtotal.
        QCOMPARE(g.rows(), 6);
        for (int r = 1; r < g.rows(); ++r)
            QVERIFY(!g.backColor(r, 1).isValid());
        QCOMPARE(g.text(5, 1), QStringLiteral("合计"));
        QCOMPARE(g.text(5, 9), QStringLiteral("20"));
        // The raw total amount is shown with two decimals.
        QCOMPARE(g.shownText(5, 11), QStringLiteral("99.44"));
    }

    void noRecordsHeadingOnly()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        CustomerSaleDetail::setupGrid(g, 3);
        // With a setup value of 3, the quantity column gets this format.
        QCOMPARE(g.colFormat(9), QStringLiteral("#,###0.###"));
        // No sample bill is dated in 2030 or later, so only the heading row remains.
        QVERIFY(CustomerSaleDetail::fill(db.connection(), g, " and a.fdate>='2030-01-01'", true));
        QCOMPARE(g.rows(), 1);
    }

    void procedureErrorsComeBack()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        CustomerSaleDetail::setupGrid(g, 0);
        // The condition is 501 spaces long. The error must mention 501, and the grid must keep
        // only its heading row.
        const DbStatus st = CustomerSaleDetail::fill(db.connection(), g, QString(501, u' '), true);
        QVERIFY(!st);
        QVERIFY(st.error().description().contains("501"));
        QCOMPARE(g.rows(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_CustomerSaleDetail)
#include "tst_customersaledetail.moc"
