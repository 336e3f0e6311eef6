// Books that cannot be written: every stock and money report gives the same cells as on the
// writable book, with month ends gone stale too. SQLite: a read-only file in a read-only folder
// (a read-only mount; root only). The server: a user with SELECT rights only, and a hot standby
// (TALLOW_PG_STANDBY, started by scripts/pgtest.sh) after changes on the primary.
#include "fixturedb.h"
#include "memorysettingsstore.h"
#include "reports/headlessreport.h"
#include "session/monthendbalances.h"
#include "verifyok.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace tallow;
using namespace tallow::test;

namespace {

// The seven reports each book is read with; cellsOf runs them in this order, so two books' lists
// line up report by report and row by row.
const QStringList reportNames{"timeStock",     "inOutSum",      "goodsInOutSum", "notice",
                              "custMoneyInfo", "suppMoneyInfo", "moneyAge"};

// Each report's cells with its criteria as a dialog opens, on the book the connection string names.
QStringList cellsOf(const QString &connectionString, QString *error)
{
    // The connection string goes where SessionSettings::load reads it (TallowStock, DBOperation,
    // DBConnectionString). A load that fails fills *error and returns an empty list.
    MemorySettingsStore store;
    store.setValue("TallowStock", "DBOperation", "DBConnectionString", connectionString);
    auto settings = SessionSettings::load(store);
    if (!settings) {
        *error = settings.error();
        return {};
    }
    Session session(std::move(*settings));
    QStringList out;
    for (const QString &name : reportNames) {
        // Every report gets DTPicker1 set to 2026-12-15, after the stale November month ends. The
        // result of set is discarded, so a report keeps running whether or not it took the date.
        auto report = makeHeadlessReport(name);
        (void)report->set(QStringLiteral("DTPicker1"), QStringLiteral("2026-12-15"));
        FlexGrid grid;
        // The first report that fails stops the loop and returns no cells. Its name goes in front
        // of the database's description, so the caller's check on error shows which report failed.
        if (DbStatus st = report->run(session, grid); !st) {
            *error = name + QStringLiteral(": ") + st.error().description();
            return {};
        }
        // Each row becomes "name|cell|cell…", so one list comparison covers every report's cells
        // and row count at once.
        for (int r = 0; r < grid.rows(); ++r)
            out << name + u'|' + grid.rowTexts(r).join(u'|');
    }
    return out;
}

// Changes after the month ends were made: a November receipt and a November invoice.
const QStringList lateChanges{
    "insert into tblStockBill (finterid, fbillno, fdate, ftrantype) values (20, 'QT020', '2026-11-15', 7)",
    "insert into tblStockBillEntry (finterid, fentryid, fitemid, fstockid, fstockplaceid, fbatchno, fUnitid, "
    "fqty, fbaseqty, fprice, famount) values (20, 1, 2, 2, 2, '', 1, 3, 3, 10, 30)",
    "insert into tblMoneyBill (finterid, fbillno, fdate, fcusttype, fcustid, ftype, famount) values "
    "(8, 'FP009', '2026-11-20', 1, 2, 1, 50)"};

} // namespace

