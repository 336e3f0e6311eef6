#include "schema.h"

#include <QFile>

namespace tallow {

QString schemaResource(Backend backend, const QString &name)
{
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
    for (const char *part : {"schema", "views", "seed"}) {
        const QString sql = schemaResource(connection.dialect().backend(), QString::fromLatin1(part));
        if (sql.isEmpty()) {
            connection.rollback();
            return DbError{QStringLiteral("找不到数据库脚本“%1”。").arg(QString::fromLatin1(part)), QString()};
        }
        if (DbStatus st = connection.executeScript(sql); !st) {
            connection.rollback();
            return st;
        }
    }
    return connection.commit();
}

} // namespace tallow
