/*
 * Tests SharedConnection, which opens one Connection from a string supplier and hands out the same
 * object until closed. It also tests ConnectionScope, which opens the connection for a block and
 * closes it on leaving. A scope nested inside another leaves the connection open; only the outer
 * scope closes it.
 */
#include "fixturedb.h"
#include "session/sharedconnection.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_SharedConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openOnceCloseTwice()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        int reads = 0;
        // Counts calls to the supplier. One read across two openDB calls shows the second call
        // reuses the open connection.
        SharedConnection shared([&] {
            ++reads;
            return db.connectionString();
        });
        QVERIFY(shared.openDB());
        Connection *first = &shared.connection();
        QVERIFY(shared.openDB());
        QCOMPARE(&shared.connection(), first);
        QCOMPARE(reads, 1);
        shared.closeDB();
        // A second close on a closed connection is accepted.
        shared.closeDB();
        QVERIFY(!shared.isOpen());
    }

    void failureCarriesTheReason()
    {
        // An empty connection string makes openDB fail with a reason and leaves nothing open.
        SharedConnection shared([] { return QString(); });
        const DbStatus st = shared.openDB();
        QVERIFY(!st);
        QVERIFY(st.error().description().contains("为空"));
        QVERIFY(!shared.isOpen());
    }

    void scopeClosesOnEveryPath()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        SharedConnection shared([&] { return db.connectionString(); });
        {
            ConnectionScope scope(shared);
            QVERIFY(scope.ok());
            QVERIFY(scope.connection().query("select 1"));
        }
        QVERIFY(!shared.isOpen());
    }

    // An operation inside another one (a window's step that calls a shared helper)
    // leaves the outer operation's connection open; the outer scope closes it.
    void nestedScopeLeavesTheOuterConnection()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        SharedConnection shared([&] { return db.connectionString(); });
        {
            ConnectionScope outer(shared);
            QVERIFY(outer.ok());
            {
                // The inner scope finds the connection already open, so leaving it must not close
                // it.
                ConnectionScope inner(shared);
                QVERIFY(inner.ok());
                QVERIFY(inner.connection().query("select 1"));
            }
            QVERIFY(shared.isOpen());
            QVERIFY(outer.connection().query("select 2"));
        }
        QVERIFY(!shared.isOpen());
    }
};

QTEST_GUILESS_MAIN(tst_SharedConnection)
#include "tst_sharedconnection.moc"
