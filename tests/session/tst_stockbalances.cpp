// The month-end stock balances on the sample book (tests/support/fixtures/sample.sql):
// what a refresh makes, what the triggers mark stale, and that every stock
// figure starts from a month end only while it counts. Figures worked out by
// hand: at the end of November item 1 holds 100 in warehouse 1 (100 opening +
// 50 received - 30 sold - 20 transferred) and 20 in warehouse 2; item 3 holds
// 205 of batch P1 (200 + 5 found) and 100 of P2; item 2 nothing until December.
#include "controls/calendardate.h"
#include "fixturedb.h"
#include "session/monthendbalances.h"
#include "session/procedurecatalog.h"
#include "session/schema.h"
#include "verifyok.h"

#include <QDate>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

const QStringList novemberEnd{"2026-11-30|1|1|1||100|100", "2026-11-30|1|2|2||20|20",
                              "2026-11-30|3|1|1|P1|205|1025", "2026-11-30|3|1|1|P2|100|600"};

const char balancesSql[] = "select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount "
                           "from t_GS_stockBalance order by fdate, fitemid, fstockid, fbatchno";

const char everyBalanceSql[] =
    "select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount "
    "from t_GS_stockBalance order by fdate, fitemid, fstockid, fstockplaceid, fbatchno";

// Stock per item now, as the stock reports see it.
QString stockOf(FixtureDb &db, int item)
{
    return db.scalar(QStringLiteral("select sum(fqty) from vStockNow where fitemid = %1").arg(item));
}

} // namespace

