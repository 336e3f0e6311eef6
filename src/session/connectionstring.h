// Connection strings: semicolon-separated key=value pairs, keys case-insensitive.
//   Driver=SQLite;Database=/path/demo.db
//   Driver=PostgreSQL;Server=localhost;Port=5432;Database=tallow;User ID=tallow;Password=...
#pragma once

#include <tallowreport/global.h>

#include "session/dialect.h"
#include "session/result.h"

#include <QMap>
#include <QString>

namespace tallow {

class TALLOW_CORE_EXPORT ConnectionString
{
public:
    // Parses the text; on failure the error is a message naming the fault.
    static Result<ConnectionString> parse(const QString &text);

    Backend backend() const { return m_backend; }
    // Value of a key (case-insensitive), empty when absent.
    QString value(const QString &key) const;
    bool contains(const QString &key) const;
    // The keys given, in lower case.
    QStringList keys() const { return m_values.keys(); }

    // A value as it goes into a connection string: quoted when it holds a semicolon or a leading quote.
    static QString quoted(const QString &value);
    // The text with its password shown as ***, for messages.
    static QString redacted(const QString &text);

private:
    Backend m_backend = Backend::Sqlite;
    QMap<QString, QString> m_values; // lower-case keys
};

} // namespace tallow
