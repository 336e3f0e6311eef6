// Every summary that drills down finds its detail's criteria in its own rows.
#include "fixturesession.h"
#include "reports/drilldown.h"
#include "reports/headlessreport.h"
#include "reports/reportregistry.h"
#include "verifyok.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

using Controls = QList<std::pair<QString, QString>>;
// Registers the list of control/value pairs as a metatype so QTest can hold it in a data column;
// QTest::addColumn<Controls> and QFETCH(Controls, ...) need it.
Q_DECLARE_METATYPE(Controls)

class tst_DrillDownTargets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    // Each row gives a summary report, its criteria as "name=value" strings, the detail report its
    // first data row must open, and control values the drill-down must carry.
    void firstRowOpensItsDetail_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<Controls>("expected");
        QTest::addColumn<QString>("setup"); // a statement run on the book first
        // A day in December, 2026-12-10, gives the whole month, 2026-12-01 to 2026-12-31, in
        // dtp1(0) and dtp1(1). The row's item code A01 goes into both ends of the code range,
        // txt(0) and txt(1).
        QTest::newRow("收发存汇总表")
            << "inOutSum" << QStringList{"DTPicker1=2026-12-10"} << "goodsInOutDetail"
            << Controls{{"dtp1(0)", "2026-12-01"},
                        {"dtp1(1)", "2026-12-31"},
                        {"txt(0)", "A01"},
                        {"txt(1)", "A01"}}
            << QString();
        QTest::newRow("收发存日报表") << "inOutDaily" << QStringList{"DTPicker1=2026-12-10"}
                                      << "goodsInOutDetail" << Controls{{"txt(0)", "A01"}} << QString();
        // Year and month given as four boxes, 2026/11 to 2026/11, come out as the dates 2026-11-01
        // and 2026-11-30.
        QTest::newRow("存货收发汇总表")
            << "goodsInOutSum" << QStringList{"txt(0)=2026", "txt(1)=11", "txt(2)=2026", "txt(3)=11"}
            << "goodsInOutDetail"
            << Controls{{"dtp1(0)", "2026-11-01"},
                        {"dtp1(1)", "2026-11-30"},
                        {"txt(0)", "A01"},
                        {"txt(2)", "01"}}
            << QString();
        QTest::newRow("客户销售情况汇总表")
            << "customerSaleSum" << QStringList{"DTPicker1=2026-11-01", "DTPicker2=2026-12-31"}
            << "customerSaleDetail"
            << Controls{{"txt(2)", "01.01.001"}, {"txt(0)", "A01"}, {"DTPicker1", "2026-11-01"}} << QString();
        // A cutoff of 2026-12-15 becomes a statement from the first of that month, 2026-12-01, to
        // the cutoff itself.
        QTest::newRow("应收款明细表")
            << "custMoneyInfo" << QStringList{"DTPicker1=2026-12-15"} << "customerSaleDetail"
            << Controls{{"DTPicker1", "2026-12-01"}, {"DTPicker2", "2026-12-15"}, {"txt(2)", "01.01.001"}}
            << QString();
        // The aging opens the statement with the row's customer code as both ends of Te(0)..Te(1)
        // and the same cutoff.
        QTest::newRow("应收款账龄分析表")
            << "moneyAge" << QStringList{"DTPicker1=2026-12-15"} << "custMoneyInfo"
            << Controls{{"Te(0)", "01.01.001"}, {"Te(1)", "01.01.001"}, {"DTPicker1", "2026-12-15"}}
            << QString();
        // Shared by the three gross profit rows; each adds the one Option box that picks its
        // grouping.
        const QStringList november{"dtp(0)=2026-11-01", "dtp(1)=2026-11-30"};
        QTest::newRow("销售毛利润统计表，按客户明细")
            << "goodsSaleGets" << november + QStringList{"Option1=1"} << "customerSaleDetail"
            << Controls{{"DTPicker1", "2026-11-01"},
                        {"DTPicker2", "2026-11-30"},
                        {"txt(2)", "01.01.001"},
                        {"txt(0)", "A01"}}
            << QString();
        QTest::newRow("销售毛利润统计表，按客户") // 丙公司 comes first, by name
            << "goodsSaleGets" << november + QStringList{"Option2=1"} << "customerSaleDetail"
            << Controls{{"DTPicker2", "2026-11-30"}, {"txt(3)", "02.001"}} << QString();
        QTest::newRow("销售毛利润统计表，按存货")
            << "goodsSaleGets" << november + QStringList{"Option3=1"} << "customerSaleDetail"
            << Controls{{"DTPicker1", "2026-11-01"}, {"txt(1)", "A01"}} << QString();
        // For the payables aging only the cutoff is checked, not the supplier's code.
        QTest::newRow("应付款账龄分析表")
            << "suppMoneyAge" << QStringList{"DTPicker1=2026-12-15"} << "suppMoneyInfo"
            << Controls{{"DTPicker1", "2026-12-15"}} << QString();
    }
    void firstRowOpensItsDetail()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, sets);
        // The report key is taken before the data row's other values; DrillDown works from this
        // key, not from the name.
        const ReportKey form = findReport(report)->key;
        QFETCH(QString, detail);
        QFETCH(Controls, expected);
        QFETCH(QString, setup);
        // Each data row builds its own book, so setup statements never reach another row.
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // Split on ';' with empty parts skipped, so an empty setup, as in every row here, runs
        // nothing.
        for (const QString &statement : setup.split(u';', Qt::SkipEmptyParts))
            TALLOW_VERIFY_OK(db.connection().execute(statement));
        const auto held = sessionOn(db);
        QVERIFY(held);
        Session &session = *held;
        auto headless = makeHeadlessReport(report);
        QVERIFY(headless);
        // The same parsed criteria go to the summary run and later to DrillDown::target, which
        // derives the detail's dates from them.
        const Criteria values = criteriaOf(sets);
        // std::nullopt means every value was accepted; anything else is a refusal.
        QCOMPARE(headless->setCriteria(values), std::nullopt);
        FlexGrid grid;
        const DbStatus ran = headless->run(session, grid);
        TALLOW_VERIFY_OK(ran);
        QVERIFY(DrillDown::hasDetail(form));
        auto target = withConnection(session.db, [&](Connection &c) {
            // fixedRows() is the index of the first row below the headings, so this is the first
            // data row.
            return DrillDown::target(c, form, grid, grid.fixedRows(), values);
        });
        // A failed lookup fails here; an empty value, checked next, would mean the row opens
        // nothing.
        TALLOW_VERIFY_OK(target);
        QVERIFY(target.value());
        QCOMPARE(reportDescriptor(target.value()->report).name, detail);
        // Every key names a control the detail declares: its dialog and its runner take it.
        QStringList declared;
        // A fresh headless detail report supplies the control names the detail declares.
        const auto detailRun = makeHeadlessReport(detail);
        for (const ControlDecl &c : detailRun->declarations())
            declared << c.name;
        for (const auto &[control, value] : target.value()->keys.entries())
            QVERIFY2(declared.contains(control), qPrintable(control + QStringLiteral(" is not declared")));
        // Each expected pair is looked up by its key, so the target may carry keys the row does
        // not list.
        for (const auto &pair : expected)
            QVERIFY2(target.value()->keys.value(pair.first) == pair.second,
                     qPrintable(pair.first + "=" + pair.second + " not among the controls"));

        // Heading and total rows open nothing (the goods summary has no total row).
        for (int row : {0, grid.rows() - 1}) {
            // Row 0 is always tried. The last row is tried only when the grid marks it as a
            // summary row, so a final data row is skipped.
            if (row > 0 && !grid.isSummaryRow(row))
                continue;
            // Empty criteria: a heading or total row must give no target whatever the criteria.
            auto none = withConnection(
                session.db, [&](Connection &c) { return DrillDown::target(c, form, grid, row, Criteria()); });
            // Success with an empty value, not an error, is the answer for such a row.
            QVERIFY(none && !none.value());
        }
    }

    // Every aging row opens a statement whose closing balance is the row's open balance, on a book
    // where invoices, receipts and payments of several periods make the balances up.
    void agingRowsOpenStatementsClosingOnTheirBalance_data()
    {
        QTest::addColumn<QString>("aging");
        QTest::newRow("应收款账龄分析表") << "moneyAge";
        QTest::newRow("应付款账龄分析表") << "suppMoneyAge";
    }
    void agingRowsOpenStatementsClosingOnTheirBalance()
    {
        QFETCH(QString, aging);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // A customer whose code starts with another's: the other's statement leaves it out.
        TALLOW_VERIFY_OK(db.connection().execute(
            "insert into tblCustomer (fitemid, fnumber, fname, fgroupnumber, fxyqx, fxyed, fempid) values "
            "(9, '01.01.0011', '丁公司', '01.01', 30, 0, 1)"));
        // A bill of 70 on 2026-11-20, before the cutoff, for the added customer 9, so it has an
        // amount in the book at the cutoff.
        TALLOW_VERIFY_OK(
            db.connection().execute("insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, "
                                    "ftype, famount) values (90, 'FP090', '2026-11-20', 1, 9, 1, 70)"));
        const auto held = sessionOn(db);
        QVERIFY(held);
        // A failing check inside returns from the lambda only; QTest records the failure but the
        // caller goes on.
        const auto rowsOf = [&](const QString &report, const Criteria &values, FlexGrid &grid) {
            auto headless = makeHeadlessReport(report);
            QCOMPARE(headless->setCriteria(values), std::nullopt);
            TALLOW_VERIFY_OK(headless->run(*held, grid));
        };
        Criteria values;
        values.set(QStringLiteral("DTPicker1"), QStringLiteral("2026-12-15"));
        FlexGrid ages;
        rowsOf(aging, values, ages);
        const ReportKey form = findReport(aging)->key;
        int opened = 0;
        // Every data row below the headings is opened, summary rows skipped.
        for (int row = ages.fixedRows(); row < ages.rows(); ++row) {
            if (ages.isSummaryRow(row))
                continue;
            auto target = withConnection(
                held->db, [&](Connection &c) { return DrillDown::target(c, form, ages, row, values); });
            TALLOW_VERIFY_OK(target);
            QVERIFY(target.value());
            FlexGrid statement;
            // The target's keys serve directly as the criteria of the detail run.
            rowsOf(reportDescriptor(target.value()->report).name, target.value()->keys, statement);
            // Exactly one row: with 01.01.0011 in the book, a statement for 01.01.001 that matched
            // on a code prefix would show two.
            QCOMPARE(statement.dataRowCount(), 1);
            // The statement's famount4 cell and the aging's f1 cell must read the same text.
            QCOMPARE(statement.text(statement.fixedRows(), statement.colOfKey(u"famount4")),
                     ages.text(row, ages.colOfKey(u"f1")));
            ++opened;
        }
        // Keeps the test from passing on an aging with no data rows.
        QVERIFY(opened > 0);
    }

    // A by-customer gross profit row sums the customers of one name: with two of that name it opens
    // neither, and says why.
    void aSharedCustomerNameOpensNothing()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // A second 丙公司 under another code, 02.002, so the name no longer picks one customer.
        TALLOW_VERIFY_OK(db.connection().execute(
            "insert into tblCustomer (fitemid, fnumber, fname, fgroupnumber, fxyqx, fxyed, fempid) values "
            "(4, '02.002', '丙公司', '02', 0, 0, 1)"));
        const auto held = sessionOn(db);
        QVERIFY(held);
        auto headless = makeHeadlessReport("goodsSaleGets");
        Criteria values;
        // Each "name=value" is split at its first '='.
        for (const char *set : {"dtp(0)=2026-11-01", "dtp(1)=2026-11-30", "Option2=1"})
            values.set(QString::fromUtf8(set).section(u'=', 0, 0), QString::fromUtf8(set).section(u'=', 1));
        QCOMPARE(headless->setCriteria(values), std::nullopt);
        FlexGrid grid;
        TALLOW_VERIFY_OK(headless->run(*held, grid));
        // The by-customer grid lists 丙公司 first, in column 1.
        QCOMPARE(grid.text(grid.fixedRows(), 1), QStringLiteral("丙公司"));
        auto target = withConnection(held->db, [&](Connection &c) {
            return DrillDown::target(c, ReportKey::GoodsSaleGets, grid, grid.fixedRows(), values);
        });
        // Unlike a heading row, which gives success with no target, a shared name is an error.
        QVERIFY(!target);
        QVERIFY2(target.error().description().contains(QStringLiteral("不止一个客户名为“丙公司”")),
                 qPrintable(target.error().description()));
    }
};

// QCoreApplication only: no widget is created.
QTEST_GUILESS_MAIN(tst_DrillDownTargets)
#include "tst_drilldowntargets.moc"
