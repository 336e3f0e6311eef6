#include "fixturedb.h"

#include "session/schema.h"

#include <QFile>

// Resources of a static library are registered by hand.
static void initFixtureResources()
{
    Q_INIT_RESOURCE(fixtures);
}

namespace tallow::test {

FixtureDb::FixtureDb(const QString &fixture)
{
    initFixtureResources();
    auto opened = Connection::open(connectionString(), OpenMode::CreateIfMissing);
    if (!opened) {
        m_error = opened.error().description();
        return;
    }
    m_connection = std::move(opened.value());
    if (DbStatus st = createSchema(*m_connection); !st) {
        m_error = st.error().description();
        return;
    }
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

QStringList rowsOf(Recordset &rs)
{
    QStringList out;
    while (rs.next()) {
        QStringList cells;
        for (int i = 0; i < rs.fieldCount(); ++i)
            cells << rs.text(i);
        out << cells.join(u'|');
    }
    if (rs.failed())
        out << QStringLiteral("<error: %1>").arg(rs.error().description());
    return out;
}

QString FixtureDb::scalar(const QString &sql)
{
    const QStringList r = rows(sql);
    return r.isEmpty() ? QString() : r.first().section(u'|', 0, 0);
}

QStringList FixtureDb::rows(const QString &sql)
{
    auto rs = m_connection->query(sql);
    if (!rs)
        return {QStringLiteral("<error: %1>").arg(rs.error().description())};
    return rowsOf(rs.value());
}

} // namespace tallow::test
