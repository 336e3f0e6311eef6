// The report server's users on the book (t_GS_webUser): a name, the user id their runs take, and
// the password's Argon2id hash in libsodium's own string form (algorithm, costs and salt with it).
#pragma once

#include "session/connection.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tallow::cli {

class WebUsers
{
public:
    explicit WebUsers(Connection &connection)
        : m_connection(connection)
    {}

    // 1 to 64 characters, no blanks or control characters.
    static bool validName(const QString &name);

    // false when the name is taken.
    DbResult<bool> add(const QString &name, const QString &userId, const QByteArray &password);
    // false when there is no such user.
    DbResult<bool> setPassword(const QString &name, const QByteArray &password);
    DbResult<bool> remove(const QString &name);
    DbResult<QList<std::pair<QString, QString>>> list();
    // The user id of a name whose password is this one; nothing for a wrong name or password. The
    // hash is checked for an unknown name too, so that the answer takes as long either way.
    DbResult<std::optional<QString>> check(const QString &name, const QByteArray &password);

private:
    Connection &m_connection;
};

// Argon2id, as libsodium makes it for interactive logins; empty when the memory cannot be had.
QByteArray hashPassword(const QByteArray &password);

} // namespace tallow::cli
