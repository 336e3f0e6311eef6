#include "fixturedb.h"
#include "reports/money/moneyage.h"
#include "verifyok.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <map>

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

// A book's money documents, kept beside the database so that the test can age them itself.
struct Document
{
    int id = 0;
    int party = 0;
    int type = 1; // 1 invoice, 2 receipt or payment; 0 an opening amount (tblInitMoney)
    qint64 cents = 0;
    QDate date = {};
    int source = 0; // the delivery or receipt an invoice bills, or 0
};

using Buckets = QList<std::pair<int, int>>;

// The aging settled the plain way, over the whole history: every invoice in date order, settled oldest
// first by everything paid; what stays open is the youngest invoices that add up to the balance, or
// the youngest payments of a credit. One line per party with a balance: code|balance|bucket|bucket...
QStringList agedByHand(const QList<Document> &docs, const std::map<int, QDate> &sources,
                       const Buckets &buckets, const QDate &cutoff)
{
    struct Item
    {
        QDate date;
        int seq;
        qint64 cents;
    };
    std::map<int, std::pair<QList<Item>, QList<Item>>> byParty; // invoices, payments
    std::map<int, qint64> balance;
    for (const Document &d : docs) {
        if (d.date > cutoff)
            continue;
        const bool raises = d.type != 2;
        const bool invoice = raises == (d.cents >= 0);
        QDate date = d.date;
        if (d.type == 1 && d.cents >= 0 && d.source && sources.count(d.source))
            date = sources.at(d.source);
        auto &side = invoice ? byParty[d.party].first : byParty[d.party].second;
        side.append({date, d.type == 0 ? 0 : d.id, std::abs(d.cents)});
        balance[d.party] += raises ? d.cents : -d.cents;
    }
    QStringList out;
    for (const auto &[party, owed] : balance) {
        if (owed == 0)
            continue;
        QList<Item> items = owed > 0 ? byParty[party].first : byParty[party].second;
        std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
            return a.date != b.date ? a.date > b.date : a.seq > b.seq;
        });
        QList<qint64> sums(buckets.size(), 0);
        qint64 left = std::abs(owed);
        for (const Item &item : items) {
            const qint64 open = std::min(item.cents, left);
            left -= open;
            const qint64 age = item.date.daysTo(cutoff);
            for (qsizetype b = 0; b < buckets.size(); ++b)
                if ((b == 0 || age >= buckets[b].first) && age <= buckets[b].second)
                    sums[b] += owed > 0 ? open : -open;
        }
        QStringList cells{QStringLiteral("P%1").arg(party), QString::number(owed / 100.0, 'f', 2)};
        for (qint64 sum : sums)
            cells << QString::number(sum / 100.0, 'f', 2);
        out << cells.join(u'|');
    }
    return out;
}

