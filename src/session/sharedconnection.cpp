/*
 * Opens the shared connection only when none exists; a failed open leaves it closed and returns
 * the error.
 */
#include "session/sharedconnection.h"

namespace tallow {

DbStatus SharedConnection::openDB()
{
    if (m_connection)
        return DbStatus::success();
    auto opened = Connection::open(m_connectionString());
    if (!opened)
        return opened.error();
    m_connection = std::move(opened.value());
    return DbStatus::success();
}

} // namespace tallow
