// Behind pgbouncer in transaction pooling (TALLOW_PG_BOUNCER, started by scripts/pgtest.sh with one
// server connection for every client): nothing one client sets stays for the next, and the reports
// give the server's own cells, in the runner and in the report server alike.
#include "fixturedb.h"
#include "verifyok.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

QByteArray runCli(const QStringList &args)
{
    QProcess p;
    p.start(qEnvironmentVariable("TALLOW_CLI"), args);
    p.waitForFinished(120000);
    return p.readAllStandardOutput() + (p.exitCode() == 0 ? QByteArray() : p.readAllStandardError());
}

} // namespace

class tst_PgBouncer : public QObject
{
    Q_OBJECT

    FixtureDb *m_db = nullptr;
    QString m_bouncer; // the fixture's database through the pool

private Q_SLOTS:
    void initTestCase()
    {
        TALLOW_REQUIRE_BACKEND();
        const QString pool = qEnvironmentVariable("TALLOW_PG_BOUNCER");
        if (pool.isEmpty())
            QSKIP(
                "No pgbouncer was started for these tests (TALLOW_PG_BOUNCER); scripts/test.sh starts one.");
        m_db = new FixtureDb(QStringLiteral("sample"));
        QVERIFY(m_db->ok());
        // The fixture's own database, by the pool's port.
        const QRegularExpression port(QStringLiteral("Port=\\d+"));
        m_bouncer = QString(m_db->connectionString()).replace(port, port.match(pool).captured(0));
    }
    void cleanupTestCase() { delete m_db; }

    // A client with a statement time limit of its own leaves nothing on the server connection the pool
    // hands to the next client.
    void nothingStaysForTheNextClient()
    {
        {
            auto limited = Connection::open(m_bouncer + ";Statement Timeout=7");
            TALLOW_VERIFY_OK(limited);
            TALLOW_VERIFY_OK(limited.value()->beginTransaction(TransactionStart::NoWait));
            {
                auto inside = limited.value()->query("select current_setting('statement_timeout')");
                QVERIFY(inside && inside->next());
                QCOMPARE(inside->text(0), QStringLiteral("7s"));
            }
            TALLOW_VERIFY_OK(limited.value()->rollback());
            auto rs = limited.value()->query("select count(*) from tblStock");
            QVERIFY(rs && rs->next());
        }
        auto next = Connection::open(m_bouncer);
        TALLOW_VERIFY_OK(next);
        auto rs = next.value()->query(
            "select current_setting('statement_timeout'), current_setting('client_min_messages')");
        QVERIFY(rs && rs->next());
        QCOMPARE(rs->text(0), QStringLiteral("0"));
        QCOMPARE(rs->text(1), QStringLiteral("notice"));
    }

    // The runner's records through the pool are the server's own.
    void reportsThroughThePool_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("收发存汇总表") << QStringList{"run", "inOutSum", "--set", "DTPicker1=2026-12-10"};
        QTest::newRow("即时库存") << QStringList{"run", "timeStock"};
        QTest::newRow("应收款账龄分析表") << QStringList{"run", "moneyAge", "--set", "DTPicker1=2026-12-15"};
        QTest::newRow("客户应收款报表")
            << QStringList{"run", "custMoneyInfo", "--set", "DTPicker1=2026-12-15"};
    }
    void reportsThroughThePool()
    {
        QFETCH(QStringList, args);
        args << "--format"
             << "jsonl";
        const QByteArray direct = runCli(args + QStringList{"--connection", m_db->connectionString()});
        QVERIFY2(direct.startsWith("{\"columns\""), direct.constData());
        QCOMPARE(runCli(args + QStringList{"--connection", m_bouncer}), direct);
    }
};

QTEST_GUILESS_MAIN(tst_PgBouncer)
#include "tst_pgbouncer.moc"
