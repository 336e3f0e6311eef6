// Fixture databases for tests: a fresh SQLite file in a temporary folder with
// the full schema, optionally loaded with one of the fixture SQL files.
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
    QString connectionString() const { return QStringLiteral("Driver=SQLite;Database=") + path(); }
    Connection &connection() { return *m_connection; }

    // The first column of the first row of a query, as text ("<error: ...>" on failure).
    QString scalar(const QString &sql);
    // All rows of a query, each row's texts joined by '|'.
    QStringList rows(const QString &sql);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Connection> m_connection;
    QString m_error;
};

// Rows of a row set, each row's texts joined by '|'.
QStringList rowsOf(Recordset &rs);

} // namespace tallow::test
