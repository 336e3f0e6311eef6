// A long query tells how it gets on and stops when told to, on either backend,
// and the connection serves the next statement afterwards.
#include "fixturedb.h"
#include "verifyok.h"

#include <QTest>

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
};

QTEST_GUILESS_MAIN(tst_QueryProgress)
#include "tst_queryprogress.moc"
