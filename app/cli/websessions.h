// The report server's logins, held in memory only: a session is a random token of 256 bits that a
// cookie carries, with the user, the user id the runs take, its own token against cross-site
// requests and the time it was last used. Failed logins are counted per name and per address:
// each waits a little longer, and after ten in a row the name or address is refused for a while.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>
#include <optional>

namespace tallow::cli {

struct WebSession
{
    QString user;
    QString userId;
    QByteArray csrf;
    std::chrono::steady_clock::time_point lastUsed;
};

class WebSessions
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto idleLimit = std::chrono::minutes(30);
    static constexpr int failuresBeforeRefusal = 10;
    static constexpr auto refusalTime = std::chrono::minutes(15);

    // A new session's token.
    QByteArray open(const QString &user, const QString &userId);
    // The session of a token, its last use now; nothing for an unknown or idle one (which goes).
    std::optional<WebSession> find(const QByteArray &token);
    void close(const QByteArray &token);

    // Whether a login for the name from the address is refused now (too many failures in a row).
    bool refused(const QString &user, const QString &address);
    // How long a failed login waits before it is answered, after counting it.
    std::chrono::milliseconds failed(const QString &user, const QString &address);
    void succeeded(const QString &user, const QString &address);

    // 32 random bytes as hex.
    static QByteArray randomToken();

private:
    struct Failures
    {
        int count = 0;
        Clock::time_point last;
    };
    bool refusedKey(const QString &key, Clock::time_point now);

    std::mutex m_mutex;
    QHash<QByteArray, WebSession> m_sessions;
    QHash<QString, Failures> m_failures; // "user:NAME" and "addr:ADDRESS"
};

} // namespace tallow::cli
