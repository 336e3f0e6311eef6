/*
 * Keeps the report server's user table. Names are checked by validName, and passwords are stored
 * only as Argon2id strings from hashPassword. Each database call's failure is passed on as its
 * DbResult error. add, setPassword and remove report through their bool whether a row was touched.
 * check returns the user id only when the name exists and the password verifies, and it does the
 * same hashing work when the name is unknown.
 */
#include "webusers.h"

#include <sodium.h>

namespace tallow::cli {

bool WebUsers::validName(const QString &name)
{
    // size counts UTF-16 code units, so a name made of characters outside the Basic Multilingual
    // Plane reaches the limit of 64 at 32 characters.
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (QChar c : name)
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    return true;
}

QByteArray hashPassword(const QByteArray &password)
{
    if (sodium_init() < 0)
        return QByteArray();
    // Receives the NUL-terminated string libsodium writes; QByteArray(out) copies up to that NUL.
    char out[crypto_pwhash_STRBYTES];
    // The interactive cost limits keep a login to a short wait. Any non-zero return yields the
    // empty array that callers test for.
    if (crypto_pwhash_str_alg(out, password.constData(), quint64(password.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return QByteArray();
    return QByteArray(out);
}

DbResult<bool> WebUsers::add(const QString &name, const QString &userId, const QByteArray &password)
{
    const QByteArray hash = hashPassword(password);
    if (hash.isEmpty())
        return DbError{QStringLiteral("无法计算口令的散列（内存不足）。"), QString()};
    // The name is looked up before inserting, so a taken name gives false rather than a database
    // error.
    auto taken = m_connection.query(QStringLiteral("select 1 from t_GS_webUser where fname = ?"), {name});
    if (!taken)
        return taken.error();
    if (taken->next())
        return false;
    // next() returns false both at the end and on a read error, so failed() tells an empty result
    // from a broken read.
    if (taken->failed())
        return taken->error();
    auto added = m_connection.execute(
        QStringLiteral("insert into t_GS_webUser (fname, fuserid, fhash) values (?, ?, ?)"),
        {name, userId, QString::fromLatin1(hash)});
    if (!added)
        return added.error();
    return true;
}

DbResult<bool> WebUsers::setPassword(const QString &name, const QByteArray &password)
{
    const QByteArray hash = hashPassword(password);
    if (hash.isEmpty())
        return DbError{QStringLiteral("无法计算口令的散列（内存不足）。"), QString()};
    auto changed = m_connection.execute(QStringLiteral("update t_GS_webUser set fhash = ? where fname = ?"),
                                        {QString::fromLatin1(hash), name});
    if (!changed)
        return changed.error();
    // This is the count of updated rows; zero means no row had that name.
    return *changed > 0;
}

DbResult<bool> WebUsers::remove(const QString &name)
{
    auto removed = m_connection.execute(QStringLiteral("delete from t_GS_webUser where fname = ?"), {name});
    if (!removed)
        return removed.error();
    return *removed > 0;
}

DbResult<QList<std::pair<QString, QString>>> WebUsers::list()
{
    auto rs = m_connection.query(QStringLiteral("select fname, fuserid from t_GS_webUser order by fname"));
    if (!rs)
        return rs.error();
    QList<std::pair<QString, QString>> users;
    while (rs->next())
        users.append({rs->text(0), rs->text(1)});
    if (rs->failed())
        return rs->error();
    return users;
}

DbResult<std::optional<QString>> WebUsers::check(const QString &name, const QByteArray &password)
{
    // Verifying needs libsodium ready even if no hash has been computed yet in this process.
    if (sodium_init() < 0)
        return DbError{QStringLiteral("无法初始化 libsodium。"), QString()};
    auto rs =
        m_connection.query(QStringLiteral("select fuserid, fhash from t_GS_webUser where fname = ?"), {name});
    if (!rs)
        return rs.error();
    QString userId;
    QByteArray hash;
    // Only the first row is read. With no row, the hash stays empty, which marks the name as
    // unknown.
    if (rs->next()) {
        userId = rs->text(0);
        hash = rs->text(1).toLatin1();
    }
    if (rs->failed())
        return rs->error();
    // An unknown name is checked against a hash of its own, so that it costs what a known one does.
    static const QByteArray stand = hashPassword(QByteArrayLiteral("no such user"));
    const bool known = !hash.isEmpty();
    const QByteArray against = known ? hash : stand;
    const bool matches =
        crypto_pwhash_str_verify(against.constData(), password.constData(), quint64(password.size())) == 0;
    // An unknown name fails even if the password given is the one stand was made from.
    if (!known || !matches)
        return std::optional<QString>();
    return std::optional<QString>(userId);
}

} // namespace tallow::cli
