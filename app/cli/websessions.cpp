/*
 * Keeps the report server's sessions and login-failure counters in two hash tables behind one
 * mutex. open, find, close, refused, failed and succeeded each hold the lock for their whole body.
 * refusedKey takes no lock and relies on refused holding it. refused only reads the counters that
 * failed raises and succeeded clears.
 */
#include "websessions.h"

#include <sodium.h>

#include <cstdio>

namespace tallow::cli {

QByteArray WebSessions::randomToken()
{
    unsigned char bytes[32];
    if (sodium_init() < 0) // randombytes works without it, from the system's generator
        std::fputs("libsodium could not be initialised\n", stderr);
    randombytes_buf(bytes, sizeof bytes);
    // The 32 random bytes become 64 hex characters, so a token is plain ASCII.
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes).toHex();
}

QByteArray WebSessions::open(const QString &user, const QString &userId)
{
    // The session token is drawn before the lock is taken; the second randomToken call gives the
    // session its own separate cross-site token.
    const QByteArray token = randomToken();
    const std::lock_guard lock(m_mutex);
    m_sessions.insert(token, WebSession{user, userId, randomToken(), Clock::now()});
    return token;
}

std::optional<WebSession> WebSessions::find(const QByteArray &token)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_sessions.find(token);
    if (it == m_sessions.end())
        return std::nullopt;
    const auto now = Clock::now();
    // A session exactly at the idle limit still counts; one idle longer than 30 minutes is erased
    // here and reported as unknown.
    if (now - it->lastUsed > idleLimit) {
        m_sessions.erase(it);
        return std::nullopt;
    }
    it->lastUsed = now;
    // The caller gets a copy carrying the renewed time; changes to it do not reach the table.
    return *it;
}

void WebSessions::close(const QByteArray &token)
{
    const std::lock_guard lock(m_mutex);
    m_sessions.remove(token);
}

bool WebSessions::refusedKey(const QString &key, Clock::time_point now)
{
    const auto it = m_failures.find(key);
    if (it == m_failures.end())
        return false;
    // Once the last failure is older than the refusal time, the entry is erased, so the next
    // failure counts from one again.
    if (now - it->last > refusalTime) {
        m_failures.erase(it);
        return false;
    }
    // Logins are refused from the tenth failure within the window onward.
    return it->count >= failuresBeforeRefusal;
}

bool WebSessions::refused(const QString &user, const QString &address)
{
    const std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    return refusedKey(QStringLiteral("user:") + user, now) ||
           refusedKey(QStringLiteral("addr:") + address, now);
}

std::chrono::milliseconds WebSessions::failed(const QString &user, const QString &address)
{
    const std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    int most = 0;
    for (const QString &key : {QStringLiteral("user:") + user, QStringLiteral("addr:") + address}) {
        Failures &f = m_failures[key];
        // A counter whose last failure is older than the refusal time starts over, so failures add
        // up only while each comes within 15 minutes of the one before.
        if (now - f.last > refusalTime)
            f.count = 0;
        ++f.count;
        f.last = now;
        most = std::max(most, f.count);
    }
    // The wait grows by 100 ms per failure of the worse of the two counters, capped at 2 s: the
    // third failure waits 300 ms, and the twentieth and later wait 2000 ms.
    return std::chrono::milliseconds(std::min(2000, 100 * most));
}

void WebSessions::succeeded(const QString &user, const QString &address)
{
    const std::lock_guard lock(m_mutex);
    // A good login clears both the name's counter and the address's counter.
    m_failures.remove(QStringLiteral("user:") + user);
    m_failures.remove(QStringLiteral("addr:") + address);
}

} // namespace tallow::cli