// Each test makes the stale book through staleBook and reads it on a connection that cannot write.
// It then compares those cells with the cells from the writable FixtureDb connection.
class tst_ReadOnlyBooks : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureDb> m_db;

    // The sample book with its month ends made, then changed: they are stale.
    void staleBook()
    {
        // Month ends are made first and lateChanges are added after them. The stock mark then sits
        // at 2026-11-15, the earlier of the two changed dates. startsWith accepts whatever a
        // backend writes after the date.
        m_db = std::make_unique<FixtureDb>(QStringLiteral("sample"));
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        TALLOW_VERIFY_OK(refreshStockBalances(m_db->connection()));
        TALLOW_VERIFY_OK(refreshMoneyBalances(m_db->connection()));
        for (const QString &sql : lateChanges)
            TALLOW_VERIFY_OK(m_db->connection().execute(sql));
        QVERIFY(m_db->scalar("select fdate from t_GS_stockBalanceDirty").startsWith("2026-11-15"));
    }
    // Reads m_db, so it is valid only after staleBook. Each test calls staleBook before asking.
    bool server() const { return m_db->connection().dialect().backend() == Backend::PostgreSql; }

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void readOnlyFileInAReadOnlyFolder()
    {
        // staleBook runs before the backend check because server() needs m_db.
        staleBook();
        if (server())
            QSKIP("the embedded database's case");
        QTemporaryDir dir;
        const QString disk = dir.filePath("disk");
        QVERIFY(QDir().mkpath(disk));
        // Mounting a tmpfs needs root; any non-zero exit status skips the test.
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=8m", "tmpfs", disk}) != 0)
            QSKIP("Cannot mount a tmpfs here (root is needed): the read-only folder is not tried.");
        // Declared after dir, so the unmount runs before QTemporaryDir removes the folder. This
        // holds on every exit, a failed check included.
        const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {disk}); });
        const QString copy = disk + "/book.db";
        // SQLite's vacuum into writes a copy of the stale book onto the tmpfs.
        TALLOW_VERIFY_OK(m_db->connection().executeScript("vacuum into '" + copy + "'"));
        {
            // The copy is opened once to turn on WAL journal mode, which SQLite keeps in the file.
            // The inner block closes this connection before the remount.
            auto wal = Connection::open("Driver=SQLite;Database=" + copy);
            TALLOW_VERIFY_OK(wal);
            TALLOW_VERIFY_OK(wal.value()->executeScript("pragma journal_mode=wal"));
        }
        // After this remount, neither the copy nor its folder can be written.
        QCOMPARE(QProcess::execute("mount", {"-o", "remount,ro", disk}), 0);
        QString error;
        const QStringList readOnly = cellsOf("Driver=SQLite;Database=" + copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(readOnly, cellsOf(m_db->connectionString(), &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void userWithSelectRightsOnly()
    {
        staleBook();
        if (!server())
            QSKIP("the server's case");
        const QString role = QStringLiteral("reader_%1").arg(QCoreApplication::applicationPid());
        // The role name carries the process id, so test processes sharing a server do not collide.
        // Dropping any role of that name first clears one left behind.
        TALLOW_VERIFY_OK(m_db->connection().executeScript(
            QStringLiteral("drop role if exists %1; create role %1 login; grant select on all tables in "
                           "schema public to %1")
                .arg(role)));
        QString cs = m_db->connectionString();
        // Only User ID changes; every other field of the fixture's string is kept.
        cs.replace(QRegularExpression("User ID=[^;]*"), "User ID=" + role);
        QString error;
        const QStringList reader = cellsOf(cs, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The reader could not refresh anything: the mark is still exactly November's first
        // change.
        QCOMPARE(m_db->scalar("select fdate from t_GS_stockBalanceDirty"), QStringLiteral("2026-11-15"));
        QCOMPARE(reader, cellsOf(m_db->connectionString(), &error));
        // PostgreSQL refuses to drop a role that still holds privileges; drop owned revokes the
        // grants first. This cleanup runs only if the comparisons passed.
        TALLOW_VERIFY_OK(
            m_db->connection().executeScript(QStringLiteral("drop owned by %1; drop role %1").arg(role)));
    }

    void hotStandbyAfterChangesOnThePrimary()
    {
        staleBook();
        if (!server())
            QSKIP("the server's case");
        const QString standby = qEnvironmentVariable("TALLOW_PG_STANDBY");
        if (standby.isEmpty())
            QSKIP("No hot standby was started for these tests (TALLOW_PG_STANDBY); scripts/test.sh starts "
                  "one.");
        // The standby has replayed what the primary wrote.
        const QString lsn = m_db->scalar("select pg_current_wal_lsn()");
        const QString database = m_db->scalar("select current_database()");
        QString cs = standby;
        cs.replace(QStringLiteral("Database=postgres"), "Database=" + database);
        QElapsedTimer waited;
        waited.start();
        // Each pass opens a fresh connection to the standby. It checks that the server is in
        // recovery and that its replayed WAL position has reached the primary's, taken after
        // staleBook's changes. Polls every 50 ms and fails after 30 s.
        for (;;) {
            auto admin = Connection::open(standby);
            TALLOW_VERIFY_OK(admin);
            auto rs = admin.value()->query(
                "select pg_is_in_recovery(), pg_last_wal_replay_lsn() >= cast(? as pg_lsn)", {lsn});
            TALLOW_VERIFY_OK(rs);
            QVERIFY(rs->next());
            // "t" is PostgreSQL's text for true.
            QCOMPARE(rs->text(0), QStringLiteral("t"));
            if (rs->text(1) == QLatin1String("t"))
                break;
            QVERIFY2(waited.elapsed() < 30000, "the standby did not replay the primary's changes");
            QThread::msleep(50);
        }
        QString error;
        // A hot standby accepts only reads, so the reports must give their cells without
        // refreshing.
        const QStringList onStandby = cellsOf(cs, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(onStandby, cellsOf(m_db->connectionString(), &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(tst_ReadOnlyBooks)
#include "tst_readonlybooks.moc"
