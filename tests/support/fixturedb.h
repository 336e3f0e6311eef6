// Fixture databases for tests: a fresh SQLite file in a temporary folder with
// the full schema, optionally loaded with one of the fixture SQL files. Tests
// built with TALLOW_FIXTURE_SERVER get a fresh database on the PostgreSQL
// server that TALLOW_PG names instead.
#pragma once

#include "session/connection.h"

#include <QTemporaryDir>

#include <memory>

namespace tallow::test {

class FixtureDb
{
public:
    // fixture: a name under tests/support/fixtures without ".sql", or empty for the bare schema.
    explicit FixtureDb(const QString &fixture = QString());

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    QString path() const { return m_dir.filePath(QStringLiteral("fixture.db")); }
    QString connectionString() const { return m_connectionString; }
    // Whether this test runs on the server, and whether a server was given.
    static bool serverWanted();
    static bool serverGiven() { return !qEnvironmentVariableIsEmpty("TALLOW_PG"); }
    // An empty database of its own on the test server: its connection string, or empty (why in *error).
    static QString emptyServerDatabase(QString *error);
    Connection &connection() { return *m_connection; }

    // Makes inserts into the table fail with "disk full" when the condition
    // (on new.*) holds: a write that breaks half-way, on either backend.
    bool failInserts(const QString &table, const QString &condition);

    // The first column of the first row of a query, as text ("<error: ...>" on failure).
    QString scalar(const QString &sql);
    // All rows of a query, each row's texts joined by '|'.
    QStringList rows(const QString &sql);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Connection> m_connection;
    QString m_connectionString;
    QString m_error;
};

// In an initTestCase: a server test without a server skips, saying why.
#define TALLOW_REQUIRE_BACKEND()                                                                             \
    do {                                                                                                     \
        if (tallow::test::FixtureDb::serverWanted() && !tallow::test::FixtureDb::serverGiven())              \
            QSKIP("No PostgreSQL server was started for these tests (TALLOW_PG is not set); "                \
                  "scripts/test.sh starts one.");                                                            \
    } while (false)

// Rows of a row set, each row's texts joined by '|'.
QStringList rowsOf(Recordset &rs);

} // namespace tallow::test
