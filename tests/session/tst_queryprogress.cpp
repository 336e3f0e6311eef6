// A long query tells how it gets on and stops when told to, on either backend,
// and the connection serves the next statement afterwards.
#include "fixturedb.h"
#include "verifyok.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

using namespace tallow;
using namespace tallow::test;

class tst_QueryProgress : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FixtureDb> m_db;
    bool server() const { return m_db->connection().dialect().backend() == Backend::PostgreSql; }

    // The connection still answers, with no one listening any more.
    void verifyUsable()
    {
        m_db->connection().progress().setHandler({});
        QCOMPARE(m_db->scalar(QStringLiteral("select 1 + 1")), QStringLiteral("2"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        TALLOW_REQUIRE_BACKEND();
        m_db = std::make_unique<FixtureDb>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }

    // Rows stream: the handler hears growing counts and its "stop" ends the
    // reading with the cancellation, not with a quiet end of the rows.
    void readingStopsWhenTold()
    {
        QList<qint64> heard;
        m_db->connection().progress().setHandler([&](qint64 rows) {
            heard << rows;
            return rows < 20000;
        });
        auto rs = m_db->connection().query(
            server()
                ? QStringLiteral("select n from generate_series(1, 5000000) as n")
                : QStringLiteral("with recursive c(n) as (select 1 union all select n + 1 from c where n < "
                                 "5000000) select n from c"));
        TALLOW_VERIFY_OK(rs);
        qint64 read = 0;
        while (rs->next())
            ++read;
        QVERIFY(rs->failed());
        QCOMPARE(rs->error().driverText, QueryProgress::cancelledText());
        QVERIFY(m_db->connection().progress().cancelled());
        QVERIFY2(read >= 20000 && read < 5000000, qPrintable(QString::number(read)));
        QVERIFY(!heard.isEmpty());
        QVERIFY(std::is_sorted(heard.begin(), heard.end()));
        verifyUsable();
    }

    // A statement that works a long time before its first row is stopped on the way.
    void aLongStatementIsStopped()
    {
        int calls = 0;
        m_db->connection().progress().setHandler([&](qint64) { return ++calls < 3; });
        auto rs = m_db->connection().query(
            server()
                ? QStringLiteral("select pg_sleep(60)")
                : QStringLiteral("with recursive c(n) as (select 1 union all select n + 1 from c where n < "
                                 "2000000000) select count(*) from c"));
        if (rs) {
            QVERIFY(!rs->next());
            QVERIFY(rs->failed());
            QCOMPARE(rs->error().driverText, QueryProgress::cancelledText());
        } else {
            QCOMPARE(rs.error().driverText, QueryProgress::cancelledText());
        }
        QCOMPARE(calls, 3);
        verifyUsable();
    }

    // A server process that stops answering (SIGSTOP: neither its statement time limit nor
    // keepalives can fire) is given up on the client's own clock, with a message, and the
    // connection is made anew. Root only: the server runs as another user.
    void aStoppedServerIsGivenUp()
    {
        if (!server())
            QSKIP("the server's case");
        auto db = Connection::open(m_db->connectionString() + QStringLiteral(";Statement Timeout=1"));
        TALLOW_VERIFY_OK(db);
        pid_t backend = 0;
        {
            auto pid = db.value()->query(QStringLiteral("select pg_backend_pid()"));
            TALLOW_VERIFY_OK(pid);
            QVERIFY(pid->next());
            backend = pid_t(pid->integer(0));
        }
        if (::kill(backend, SIGSTOP) != 0)
            QSKIP("cannot stop the server's process here (root is needed)");
        const auto resume = qScopeGuard([backend] { ::kill(backend, SIGCONT); });
        QElapsedTimer waited;
        waited.start();
        auto rs = db.value()->query(QStringLiteral("select 2"));
        QVERIFY(!rs || !rs->next());
        const DbError error = rs ? rs->error() : rs.error();
        QVERIFY2(waited.elapsed() < 60000, qPrintable(QString::number(waited.elapsed())));
        QVERIFY2(error.driverText.contains(QStringLiteral("没有回答")) &&
                     error.driverText.contains(QStringLiteral("连接已重新建立")),
                 qPrintable(error.driverText));
        auto again = db.value()->query(QStringLiteral("select 3"));
        TALLOW_VERIFY_OK(again);
        QVERIFY(again->next());
        QCOMPARE(again->text(0), QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(tst_QueryProgress)
#include "tst_queryprogress.moc"
