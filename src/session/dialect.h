// Per-backend rewriting of the T-SQL idioms that the report texts use
// (isnull(a,b), case-insensitive like), applied outside string literals just
// before a statement is prepared.
#pragma once

#include <tallowreport/global.h>

#include <QString>

namespace tallow {

enum class Backend
{
    Sqlite,
    PostgreSql
};

class TALLOW_CORE_EXPORT Dialect
{
public:
    explicit Dialect(Backend backend)
        : m_backend(backend)
    {}

    Backend backend() const { return m_backend; }
    QString rewrite(const QString &sql) const;

private:
    Backend m_backend;
};

} // namespace tallow
