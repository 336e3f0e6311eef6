// The one connection the component shares. It exists only while an
// operation runs: openDB at the start, closeDB at the end (also after an
// error), so no connection stays open while a window waits for the user.
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"

#include <functional>

namespace tallow {

class TALLOW_CORE_EXPORT SharedConnection
{
public:
    // The connection string is read when openDB opens, so settings changed by the host apply.
    explicit SharedConnection(std::function<QString()> connectionString)
        : m_connectionString(std::move(connectionString))
    {}

    // Succeeds at once when the connection already exists; otherwise opens it.
    DbStatus openDB();
    // Closes and forgets the connection; harmless when there is none.
    void closeDB() { m_connection.reset(); }
    bool isOpen() const { return m_connection != nullptr; }
    // The open connection; only valid between openDB and closeDB.
    Connection &connection() { return *m_connection; }

private:
    std::function<QString()> m_connectionString;
    std::unique_ptr<Connection> m_connection;
};

// Opens the shared connection for one operation and closes it when the scope
// ends, whichever way the operation leaves. A scope inside another one uses the
// connection the outer scope opened and leaves it open for it.
class TALLOW_CORE_EXPORT ConnectionScope
{
public:
    explicit ConnectionScope(SharedConnection &shared)
        : m_shared(shared)
        , m_outer(shared.isOpen())
        , m_status(shared.openDB())
    {}
    ~ConnectionScope()
    {
        if (!m_outer)
            m_shared.closeDB();
    }
    ConnectionScope(const ConnectionScope &) = delete;
    ConnectionScope &operator=(const ConnectionScope &) = delete;

    const DbStatus &status() const { return m_status; }
    bool ok() const { return m_status.ok(); }
    Connection &connection() { return m_shared.connection(); }

private:
    SharedConnection &m_shared;
    bool m_outer; // the connection was open before: an outer scope closes it
    DbStatus m_status;
};

// Runs one operation on the shared connection (opened for it, closed after);
// a failure to open comes back as the operation's own result type.
template <typename Fn> auto withConnection(SharedConnection &shared, Fn &&fn)
{
    using Result = decltype(fn(std::declval<Connection &>()));
    ConnectionScope scope(shared);
    if (!scope.ok())
        return Result(scope.status().error());
    return fn(scope.connection());
}

} // namespace tallow
