/*
 * Sets up a database for each test and runs queries against it. The constructor either creates a
 * new PostgreSQL database on the test server or uses an SQLite file in the temporary folder. It
 * then opens that database, creates the schema and runs an optional fixture script from the Qt
 * resources. Each step that fails stores its description in m_error and stops the rest, so
 * m_connection is set only once opening succeeds. Query results are flattened into '|'-joined
 * text, with failures reported as an "<error: ...>" entry.
 */
#include "fixturedb.h"

#include "session/schema.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>

// Resources of a static library are registered by hand.
static void initFixtureResources()
{
    Q_INIT_RESOURCE(fixtures);
}

namespace tallow::test {

namespace {

// A PostgreSQL database of its own for each fixture, on the test server.
QString freshServerDatabase(QString *error)
{
    // Shared by every call in the process, so together with the pid each name differs, e.g.
    // fixture_4242_0, then fixture_4242_1.
    static QAtomicInt counter;
    const QString server = qEnvironmentVariable("TALLOW_PG");
    auto admin = Connection::open(server);
    if (!admin) {
        *error = admin.error().description();
        return QString();
    }
    const QString name = QStringLiteral("fixture_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(counter.fetchAndAddRelaxed(1));
    (void)admin.value()->execute(QStringLiteral("drop database if exists ") + name);
    // The drop above clears a leftover database with the same name, and its result is ignored;
    // only a failed create is reported.
    if (auto made = admin.value()->execute(QStringLiteral("create database ") + name); !made) {
        *error = made.error().description();
        return QString();
    }
    QString cs = server;
    // This only points at the new database when TALLOW_PG contains exactly "Database=postgres";
    // otherwise the string still names the original database.
    cs.replace(QStringLiteral("Database=postgres"), QStringLiteral("Database=") + name);
    return cs;
}

} // namespace

QString FixtureDb::emptyServerDatabase(QString *error)
{
    return freshServerDatabase(error);
}

bool FixtureDb::serverWanted()
{
#ifdef TALLOW_FIXTURE_SERVER
    return true;
#else
    return false;
#endif
}

FixtureDb::FixtureDb(const QString &fixture)
{
    initFixtureResources();
    if (serverWanted()) {
        m_connectionString = freshServerDatabase(&m_error);
        // An empty string means failure, and m_error is already set.
        if (m_connectionString.isEmpty())
            return;
    } else {
        m_connectionString = QStringLiteral("Driver=SQLite;Database=") + path();
    }
    auto opened = Connection::open(m_connectionString, OpenMode::CreateIfMissing);
    if (!opened) {
        m_error = opened.error().description();
        return;
    }
    m_connection = std::move(opened.value());
    if (DbStatus st = createSchema(*m_connection); !st) {
        m_error = st.error().description();
        return;
    }
    // An empty name leaves the bare schema.
    if (fixture.isEmpty())
        return;
    QFile file(QStringLiteral(":/fixtures/%1.sql").arg(fixture));
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("no fixture ") + fixture;
        return;
    }
    if (DbStatus st = m_connection->executeScript(QString::fromUtf8(file.readAll())); !st)
        m_error = st.error().description();
}

bool FixtureDb::failInserts(const QString &table, const QString &condition)
{
    if (serverWanted()) {
        // PostgreSQL triggers need a separate trigger function, and the condition is wrapped in
        // parentheses for its WHEN clause.
        return m_connection
            ->executeScript(QStringLiteral("create function boom() returns trigger language plpgsql as $$ "
                                           "begin raise exception 'disk full'; "
                                           "end $$; create trigger boom before insert on %1 for each row "
                                           "when (%2) execute function boom();")
                                .arg(table, condition))
            .ok();
    }
    // In SQLite, raise(abort) makes the inserting statement fail with the message.
    return m_connection
        ->executeScript(QStringLiteral("create trigger boom before insert on %1 when %2 "
                                       "begin select raise(abort, 'disk full'); end;")
                            .arg(table, condition))
        .ok();
}

QStringList rowsOf(Recordset &rs)
{
    QStringList out;
    while (rs.next()) {
        QStringList cells;
        for (int i = 0; i < rs.fieldCount(); ++i)
            cells << rs.text(i);
        out << cells.join(u'|');
    }
    // The error entry comes after any rows already read.
    if (rs.failed())
        out << QStringLiteral("<error: %1>").arg(rs.error().description());
    return out;
}

QString FixtureDb::scalar(const QString &sql)
{
    const QStringList r = rows(sql);
    // Returns the text before the first '|', so "3|abc" gives "3".
    return r.isEmpty() ? QString() : r.first().section(u'|', 0, 0);
}

QStringList FixtureDb::rows(const QString &sql)
{
    auto rs = m_connection->query(sql);
    // If the query cannot run, the result is a single-entry list holding the error.
    if (!rs)
        return {QStringLiteral("<error: %1>").arg(rs.error().description())};
    return rowsOf(rs.value());
}

} // namespace tallow::test