// The same lines read from the report's grid.
QStringList agedByReport(const FlexGrid &g, int buckets, const QDate &cutoff)
{
    QStringList out;
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        if (g.text(r, 1) != cutoff.toString(Qt::ISODate))
            continue;
        QStringList cells{g.text(r, 2)};
        for (int c = 6; c <= 6 + buckets; ++c)
            cells << QString::number(g.number(r, c), 'f', 2);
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

    // The aging reads only the balance and the young documents; it must give what settling the whole
    // history gives, whatever the buckets, before and after back-dated changes. Three customers (or
    // suppliers) with three years of random invoices, receipts, red ink, refunds, opening amounts and
    // invoices that bill their delivery before or after their own date, aged at five cut-offs. A fourth
    // owes an older invoice and three aged exactly 180 days at the last cut-off, the oldest a window of
    // the usual buckets holds: one dated that day, one billing a delivery of that day, one dated the
    // day before for a delivery of that day.
    void agingSettlesTheWholeHistory_data()
    {
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<Buckets>("buckets");
        const Buckets standard{{0, 30}, {31, 60}, {61, 90}, {91, 180}};
        QTest::newRow("customers, the usual buckets") << false << standard;
        QTest::newRow("suppliers, the usual buckets") << true << standard;
        QTest::newRow("an open-ended oldest bucket") << false << Buckets{{0, 30}, {31, 365}, {366, 99999}};
        QTest::newRow("open-ended, listed before a younger one")
            << false << Buckets{{0, 30}, {181, 99999}, {31, 180}};
        QTest::newRow("open-ended, but the first bucket reaches into it")
            << false << Buckets{{0, 400}, {31, 365}, {366, 99999}};
        QTest::newRow("one bucket for everything") << false << Buckets{{0, 99999}};
        QTest::newRow("an oldest bucket that misses the oldest documents")
            << false << Buckets{{0, 30}, {31, 60}, {61, 500}};
        QTest::newRow("no buckets") << false << Buckets{};
    }
    void agingSettlesTheWholeHistory()
    {
        QFETCH(bool, supplier);
        QFETCH(Buckets, buckets);
        FixtureDb db;
        QVERIFY(db.ok());
        Connection &c = db.connection();
        const int partyType = supplier ? 2 : 1;
        QVERIFY(c.execute("delete from tblMoneyAgeSetup"));
        for (qsizetype b = 0; b < buckets.size(); ++b)
            QVERIFY(c.execute("insert into tblMoneyAgeSetup (noid, fday1, fday2) values (?, ?, ?)",
                              {int(b + 1), buckets[b].first, buckets[b].second}));
        for (int p = 1; p <= 4; ++p)
            QVERIFY(c.execute(QStringLiteral("insert into %1 (fitemid, fnumber, fname) values (?, ?, ?)")
                                  .arg(supplier ? "tblSupplier" : "tblCustomer"),
                              {p, QStringLiteral("P%1").arg(p), QStringLiteral("单位%1").arg(p)}));
        QRandomGenerator random(20261214);
        const QDate first(2024, 1, 1);
        auto someDay = [&](int days) { return first.addDays(random.bounded(days)); };
        std::map<int, QDate> sources;
        for (int id = 1; id <= 82; ++id) {
            // To 2027-03-31: some deliveries after every cut-off.
            sources[id] = id > 80 ? QDate(2026, 7, 4) : someDay(1186);
            QVERIFY(c.execute(supplier ? "insert into tblStockBill (finterid, fbillno, fdate, ftrantype, "
                                         "fstatus, fsupplierid) values (?, ?, ?, 1, 1, 1)"
                                       : "insert into tblSaleBill (finterid, fbillno, fdate, fcustomerid) "
                                         "values (?, ?, ?, 1)",
                              {id, QStringLiteral("S%1").arg(id), sources[id].toString(Qt::ISODate)}));
        }
        QList<Document> docs;
        auto insert = [&](const Document &d) {
            if (d.type == 0)
                return c.execute("insert into tblInitMoney (fcusttype, fcustid, fdate, famount) "
                                 "values (?, ?, ?, ?)",
                                 {partyType, d.party, d.date.toString(Qt::ISODate), d.cents / 100.0});
            return c.execute("insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, "
                             "famount, fsourceid) values (?, ?, ?, ?, ?, ?, ?, ?)",
                             {d.id, QStringLiteral("M%1").arg(d.id), d.date.toString(Qt::ISODate), partyType,
                              d.party, d.type, d.cents / 100.0,
                              d.source ? QVariant(d.source) : QVariant(QMetaType(QMetaType::Int))});
        };
        docs << Document{.id = 0, .party = 1, .type = 0, .cents = 250000, .date = QDate(2023, 12, 1)}
             << Document{.id = 0, .party = 3, .type = 0, .cents = -40000, .date = QDate(2023, 11, 20)};
        for (int id = 1; id <= 220; ++id) {
            Document d{
                .id = id, .party = 1 + int(random.bounded(3)), .type = random.bounded(100) < 55 ? 1 : 2};
            d.cents = 100 + random.bounded(500000);
            if (d.type == 2 && d.party == 3)
                d.cents *= 2; // the third ends in credit now and then
            if (random.bounded(100) < 8)
                d.cents = -d.cents / 3; // red ink or a refund
            d.date = someDay(1155);     // to 2027-02-28
            if (d.type == 1 && random.bounded(2))
                d.source = 1 + int(random.bounded(80));
            docs << d;
        }
        docs << Document{.id = 300, .party = 4, .type = 1, .cents = 100000, .date = QDate(2026, 1, 10)}
             << Document{.id = 301, .party = 4, .type = 1, .cents = 10000, .date = QDate(2026, 7, 4)}
             << Document{.id = 302,
                         .party = 4,
                         .type = 1,
                         .cents = 5000,
                         .date = QDate(2026, 7, 4),
                         .source = 81}
             << Document{
                    .id = 303, .party = 4, .type = 1, .cents = 3000, .date = QDate(2026, 7, 3), .source = 82};
        for (const Document &d : docs)
            QVERIFY(insert(d));

        const QList<QDate> cutoffs{QDate(2024, 2, 29), QDate(2024, 8, 15), QDate(2025, 6, 30),
                                   QDate(2026, 1, 31), QDate(2026, 12, 31)};
        const MoneyAge::Kind &kind = supplier ? MoneyAge::suppliers() : MoneyAge::customers();
        auto compare = [&](const char *when) {
            for (const QDate &cutoff : cutoffs) {
                FlexGrid g;
                TALLOW_VERIFY_OK(MoneyAge::fill(c, g, kind, cutoff, QString()));
                const QStringList expected = agedByHand(docs, sources, buckets, cutoff);
                QVERIFY2(!expected.isEmpty(), when);
                const QStringList got = agedByReport(g, int(buckets.size()), cutoff);
                if (got != expected)
                    qWarning().noquote() << when << cutoff << "\nreport:\n"
                                         << got.join(u'\n') << "\nby hand:\n"
                                         << expected.join(u'\n');
                QCOMPARE(got, expected);
            }
        };
        compare("as written");
        // Back-dated changes after the month ends were made: an old invoice grows, an old receipt goes,
        // a receipt is written into 2024, and a delivery moves into the last days before a cut-off.
        QVERIFY(c.execute("update tblMoneyBill set famount = famount + 1234.56 where finterid = 3"));
        std::find_if(docs.begin(), docs.end(), [](const Document &d) { return d.id == 3; })->cents += 123456;
        const auto receipt = std::find_if(docs.begin(), docs.end(), [](const Document &d) {
            return d.type == 2 && d.cents > 0 && d.date.year() == 2024;
        });
        QVERIFY(receipt != docs.end());
        QVERIFY(c.execute("delete from tblMoneyBill where finterid = ?", {receipt->id}));
        docs.erase(receipt);
        docs << Document{.id = 500, .party = 2, .type = 2, .cents = 777700, .date = QDate(2024, 3, 3)};
        QVERIFY(insert(docs.last()));
        const auto billed =
            std::find_if(docs.begin(), docs.end(), [](const Document &d) { return d.source; });
        sources[billed->source] = QDate(2026, 12, 20);
        QVERIFY(c.execute(QStringLiteral("update %1 set fdate = '2026-12-20' where finterid = ?")
                              .arg(supplier ? "tblStockBill" : "tblSaleBill"),
                          {billed->source}));
        compare("after back-dated changes");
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
