/*
 * Parses connection strings made of semicolon-separated key=value pairs into values looked up by
 * lower-cased key, and chooses the backend from Driver. splitPairs does the scanning for both
 * parse and redacted. quoted writes a value back in a form that splitPairs reads unchanged. Errors
 * come back as failures naming the bad part, and any message that shows the whole string shows it
 * redacted.
 */
#include "session/connectionstring.h"

#include <QCoreApplication>

namespace tallow {

namespace {

// The pairs of the text. A value that holds a semicolon is quoted, "…" or '…',
// with the quote doubled inside ("C:\\a;b" is written Database="C:\\a;b").
Result<QList<QPair<QString, QString>>> splitPairs(const QString &text)
{
    QList<QPair<QString, QString>> pairs;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype eq = text.indexOf(u'=', i);
        const qsizetype semi = text.indexOf(u';', i);
        // When no "=" comes before the next semicolon, the segment must be blank. Empty segments,
        // as in "a=1;;b=2" or a trailing semicolon, are skipped; any other text is an error.
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            const QString part = text.mid(i, (semi < 0 ? n : semi) - i).trimmed();
            if (!part.isEmpty())
                return failure(QStringLiteral("连接字符串格式错误：“%1”不是 键=值 的形式。").arg(part));
            i = semi < 0 ? n : semi + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed();
        if (key.isEmpty())
            return failure(QStringLiteral("连接字符串格式错误：“=”前缺少键名。"));
        qsizetype j = eq + 1;
        // Spaces after "=" are skipped so that an opening quote may follow them.
        while (j < n && text[j].isSpace())
            ++j;
        QString value;
        if (j < n && (text[j] == u'"' || text[j] == u'\'')) {
            const QChar quote = text[j++];
            bool closed = false;
            while (j < n) {
                if (text[j] == quote) {
                    // A doubled quote stands for one quote character, so 'it''s' reads as it's.
                    if (j + 1 < n && text[j + 1] == quote) {
                        value += quote;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                value += text[j++];
            }
            if (!closed)
                return failure(QStringLiteral("连接字符串格式错误：%1 的值缺少结尾的引号。").arg(key));
            while (j < n && text[j].isSpace())
                ++j;
            // After the closing quote, only spaces may come before the semicolon or the end of the
            // text.
            if (j < n && text[j] != u';')
                return failure(QStringLiteral("连接字符串格式错误：%1 的值在引号之后还有文字。").arg(key));
        } else {
            const qsizetype end = text.indexOf(u';', j);
            // An unquoted value runs to the next semicolon and is trimmed; a quoted value keeps
            // its inner spaces.
            value = text.mid(j, (end < 0 ? n : end) - j).trimmed();
            j = end < 0 ? n : end;
        }
        pairs.append({key, value});
        // j is on the semicolon or at n, so this steps past the separator.
        i = j + 1;
    }
    return pairs;
}

} // namespace

QString ConnectionString::quoted(const QString &value)
{
    // A value is quoted when it holds a semicolon, starts with a quote, or has leading or trailing
    // spaces, all of which the unquoted form would lose. For example, " x" becomes a quoted " x"
    // with its space kept.
    if (!value.contains(u';') && !value.startsWith(u'"') && !value.startsWith(u'\'') &&
        value.trimmed() == value)
        return value;
    return u'"' + QString(value).replace(u'"', QLatin1String("\"\"")) + u'"';
}

QString ConnectionString::redacted(const QString &text)
{
    auto pairs = splitPairs(text);
    if (!pairs)
        return QStringLiteral("（连接字符串无法解析，不予显示）");
    QStringList shown;
    for (const auto &[key, value] : pairs.value()) {
        const QString k = key.toLower();
        // Password and Pwd values, in any letter case, are shown as ***; every other value is
        // shown re-quoted.
        const bool secret = k == QLatin1String("password") || k == QLatin1String("pwd");
        shown << key + u'=' + (secret ? QStringLiteral("***") : quoted(value));
    }
    return shown.join(u';');
}

Result<ConnectionString> ConnectionString::parse(const QString &text)
{
    auto fail = [](const QString &message) { return failure(message); };
    if (text.trimmed().isEmpty())
        return fail(QStringLiteral("数据库连接字符串为空：请在系统设置中填写连接字符串"
                                   "（例如 Driver=SQLite;Database=/path/demo.db）。"));
    ConnectionString cs;
    auto pairs = splitPairs(text);
    if (!pairs)
        return fail(pairs.error());
    for (const auto &[key, value] : pairs.value())
        cs.m_values.insert(key.toLower(), value);
    const QString driver = cs.value(QStringLiteral("driver"));
    if (driver.isEmpty())
        return fail(QStringLiteral("连接字符串缺少 Driver（SQLite 或 PostgreSQL）：%1").arg(redacted(text)));
    // Driver names compare without regard to case; both "postgres" and "postgresql" select
    // PostgreSQL.
    if (driver.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0)
        cs.m_backend = Backend::Sqlite;
    else if (driver.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0 ||
             driver.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0)
        cs.m_backend = Backend::PostgreSql;
    else
        return fail(QStringLiteral("不支持的数据库驱动“%1”：只支持 SQLite 和 PostgreSQL。").arg(driver));
    // Both backends need a Database value. The check comes after the driver test, so an
    // unsupported driver is reported first.
    if (cs.value(QStringLiteral("database")).isEmpty())
        return fail(QStringLiteral("连接字符串缺少 Database：%1").arg(redacted(text)));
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
