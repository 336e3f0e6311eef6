/*
 * Loads SQL scripts from Qt resources, from one folder per backend, and runs them in order inside
 * one transaction. It rolls back and returns at the first script that is missing or fails.
 */
#include "schema.h"

#include <QFile>

namespace tallow {

QString schemaResource(Backend backend, const QString &name)
{
    // Any backend other than Sqlite reads the postgresql folder; for example, Sqlite with "views"
    // opens :/tallow/sqlite/views.sql.
    const QString folder = backend == Backend::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
    QFile file(QStringLiteral(":/tallow/%1/%2.sql").arg(folder, name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

DbStatus createSchema(Connection &connection)
{
    if (DbStatus st = connection.beginTransaction(); !st)
        return st;
    const bool server = connection.dialect().backend() == Backend::PostgreSql;
    // Only PostgreSql gets the procedures script, which runs last, after the seed rows.
    const QStringList parts = server ? QStringList{"schema", "views", "seed", "procedures"}
                                     : QStringList{"schema", "views", "seed"};
    for (const QString &part : parts) {
        const QString sql = schemaResource(connection.dialect().backend(), part);
        // An empty script is treated the same as a missing resource.
        if (sql.isEmpty()) {
            connection.rollback();
            return DbError{QStringLiteral("找不到数据库脚本“%1”。").arg(part), QString()};
        }
        if (DbStatus st = connection.executeScript(sql); !st) {
            connection.rollback();
            return st;
        }
    }
    return connection.commit();
}

} // namespace tallow
