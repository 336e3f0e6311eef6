#include "fixturedb.h"
#include "reports/money/moneyage.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {
QStringList shown(const FlexGrid &g, int from)
{
    QStringList out;
    for (int r = from; r < g.rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < g.cols(); ++c)
            cells << g.shownText(r, c);
        out << cells.join(u'|');
    }
    return out;
}
} // namespace

class tst_MoneyAge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void bucketsTotalsAndPercentages()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        QVERIFY(MoneyAge::fill(db.connection(), g, MoneyAge::customers(), QDate(2026, 11, 30), QString()));
        QCOMPARE(g.fixedRows(), 2);
        QCOMPARE(g.rowTexts(1).mid(7),
                 (QStringList{"0-30天", "31-60天", "61-90天", "91-180天", "180天以上"}));
        QCOMPARE(g.text(0, 7), QStringLiteral("距发货日期"));
        QCOMPARE(g.text(0, 11), QStringLiteral("距发货日期"));
        QVERIFY(g.mergeRow(0) && g.mergeCol(3) && !g.mergeCol(7));
        QCOMPARE(shown(g, 2),
                 (QStringList{"2026-11-30|01.01.001|甲公司|30|10,000|279.1|79.1|200|||",
                              "2026-11-30|01.01.002|乙公司|45|5,000|9.04|9.04||||",
                              "合计|||||288.14|88.14|200|||", "占百分比(%)||||||30.59|69.41|||"}));
        QCOMPARE(g.backColor(5, 3), GridColor(251, 233, 138));
        QVERIFY(g.rowBorder(2) && g.rowBorder(2)->top); // every data row has its top line, the first too
        QCOMPARE(g.backColor(2, 3), GridColor(255, 255, 218));
    }

    // An overpayment is a credit aged by its own date: invoice 100 on 06-10, receipt 150 on 06-20,
    // cut-off 06-25 leaves −50 in 0-30天, nothing in the oldest column, and the buckets add up to −50.
    void creditAgedByItsDate_data()
    {
        QTest::addColumn<bool>("supplier");
        QTest::newRow("customer") << false;
        QTest::newRow("supplier") << true;
    }
    void creditAgedByItsDate()
    {
        QFETCH(bool, supplier);
        FixtureDb db;
        QVERIFY(db.ok());
        const QString party = supplier ? "tblSupplier" : "tblCustomer";
        const int type = supplier ? 2 : 1;
        QVERIFY(db.connection().execute("insert into " + party +
                                        " (fitemid, fnumber, fname) values (1, 'P1', '丙公司')"));
        QVERIFY(db.connection().execute(
            "insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, famount) values "
            "(1, 'I1', '2026-06-10', ?, 1, 1, 100), (2, 'R1', '2026-06-20', ?, 1, 2, 150)",
            {type, type}));
        FlexGrid g;
        QVERIFY(MoneyAge::fill(db.connection(), g, supplier ? MoneyAge::suppliers() : MoneyAge::customers(),
                               QDate(2026, 6, 25), QString()));
        QCOMPARE(g.rowTexts(2).mid(6), (QStringList{"-50", "-50", "", "", "", ""}));
        QCOMPARE(g.rowTexts(3).mid(6), (QStringList{"-50", "-50", "", "", "", ""})); // the total
        QCOMPARE(g.text(4, 7), QStringLiteral("100"));                               // all of it 0-30天
    }

    // Amounts in no bucket never land in the oldest column: an invoice of 700 dated 03-25 for a delivery
    // on 04-05 is not yet due at 03-31 (-5 days: 0-30天); a red-ink invoice of -200 on 03-21 settles the
    // invoice of 1000 of 01-01 as a payment would, leaving 800 aged 89 days (61-90天). The % row adds to 100.
    void notYetDueAndRedInk_data()
    {
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<int>("fullBucket");
        QTest::newRow("not yet due") << "(1, 'I1', '2026-03-25', 1, 1, 1, 700, 7)"
                                     << QStringList{"700", "700", "", "", "", ""} << 7;
        QTest::newRow("red ink") << "(1, 'I1', '2026-01-01', 1, 1, 1, 1000, null), "
                                    "(2, 'I2', '2026-03-21', 1, 1, 1, -200, null)"
                                 << QStringList{"800", "", "", "800", "", ""} << 9;
        QTest::newRow("a refund is owed from its date")
            << "(1, 'I1', '2026-01-01', 1, 1, 1, 1000, null), (2, 'R1', '2026-01-05', 1, 1, 2, 1000, null), "
               "(3, 'R2', '2026-03-20', 1, 1, 2, -300, null)"
            << QStringList{"300", "300", "", "", "", ""} << 7;
    }
    void notYetDueAndRedInk()
    {
        QFETCH(QString, documents);
        QFETCH(QStringList, row);
        QFETCH(int, fullBucket);
        FixtureDb db;
        QVERIFY(db.ok());
        QVERIFY(db.connection().execute(
            "insert into tblCustomer (fitemid, fnumber, fname) values (1, 'P1', '丙')"));
        QVERIFY(db.connection().execute("insert into tblSaleBill (finterid, fbillno, fdate, fcustomerid) "
                                        "values (7, 'XS7', '2026-04-05', 1)"));
        QVERIFY(
            db.connection().execute("insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, "
                                    "ftype, famount, fsourceid) values " +
                                    documents));
        FlexGrid g;
        QVERIFY(MoneyAge::fill(db.connection(), g, MoneyAge::customers(), QDate(2026, 3, 31), QString()));
        QCOMPARE(g.rowTexts(2).mid(6), row);
        QVERIFY(g.text(4, 1).startsWith(QStringLiteral("占百分比")));
        double percent = 0;
        for (int c = 7; c < g.cols(); ++c)
            percent += g.number(4, c);
        QCOMPARE(percent, 100.0);
        QCOMPARE(g.number(4, fullBucket), 100.0);
    }

    // An invoice ages from the delivery (or receipt) it bills: invoiced on 06-30 for goods delivered
    // on 05-01, it is 60 days old at 06-30 (31-60天); an invoice without a source bill ages from its own
    // date.
    void agedFromTheDelivery_data()
    {
        QTest::addColumn<bool>("supplier");
        QTest::newRow("customer, sales bill") << false;
        QTest::newRow("supplier, receipt bill") << true;
    }
    void agedFromTheDelivery()
    {
        QFETCH(bool, supplier);
        FixtureDb db;
        QVERIFY(db.ok());
        const int type = supplier ? 2 : 1;
        QVERIFY(db.connection().execute(
            supplier ? "insert into tblSupplier (fitemid, fnumber, fname) values (1, 'P1', '丙')"
                     : "insert into tblCustomer (fitemid, fnumber, fname) values (1, 'P1', '丙')"));
        QVERIFY(db.connection().execute(supplier
                                            ? "insert into tblStockBill (finterid, fbillno, fdate, "
                                              "ftrantype, fstatus) values (7, 'WIN7', '2026-05-01', 1, 1)"
                                            : "insert into tblSaleBill (finterid, fbillno, fdate, "
                                              "fcustomerid) values (7, 'XS7', '2026-05-01', 1)"));
        QVERIFY(db.connection().execute(
            "insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, famount, "
            "fsourceid) values "
            "(1, 'I1', '2026-06-30', ?, 1, 1, 100, 7), (2, 'I2', '2026-06-30', ?, 1, 1, 40, null)",
            {type, type}));
        FlexGrid g;
        QVERIFY(MoneyAge::fill(db.connection(), g, supplier ? MoneyAge::suppliers() : MoneyAge::customers(),
                               QDate(2026, 6, 30), QString()));
        QCOMPARE(g.rowTexts(2).mid(6), (QStringList{"140", "40", "100", "", "", ""}));
    }

    void supplierTwinAndAnEmptyBucketTable()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        QVERIFY(db.connection().execute("delete from tblMoneyAgeSetup"));
        FlexGrid g;
        QVERIFY(MoneyAge::fill(db.connection(), g, MoneyAge::suppliers(), QDate(2026, 11, 30), QString()));
        QCOMPARE(g.cols(), 8);
        QCOMPARE(g.text(0, 7), QStringLiteral("距收货日期"));
        QCOMPARE(g.text(1, 7), QStringLiteral("0天以上"));
        QCOMPARE(g.text(2, 7), QStringLiteral("600")); // everything beyond the (absent) buckets
        QCOMPARE(g.text(4, 1), QStringLiteral("占百分比"));
        QCOMPARE(g.text(4, 7), QStringLiteral("100"));
    }

    void nothingFoundKeepsTheTwoHeadingRows()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        QVERIFY(MoneyAge::fill(db.connection(), g, MoneyAge::customers(), QDate(2026, 11, 30),
                               MoneyAge::condition("ZZ", "")));
        QCOMPARE(g.rows(), 2);
        QCOMPARE(MoneyAge::condition("", "C1"),
                 QStringLiteral(" and ( fcustomeridnumber <= 'C1' or fcustomeridnumber like '%C1%') "));
    }
};

QTEST_GUILESS_MAIN(tst_MoneyAge)
#include "tst_moneyage.moc"