class tst_StockBalances : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FixtureDb> m_db;

    QString mark() { return m_db->scalar(QStringLiteral("select fdate from t_GS_stockBalanceDirty")); }

    // The first row's value of one column of a catalogued procedure.
    QString procedureValue(const QString &procedure, const QVariantList &values, const QString &column)
    {
        auto rs = callCatalogued(m_db->connection(), procedure, values);
        if (!rs)
            return rs.error().description();
        const int c = rs->indexOf(column);
        return c >= 0 && rs->next() ? rs->text(c) : QStringLiteral("<no row>");
    }

    // Every month end made again from the books' beginning, as a book without any makes them.
    QStringList madeFromTheBeginning()
    {
        for (const char *sql :
             {"delete from t_GS_stockBalance", "update t_GS_stockBalanceDirty set fdate = '-infinity'",
              "insert into t_GS_stockBalanceChange (fdate) values ('-infinity')"})
            if (!m_db->connection().execute(QString::fromLatin1(sql)))
                return {QStringLiteral("failed: ") + QLatin1String(sql)};
        if (!refreshStockBalances(m_db->connection()))
            return {QStringLiteral("the refresh failed")};
        return m_db->rows(QString::fromLatin1(everyBalanceSql));
    }

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }
    void init()
    {
        m_db = std::make_unique<FixtureDb>(QStringLiteral("sample"));
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }

    void refreshMakesTheMonthEndsBeforeTheLatestBill()
    {
        QCOMPARE(mark(), QStringLiteral("-infinity"));
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QCOMPARE(m_db->rows(QString::fromLatin1(balancesSql)), novemberEnd);
        QCOMPARE(mark(), QStringLiteral("9999-12-31"));
        // A bill in January makes December's month end on the next refresh, from November's.
        TALLOW_VERIFY_OK(
            m_db->connection().execute(QStringLiteral("insert into tblStockBill (finterid, fbillno, fdate, "
                                                      "ftrantype) values (20, 'QT020', '2027-01-05', 7)")));
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QCOMPARE(m_db->scalar(QStringLiteral(
                     "select count(*) from t_GS_stockBalance where fdate = '2026-12-31' and fitemid = 2")),
                 QStringLiteral("1"));
        QCOMPARE(m_db->scalar(QStringLiteral("select count(distinct fdate) from t_GS_stockBalance")),
                 QStringLiteral("2"));
        // A bill dated years ahead by mistake makes no month ends for the empty months between,
        // and a later refresh has nothing to make.
        TALLOW_VERIFY_OK(
            m_db->connection().execute(QStringLiteral("insert into tblStockBill (finterid, fbillno, fdate, "
                                                      "ftrantype) values (21, 'QT021', '2062-06-15', 7)")));
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QCOMPARE(m_db->rows(QStringLiteral("select distinct fdate from t_GS_stockBalance order by fdate")),
                 (QStringList{"2026-11-30", "2026-12-31", "2027-01-31"}));
        QCOMPARE(stockOf(*m_db, 1), QStringLiteral("118"));
        TALLOW_VERIFY_OK(m_db->connection().execute(
            QStringLiteral("update t_GS_stockBalanceDirty set fdate = '9999-12-30'")));
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QCOMPARE(mark(), QStringLiteral("9999-12-30")); // current: not written again
    }

    void changesMarkTheBalancesStale_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("stock");
        QTest::newRow("a receipt in November") << QStringList{"insert into tblStockBill (finterid, fbillno, "
                                                              "fdate, ftrantype) values (20, 'QT020', "
                                                              "'2026-11-15', 7)",
                                                              "insert into tblStockBillEntry (finterid, "
                                                              "fentryid, fitemid, fstockid, fstockplaceid, "
                                                              "fbatchno, fUnitid, fqty, fbaseqty, fprice, "
                                                              "famount) values (20, 1, 2, 2, 2, '', 1, 3, "
                                                              "3, 10, 30)"}
                                               << "2026-11-15" << 2 << "10";
        QTest::newRow("a line's quantity changed")
            << QStringList{"update tblStockBillEntry set fbaseqty = 40, famount = 40 where finterid = 2"}
            << "2026-11-10" << 1 << "108";
        QTest::newRow("a bill moved to December")
            << QStringList{"update tblStockBill set fdate = '2026-12-01' where finterid = 4"} << "2026-11-25"
            << 3 << "255";
        QTest::newRow("an audit moves no stock")
            << QStringList{"update tblStockBill set fstatus = 1 where finterid = 3"} << "9999-12-31" << 1
            << "118";
        QTest::newRow("a bill deleted") << QStringList{"delete from tblStockBillEntry where finterid = 2",
                                                       "delete from tblStockBill where finterid = 2"}
                                        << "2026-11-10" << 1 << "148";
        QTest::newRow("the opening stock changed")
            << QStringList{"update tblInitStock set fqty = 110 where fitemid = 1"} << "-infinity" << 1
            << "128";
        // A month end counts only before the mark: a bill on its own last day makes it stale.
        const auto receiptOn = [](const char *date) {
            return QStringList{
                QStringLiteral("insert into tblStockBill (finterid, fbillno, fdate, ftrantype) "
                               "values (20, 'QT020', '%1', 7)")
                    .arg(QLatin1String(date)),
                "insert into tblStockBillEntry (finterid, fentryid, fitemid, fstockid, "
                "fstockplaceid, fbatchno, fUnitid, fqty, fbaseqty, fprice, famount) values (20, 1, "
                "2, 2, 2, '', 1, 3, 3, 10, 30)"};
        };
        QTest::newRow("a receipt on the month's last day")
            << receiptOn("2026-11-30") << "2026-11-30" << 2 << "10";
        // Every saved bill counts, a year typed short (0025) too.
        QTest::newRow("a receipt dated in the year 25")
            << receiptOn("0025-03-01") << "0025-03-01" << 2 << "10";
        QTest::newRow("a receipt on the next month's first day")
            << receiptOn("2026-12-01") << "2026-12-01" << 2 << "10";
        // Warehouse 2 held item 1 only by the transfer: with it gone the pair has no month-end row
        // at all, not even one of nothing.
        QTest::newRow("the transfer deleted")
            << QStringList{"delete from tblStockBillEntry where finterid = 3",
                           "delete from tblStockBill where finterid = 3"}
            << "2026-11-20" << 1 << "118";
        // Item 1 leaves warehouse 2, by a line that stays after two that came and went: the pair
        // keeps its row of nothing.
        const auto line = [](int bill, int type, const char *date, int qty) {
            return QStringList{
                QStringLiteral("insert into tblStockBill (finterid, fbillno, fdate, ftrantype) "
                               "values (%1, 'QT%1', '%2', %3)")
                    .arg(bill)
                    .arg(QLatin1String(date))
                    .arg(type),
                QStringLiteral("insert into tblStockBillEntry (finterid, fentryid, fitemid, fstockid, "
                               "fstockplaceid, fbatchno, fUnitid, fqty, fbaseqty, fprice, famount) "
                               "values (%1, 1, 1, 2, 2, '', 1, %2, %2, 1, %2)")
                    .arg(bill)
                    .arg(qty)};
        };
        QTest::newRow("a warehouse emptied")
            << line(20, 8, "2026-11-28", 20) + line(21, 7, "2026-11-29", 5) + line(22, 8, "2026-11-29", 5) +
                   QStringList{"delete from tblStockBillEntry where finterid in (21, 22)",
                               "delete from tblStockBill where finterid in (21, 22)"}
            << "2026-11-28" << 1 << "98";
        // January has no bill and no month end until this one.
        QTest::newRow("a receipt in a month without bills")
            << receiptOn("2027-01-05") << "2027-01-05" << 2 << "10";
        QTest::newRow("the only bill of February moved to March")
            << QStringList{"update tblStockBill set fdate = '2027-03-01' where finterid = 30"} << "2027-02-10"
            << 1 << "118";
        // REPLACE deletes the row it replaces without a delete trigger; TRUNCATE fires none of the others.
        QTest::newRow("sqlite: a bill moved to December by REPLACE")
            << QStringList{"insert or replace into tblStockBill (finterid, fbillno, fdate, ftrantype, "
                           "fstatus) "
                           "values (4, 'PY001', '2026-12-01', 6, 1)"}
            << "2026-11-25" << 3 << "255";
        QTest::newRow("sqlite: a line replaced")
            << QStringList{"insert or replace into tblStockBillEntry (finterid, fentryid, fitemid, fstockid, "
                           "fstockplaceid, fbatchno, fUnitid, fqty, fbaseqty, fprice, famount) values (2, 1, "
                           "1, 1, "
                           "1, '', 1, 40, 40, 1, 40)"}
            << "2026-11-10" << 1 << "108";
        QTest::newRow("sqlite: a line replaced by another item's")
            << QStringList{"insert or replace into tblStockBillEntry (finterid, fentryid, fitemid, fstockid, "
                           "fstockplaceid, fbatchno, fUnitid, fqty, fbaseqty, fprice, famount) values (2, 1, "
                           "3, 1, "
                           "1, 'P1', 1, 5, 5, 5, 25)"}
            << "2026-11-10" << 1 << "148";
        QTest::newRow("sqlite: a bill number taken over by UPDATE OR REPLACE")
            << QStringList{"update or replace tblStockBill set fbillno = 'XOUT001' where finterid = 7"}
            << "2026-11-10" << 1 << "148";
        QTest::newRow("server: the lines truncated")
            << QStringList{"truncate tblStockBillEntry"} << "-infinity" << 1 << "100";
    }
    void changesMarkTheBalancesStale()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, mark);
        QFETCH(int, item);
        QFETCH(QString, stock);
        const bool server = m_db->connection().dialect().backend() == Backend::PostgreSql;
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(server ? "sqlite:" : "server:"))
            QSKIP("the other backend's kind of change");
        // Bills without lines in February and April: month ends for December and February follow
        // November's, and a November change carries into them.
        for (const char *sql : {"insert into tblStockBill (finterid, fbillno, fdate, ftrantype) "
                                "values (30, 'QT030', '2027-02-10', 7)",
                                "insert into tblStockBill (finterid, fbillno, fdate, ftrantype) "
                                "values (31, 'QT031', '2027-04-10', 7)"})
            TALLOW_VERIFY_OK(m_db->connection().execute(QString::fromLatin1(sql)));
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        for (const QString &sql : change)
            TALLOW_VERIFY_OK(m_db->connection().execute(sql));
        QCOMPARE(this->mark(), mark);
        QCOMPARE(stockOf(*m_db, item), stock); // from an earlier month end, or from the beginning
        // The oracle: every movement since the books began, no month end at all.
        QCOMPARE(
            m_db->scalar(
                QStringLiteral("select sum(fdir * fbaseqty) from vStockFlow where fitemid = %1").arg(item)),
            stock);
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QVERIFY2(this->mark() > QLatin1String("2026-11-30"),
                 qPrintable(this->mark())); // November's counts again
        QCOMPARE(stockOf(*m_db, item), stock);
        // The rebuilt November month end is what the movements up to it add up to (its balances of
        // something; the rows of nothing are held to a full rebuild below).
        QCOMPARE(m_db->rows("select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount from "
                            "t_GS_stockBalance where fdate = '2026-11-30' and (fqty <> 0 or famount <> 0) "
                            "order by fdate, fitemid, fstockid, fbatchno"),
                 m_db->rows(QStringLiteral(
                     "select '2026-11-30', fitemid, fstockid, fstockplaceid, fbatchno, sum(fdir * fbaseqty), "
                     "sum(fdir * famount) from vStockFlow where fdate <= '2026-11-30' "
                     "group by fitemid, fstockid, fstockplaceid, fbatchno "
                     "having sum(fdir * fbaseqty) <> 0 or sum(fdir * famount) <> 0 order by 2, 3, 5")));
        // The refresh made again only what the change touched; every month end is what making
        // them all from the beginning makes.
        const QStringList refreshed = m_db->rows(QString::fromLatin1(everyBalanceSql));
        QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from t_GS_stockBalanceChange")),
                 QStringLiteral("0"));
        QCOMPARE(refreshed, madeFromTheBeginning());
    }

    // A date no report could place (in any period or month) is refused when the bill is saved, with a
    // message, rather than dropped by the reports later; on the server the date type refuses it.
    void anUnplaceableDateIsRefused_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("short") << "26-3-1";
        QTest::newRow("no such day") << "2026-02-30";
        QTest::newRow("month 13") << "2026-13-01";
        QTest::newRow("empty") << "";
        QTest::newRow("a digit too many") << "2026-03-031";
        QTest::newRow("a letter after it") << "2026-03-03x";
        QTest::newRow("a time after it") << "2026-03-03 23:59";
    }
    void anUnplaceableDateIsRefused()
    {
        QFETCH(QString, date);
        auto saved = m_db->connection().execute(
            QStringLiteral(
                "insert into tblStockBill (finterid, fbillno, fdate, ftrantype) values (20, 'QT020', ?, 7)"),
            {date});
        const bool server = m_db->connection().dialect().backend() == Backend::PostgreSql;
        if (server && saved) {
            // The server's date type reads a few such texts as a day ("2026-03-031" as 2026-03-31, a time
            // after the date as that day): what it keeps is a calendar date all the same.
            QVERIFY(isCalendarDate(m_db->scalar("select fdate from tblStockBill where finterid = 20")));
            return;
        }
        QVERIFY(!saved);
        if (m_db->connection().dialect().backend() == Backend::Sqlite)
            QVERIFY2(saved.error().description().contains(QStringLiteral("yyyy-MM-dd")),
                     qPrintable(saved.error().description()));
        QCOMPARE(m_db->scalar("select count(*) from tblStockBill where finterid = 20"), QStringLiteral("0"));
        QVERIFY(!m_db->connection().execute(
            QStringLiteral("update tblMoneyBill set fdate = ? where finterid = 1"), {date}));
        // Every other dated table likewise.
        for (const QString &sql : {
                 QStringLiteral("insert into tblSaleBill (finterid, fbillno, fdate, fcustomerid) values (90, "
                                "'XS090', ?, 1)"),
                 QStringLiteral("update tblSaleBill set fdate = ?"),
                 QStringLiteral(
                     "insert into tblInitMoney (fcusttype, fcustid, fdate, famount) values (1, 1, ?, 5)"),
                 QStringLiteral("insert into tblPeriod (fyear, fperiod, fstartdate, fenddate) values (2031, "
                                "1, ?, '2031-01-31')"),
                 QStringLiteral("update tblPeriod set fenddate = ?"),
             }) {
            const auto st = m_db->connection().execute(sql, {date});
            QVERIFY2(!st, qPrintable(sql));
        }
        if (!date.isEmpty())
            QVERIFY(!m_db->connection().execute(
                QStringLiteral("insert into tblBatch (fitemid, fbatchno, fproddate) "
                               "select min(fitemid), 'B-DATE', ? from icitem"),
                {date}));
    }

    // A report never waits for a clerk's open transaction: the refresh leaves the month ends for a
    // later report and the figure is read from the last month end that counts plus the bills after it.
    void aReportNeverWaitsForAnOpenWriter()
    {
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        TALLOW_VERIFY_OK(m_db->connection().execute(QStringLiteral(
            "update tblStockBillEntry set fbaseqty = 40, famount = 40 where finterid = 2"))); // marks
                                                                                              // November
        auto writer = Connection::open(m_db->connectionString());
        TALLOW_VERIFY_OK(writer);
        TALLOW_VERIFY_OK(writer.value()->beginTransaction());
        TALLOW_VERIFY_OK(
            writer.value()->execute(QStringLiteral("insert into tblStockBill (finterid, fbillno, fdate, "
                                                   "ftrantype) values (20, 'QT020', '2026-11-15', 7)")));
        QElapsedTimer waited;
        waited.start();
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QCOMPARE(stockOf(*m_db, 1), QStringLiteral("108"));
        QVERIFY2(waited.elapsed() < 5000, qPrintable(QString::number(waited.elapsed())));
        TALLOW_VERIFY_OK(writer.value()->rollback());
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection())); // now it can
        QCOMPARE(mark(), QStringLiteral("9999-12-31"));
        QCOMPARE(stockOf(*m_db, 1), QStringLiteral("108"));
        QCOMPARE(m_db->rows(QString::fromLatin1(everyBalanceSql)), madeFromTheBeginning());
    }

    // A bill committed by another connection while a refresh makes the month ends: they are not
    // published (SQLite's data_version, the server's xmin see the commit), and the figures count it.
    void aCommitWhileTheMonthEndsAreMadeKeepsThemUnpublished()
    {
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        TALLOW_VERIFY_OK(m_db->connection().execute(QStringLiteral(
            "update tblStockBillEntry set fbaseqty = 40, famount = 40 where finterid = 2"))); // marks
                                                                                              // November
        auto writer = Connection::open(m_db->connectionString());
        TALLOW_VERIFY_OK(writer);
        bool committed = false;
        setBeforePublishing([&] {
            committed =
                writer.value()->execute(QStringLiteral("insert into tblStockBill (finterid, fbillno, fdate, "
                                                       "ftrantype) values (20, 'QT020', '2026-11-15', 7)")) &&
                writer.value()->execute(QStringLiteral(
                    "insert into tblStockBillEntry (finterid, fentryid, fitemid, fstockid, fstockplaceid, "
                    "fbatchno, fUnitid, fqty, fbaseqty, fprice, famount) values (20, 1, 1, 1, 1, '', 1, 5, "
                    "5, 1, 5)"));
        });
        const DbStatus refreshed = refreshStockBalances(m_db->connection());
        setBeforePublishing({});
        TALLOW_VERIFY_OK(refreshed);
        QVERIFY(committed);
        QVERIFY2(mark() != QStringLiteral("9999-12-31"), qPrintable(mark()));
        QCOMPARE(stockOf(*m_db, 1), QStringLiteral("113"));
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection())); // nothing in the way now
        QCOMPARE(mark(), QStringLiteral("9999-12-31"));
        QCOMPARE(stockOf(*m_db, 1), QStringLiteral("113"));
        // The changes recorded before and during the unpublished refresh were all added.
        QCOMPARE(m_db->rows(QString::fromLatin1(everyBalanceSql)), madeFromTheBeginning());
    }

    // A database made before the month ends, without their tables, triggers or
    // the views that read them, gets them from the next refresh, and every stock
    // figure is then right.
    void anOlderDatabaseGetsThem()
    {
        const bool server = m_db->connection().dialect().backend() == Backend::PostgreSql;
        const QStringList triggers =
            server
                ? QStringList{"trStockBillInsert on tblStockBill", "trStockEntryInsert on tblStockBillEntry",
                              "trInitStockChange on tblInitStock"}
                : QStringList{"trStockBillInsert", "trStockEntryInsert", "trInitStockInsert"};
        for (const QString &trigger : triggers)
            TALLOW_VERIFY_OK(m_db->connection().executeScript(QStringLiteral("drop trigger ") + trigger));
        TALLOW_VERIFY_OK(m_db->connection().executeScript(
            server ? QStringLiteral("drop table t_GS_stockBalance, t_GS_stockBalanceDirty cascade")
                   : QStringLiteral("drop view vGoodsSum; drop view vGNotice; drop view vGNotice1; "
                                    "drop view vStockNow; drop table t_GS_stockBalance; "
                                    "drop table t_GS_stockBalanceDirty")));
        // What a book made by an earlier release is: of version 0.
        TALLOW_VERIFY_OK(setSchemaVersion(m_db->connection(), 0));

        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QCOMPARE(schemaVersion(m_db->connection()).value(), currentSchemaVersion());
        QCOMPARE(m_db->rows(QString::fromLatin1(balancesSql)), novemberEnd);
        QCOMPARE(m_db->scalar(QStringLiteral("select fQty from vGNotice where fItemNumber = 'A01'")),
                 QStringLiteral("118"));
        // The triggers are back: a November bill marks the month end stale.
        TALLOW_VERIFY_OK(
            m_db->connection().execute(QStringLiteral("insert into tblStockBill (finterid, fbillno, fdate, "
                                                      "ftrantype) values (20, 'QT020', '2026-11-28', 7)")));
        QCOMPARE(mark(), QStringLiteral("2026-11-28"));
    }

    // A book keeps the views it was made with: one whose goods detail is the older
    // form, which joined every line of every year before taking the dates, gets
    // today's views from the next refresh, figures and all.
    void anOlderViewIsMadeAgain()
    {
        static const QRegularExpression detail(QStringLiteral("^create view vGoodsInOutDetail[^;]*;$"),
                                               QRegularExpression::MultilineOption);
        const QString today =
            detail.match(schemaResource(Backend::Sqlite, QStringLiteral("views"))).captured(0);
        QVERIFY(today.contains(QStringLiteral("as not materialized (")));
        TALLOW_VERIFY_OK(m_db->connection().executeScript(
            QStringLiteral("drop view vGoodsInOutDetail; ") +
            QString(today).replace(QStringLiteral("as not materialized ("), QStringLiteral("as ("))));
        // What a book made by an earlier release is: of version 0.
        TALLOW_VERIFY_OK(setSchemaVersion(m_db->connection(), 0));
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QCOMPARE(schemaVersion(m_db->connection()).value(), currentSchemaVersion());
        QCOMPARE(m_db->scalar(
                     QStringLiteral("select count(*) from vGoodsInOutDetail where fdate >= '2026-11-01'")),
                 m_db->scalar(
                     QStringLiteral("select count(*) + sum(case when h.ftrantype = 9 then 1 else 0 end) "
                                    "from tblStockBill h join tblStockBillEntry e on e.finterid = h.finterid "
                                    "where h.fdate >= '2026-11-01'")));
    }

    // Item 1 leaves warehouse 2 in November: its month end keeps one row of
    // nothing, and the day's summary by warehouse still lists it there.
    void anItemWithNothingLeftIsStillListed()
    {
        for (const char *sql :
             {"insert into tblStockBill (finterid, fbillno, fdate, ftrantype) values (20, "
              "'QT020', '2026-11-28', 8)",
              "insert into tblStockBillEntry (finterid, fentryid, fitemid, fstockid, "
              "fstockplaceid, fbatchno, fUnitid, fqty, fbaseqty, fprice, famount) values (20, 1, "
              "1, 2, 2, '', 1, 20, 20, 1, 20)"})
            TALLOW_VERIFY_OK(m_db->connection().execute(QString::fromLatin1(sql)));
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QCOMPARE(
            m_db->rows(QStringLiteral("select fstockplaceid, fbatchno, fqty, famount from t_GS_stockBalance "
                                      "where fitemid = 1 and fstockid = 2")),
            QStringList{"||0|0"});
        auto rs = callCatalogued(m_db->connection(), QStringLiteral("sp_GS_DailyInOutReport"),
                                 {QDate(2026, 12, 2), QStringLiteral(",1,2,7,"), QStringLiteral(",3,4,8,"), 1,
                                  0, QStringLiteral(" and b.fnumber = 'A01'")});
        TALLOW_VERIFY_OK(rs);
        QStringList listed;
        while (rs->next())
            listed << rs->text(QStringLiteral("fStockname")) + u'|' + rs->text(QStringLiteral("fqty1"));
        QCOMPARE(listed, (QStringList{"原料仓|100", "成品仓|0"}));
    }

    // Each stock figure of item 1 in December, held to its hand-worked value;
    // then November's month end is falsified by 1000: the figure follows while
    // the month end counts and is right again once a November change marks it stale.
    void stockFiguresStartFromTheMonthEnd_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("value");
        QTest::newRow("stock on hand") << "timeStock"
                                       << "100";
        QTest::newRow("stock levels") << "vGNotice"
                                      << "118";
        QTest::newRow("goods summary opening") << "vGoodsSum"
                                               << "100";
        QTest::newRow("period opening") << "sp_GS_sumInOutReport"
                                        << "120";
        QTest::newRow("day opening") << "sp_GS_DailyInOutReport"
                                     << "120";
    }
    void stockFiguresStartFromTheMonthEnd()
    {
        QFETCH(QString, what);
        QFETCH(QString, value);
        auto figure = [&]() -> QString {
            if (what == QLatin1String("timeStock"))
                return procedureValue(QStringLiteral("sp_GS_timeStock"),
                                      {QStringLiteral(" and fItemNumber = 'A01' and fStockNumber = '01'"), 0},
                                      QStringLiteral("fqty3"));
            if (what == QLatin1String("vGNotice"))
                return m_db->scalar(QStringLiteral("select fQty from vGNotice where fItemNumber = 'A01'"));
            if (what == QLatin1String("vGoodsSum"))
                return m_db->scalar(
                    QStringLiteral("select sum(fqty) from vGoodsSum where ftype = 1 and fperiod = 12 "
                                   "and fitemid = 1 and fstockid1 = 1"));
            return procedureValue(what,
                                  {QDate(2026, 12, 3), QStringLiteral(",1,2,7,"), QStringLiteral(",3,4,8,"),
                                   0, 0, QStringLiteral(" and b.fnumber = 'A01'")},
                                  QStringLiteral("fqty1"));
        };
        QCOMPARE(figure(), value);
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        QCOMPARE(figure(), value);
        TALLOW_VERIFY_OK(m_db->connection().execute(QStringLiteral(
            "update t_GS_stockBalance set fqty = fqty + 1000 where fitemid = 1 and fstockid = 1")));
        QCOMPARE(figure(), QString::number(value.toInt() + 1000));
        TALLOW_VERIFY_OK(
            m_db->connection().execute(QStringLiteral("insert into tblStockBill (finterid, fbillno, fdate, "
                                                      "ftrantype) values (20, 'QT020', '2026-11-28', 7)")));
        QCOMPARE(figure(), value);
    }
};

QTEST_GUILESS_MAIN(tst_StockBalances)
#include "tst_stockbalances.moc"
