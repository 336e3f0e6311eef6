// The month-end money balances on the sample book (tests/support/fixtures/sample.sql):
// what a refresh makes, what the triggers on the money tables mark stale, and
// that the statement of account starts from a month end only while it counts.
// Figures worked out by hand: customer 1 owes 1000 from 15 September (opening),
// 1400 at the end of October (invoice 400), 279.1 at the end of November
// (invoice 79.1, receipt 1200) and is invoiced 300 on 1 December; customer 2
// owes 9.04 from November; supplier 1 is owed 500 from October, 600 from November.
#include "fixturedb.h"
#include "session/monthendbalances.h"
#include "session/procedurecatalog.h"
#include "session/schema.h"
#include "verifyok.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

const QStringList monthEnds{"2026-09-30|1|1|1000",  "2026-10-31|1|1|1400", "2026-10-31|2|1|500",
                            "2026-11-30|1|1|279.1", "2026-11-30|1|2|9.04", "2026-11-30|2|1|600"};

const char balancesSql[] =
    "select fdate, fcusttype, fcustid, famount from t_GS_moneyBalance order by fdate, fcusttype, fcustid";

} // namespace

class tst_MoneyBalances : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FixtureDb> m_db;

    QString mark() { return m_db->scalar(QStringLiteral("select fdate from t_GS_moneyBalanceDirty")); }

    // Customer 1's line of the statement of account up to 15 December: opening
    // of the period (December), invoiced, received, closing.
    QString statement()
    {
        auto rs = callCatalogued(m_db->connection(), QStringLiteral("sp_GS_MoneyReport1"),
                                 {QDate(2026, 12, 15), QStringLiteral(" and b.fnumber = '01.01.001'")});
        if (!rs)
            return rs.error().description();
        if (!rs->next())
            return QStringLiteral("<no row>");
        QStringList figures;
        for (const char *field : {"famount1", "famount2", "famount3", "famount4"})
            figures << rs->text(QString::fromLatin1(field));
        return figures.join(u'|');
    }

    void execute(const QStringList &statements)
    {
        for (const QString &sql : statements)
            TALLOW_VERIFY_OK(m_db->connection().execute(sql));
    }

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }
    void init()
    {
        m_db = std::make_unique<FixtureDb>(QStringLiteral("sample"));
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }

    void refreshMakesTheMonthEndsBeforeTheLatestDocument()
    {
        QCOMPARE(mark(), QStringLiteral("-infinity"));
        QCOMPARE(statement(), QStringLiteral("279.1|300|0|579.1"));
        TALLOW_VERIFY_OK(refreshMoneyBalances(m_db->connection()));
        QCOMPARE(m_db->rows(QString::fromLatin1(balancesSql)), monthEnds);
        QCOMPARE(mark(), QStringLiteral("9999-12-31"));
        QCOMPARE(statement(), QStringLiteral("279.1|300|0|579.1"));
        // A receipt in January makes December's month end on the next refresh.
        execute({"insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, famount) "
                 "values (8, 'SK002', '2027-01-04', 1, 1, 2, 100)"});
        TALLOW_VERIFY_OK(refreshMoneyBalances(m_db->connection()));
        QCOMPARE(m_db->rows(QStringLiteral("select fcustid, famount from t_GS_moneyBalance "
                                           "where fdate = '2026-12-31' and fcusttype = 1 order by fcustid")),
                 (QStringList{"1|579.1", "2|9.04"}));
        // A document dated years ahead by mistake makes no month ends for the empty months between.
        execute({"insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, famount) "
                 "values (9, 'SK003', '2062-06-15', 1, 1, 2, 100)"});
        TALLOW_VERIFY_OK(refreshMoneyBalances(m_db->connection()));
        QCOMPARE(m_db->scalar(QStringLiteral("select count(distinct fdate) from t_GS_moneyBalance")),
                 QStringLiteral("5"));
        QCOMPARE(statement(), QStringLiteral("279.1|300|0|579.1"));
    }

    void changesMarkTheBalancesStale_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("statement");
        QTest::newRow("a receipt in October")
            << QStringList{"insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, "
                           "famount) values (8, 'SK002', '2026-10-05', 1, 1, 2, 100)"}
            << "2026-10-05"
            << "179.1|300|0|479.1";
        QTest::newRow("an amount changed")
            << QStringList{"update tblMoneyBill set famount = 500 where finterid = 1"} << "2026-10-20"
            << "379.1|300|0|679.1";
        QTest::newRow("a receipt moved into December")
            << QStringList{"update tblMoneyBill set fdate = '2026-12-02' where finterid = 3"} << "2026-11-10"
            << "1479.1|300|1200|579.1";
        QTest::newRow("an invoice turned into a receipt")
            << QStringList{"update tblMoneyBill set ftype = 2 where finterid = 2"} << "2026-11-02"
            << "120.9|300|0|420.9";
        QTest::newRow("a document deleted")
            << QStringList{"delete from tblMoneyBill where finterid = 1"} << "2026-10-20"
            << "-120.9|300|0|179.1";
        QTest::newRow("the opening amount changed")
            << QStringList{"update tblInitMoney set famount = 1100 where fcusttype = 1"} << "2026-09-15"
            << "379.1|300|0|679.1";
        QTest::newRow("a document after the month ends")
            << QStringList{"insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, "
                           "famount) values (8, 'SK002', '2026-12-05', 1, 1, 2, 100)"}
            << "2026-12-05"
            << "279.1|300|100|479.1";
        // A month end counts only before the mark: a document on its own last day makes it stale.
        QTest::newRow("an invoice on the month's last day")
            << QStringList{"insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, "
                           "famount) values (8, 'FP009', '2026-11-30', 1, 1, 1, 50)"}
            << "2026-11-30"
            << "329.1|300|0|629.1";
        QTest::newRow("an invoice on the next month's first day")
            << QStringList{"insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, "
                           "famount) values (8, 'FP009', '2026-12-01', 1, 1, 1, 50)"}
            << "2026-12-01"
            << "279.1|350|0|629.1";
        // REPLACE deletes the row it replaces without a delete trigger; TRUNCATE fires none of the others.
        QTest::newRow("sqlite: an invoice moved into December by REPLACE")
            << QStringList{"insert or replace into tblMoneyBill (finterid, fbillno, fdate, fcusttype, "
                           "fcustid, "
                           "ftype, famount) values (1, 'FP001', '2026-12-02', 1, 1, 1, 400)"}
            << "2026-10-20"
            << "-120.9|700|0|579.1";
        QTest::newRow("sqlite: a bill number taken over by UPDATE OR REPLACE")
            << QStringList{"update or replace tblMoneyBill set fbillno = 'FP001' where finterid = 5"}
            << "2026-10-20"
            << "-120.9|300|0|179.1";
        QTest::newRow("server: the documents truncated")
            << QStringList{"truncate tblMoneyBill"} << "-infinity"
            << "1000|0|0|1000";
    }
    void changesMarkTheBalancesStale()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, mark);
        QFETCH(QString, statement);
        const bool server = m_db->connection().dialect().backend() == Backend::PostgreSql;
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(server ? "sqlite:" : "server:"))
            QSKIP("the other backend's kind of change");
        TALLOW_VERIFY_OK(refreshMoneyBalances(m_db->connection()));
        execute(change);
        QCOMPARE(this->mark(), mark);
        QCOMPARE(this->statement(), statement); // from an earlier month end, or from the beginning
        TALLOW_VERIFY_OK(refreshMoneyBalances(m_db->connection()));
        QVERIFY2(this->mark() > QLatin1String("2026-11-30"),
                 qPrintable(this->mark())); // November's counts again
        QCOMPARE(this->statement(), statement);
        // The last rebuilt month end up to November's is what the documents up to it add up to
        // (a month without documents has none).
        const QString cut = m_db->scalar(
            QStringLiteral("select max(fdate) from t_GS_moneyBalance where fdate <= '2026-11-30'"));
        QCOMPARE(
            m_db->rows(QStringLiteral("select fcusttype, fcustid, famount from t_GS_moneyBalance "
                                      "where fdate = '%1' order by fcusttype, fcustid")
                           .arg(cut)),
            m_db->rows(
                QStringLiteral(
                    "select fcusttype, fcustid, sum(famount) from ("
                    " select fcusttype, fcustid, case when ftype = 1 then famount else -famount end as "
                    "famount"
                    " from tblMoneyBill where fdate <= '%1'"
                    " union all select fcusttype, fcustid, famount from tblInitMoney where fdate <= '%1') d"
                    " group by fcusttype, fcustid order by fcusttype, fcustid")
                    .arg(cut)));
    }

    // November's month end falsified by 1000: the statement follows while the
    // month end counts, and is right again once a November document marks it stale.
    void theStatementStartsFromTheMonthEnd()
    {
        TALLOW_VERIFY_OK(refreshMoneyBalances(m_db->connection()));
        execute({"update t_GS_moneyBalance set famount = famount + 1000 where fdate = '2026-11-30' and "
                 "fcusttype = 1 and fcustid = 1"});
        QCOMPARE(statement(), QStringLiteral("1279.1|300|0|1579.1"));
        execute({"insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, famount) "
                 "values (8, 'FP005', '2026-11-20', 1, 3, 1, 0)"});
        QCOMPARE(statement(), QStringLiteral("279.1|300|0|579.1"));
    }

    // A database made before the money month ends gets them, and their
    // triggers, from the next refresh.
    void anOlderDatabaseGetsThem()
    {
        const bool server = m_db->connection().dialect().backend() == Backend::PostgreSql;
        for (const char *trigger : {"trMoneyBillInsert", "trMoneyBillUpdate", "trMoneyBillDelete",
                                    "trInitMoneyInsert", "trInitMoneyUpdate", "trInitMoneyDelete"}) {
            const QString table = QLatin1String(trigger).contains(QLatin1String("Init"))
                                      ? QStringLiteral("tblInitMoney")
                                      : QStringLiteral("tblMoneyBill");
            TALLOW_VERIFY_OK(m_db->connection().executeScript(
                QStringLiteral("drop trigger %1%2")
                    .arg(QLatin1String(trigger), server ? " on " + table : QString())));
        }
        TALLOW_VERIFY_OK(m_db->connection().executeScript(
            server ? QStringLiteral("drop table t_GS_moneyBalance, t_GS_moneyBalanceDirty cascade")
                   : QStringLiteral("drop table t_GS_moneyBalance; drop table t_GS_moneyBalanceDirty")));
        // What a book made by an earlier release is: of version 0.
        TALLOW_VERIFY_OK(setSchemaVersion(m_db->connection(), 0));

        TALLOW_VERIFY_OK(refreshMoneyBalances(m_db->connection()));
        QCOMPARE(schemaVersion(m_db->connection()).value(), currentSchemaVersion());
        QCOMPARE(m_db->rows(QString::fromLatin1(balancesSql)), monthEnds);
        QCOMPARE(statement(), QStringLiteral("279.1|300|0|579.1"));
        execute({"insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, famount) "
                 "values (8, 'SK002', '2026-10-05', 1, 1, 2, 100)"});
        QCOMPARE(mark(), QStringLiteral("2026-10-05"));
    }
};

QTEST_GUILESS_MAIN(tst_MoneyBalances)
#include "tst_moneybalances.moc"
