#include "connectionstring.h"

#include <QCoreApplication>

namespace tallow {

Result<ConnectionString> ConnectionString::parse(const QString &text)
{
    auto fail = [](const QString &message) { return failure(message); };
    if (text.trimmed().isEmpty())
        return fail(QStringLiteral("数据库连接字符串为空：请在系统设置中填写连接字符串"
                                   "（例如 Driver=SQLite;Database=/path/demo.db）。"));
    ConnectionString cs;
    const auto parts = text.split(u';');
    for (const QString &raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype eq = part.indexOf(u'=');
        if (eq <= 0)
            return fail(QStringLiteral("连接字符串格式错误：“%1”不是 键=值 的形式。").arg(part));
        cs.m_values.insert(part.left(eq).trimmed().toLower(), part.mid(eq + 1).trimmed());
    }
    const QString driver = cs.value(QStringLiteral("driver"));
    if (driver.isEmpty())
        return fail(QStringLiteral("连接字符串缺少 Driver（SQLite 或 PostgreSQL）：%1").arg(text));
    if (driver.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0)
        cs.m_backend = Backend::Sqlite;
    else if (driver.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0 ||
             driver.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0)
        cs.m_backend = Backend::PostgreSql;
    else
        return fail(QStringLiteral("不支持的数据库驱动“%1”：只支持 SQLite 和 PostgreSQL。").arg(driver));
    if (cs.value(QStringLiteral("database")).isEmpty())
        return fail(QStringLiteral("连接字符串缺少 Database：%1").arg(text));
    return cs;
}

QString ConnectionString::value(const QString &key) const
{
    return m_values.value(key.toLower());
}

bool ConnectionString::contains(const QString &key) const
{
    return m_values.contains(key.toLower());
}

} // namespace tallow
