/*
 * Opens a Connection for the backend that its parsed connection string names, then refuses a book
 * whose schema version is newer than this build's. Queries and execute calls pass through the
 * dialect's rewrite; scripts, prepared statements and procedure calls reach the backend unchanged.
 * The connection tracks whether a transaction is open: a second begin is refused, a rollback
 * without one does nothing, and the destructor rolls back one left open. Procedure parameters are
 * checked one by one before the backend is called.
 */
#include "session/connection.h"

#include "session/schema.h"
#include "session/sqltext.h"

#include "session/pgbackend.h"
#include "session/sqlitebackend.h"

#include <QDate>
#include <QDateTime>

namespace tallow {

namespace {

// A book made by a newer release is refused before anything reads or writes it.
DbResult<std::unique_ptr<Connection>> refusingNewer(std::unique_ptr<Connection> connection)
{
    // A book whose version cannot be read is let through; only a known, larger version is refused.
    const auto version = schemaVersion(*connection);
    if (version && *version > currentSchemaVersion())
        return DbError{newerBookText(*version), QString()};
    return connection;
}

} // namespace

DbResult<std::unique_ptr<Connection>> Connection::open(const QString &connectionString, OpenMode mode)
{
    const auto cs = ConnectionString::parse(connectionString);
    if (!cs)
        return DbError{cs.error(), QString()};
    // Each Backend enumerator returns inside the switch; the error after it covers a value outside
    // the enum.
    switch (cs->backend()) {
    case Backend::Sqlite: {
        auto backend = SqliteBackend::open(cs->value(QStringLiteral("database")), mode);
        if (!backend)
            return backend.error();
        return refusingNewer(
            std::unique_ptr<Connection>(new Connection(std::move(backend.value()), Backend::Sqlite)));
    }
    case Backend::PostgreSql: {
        auto backend = PgBackend::open(*cs);
        if (!backend)
            return backend.error();
        return refusingNewer(
            std::unique_ptr<Connection>(new Connection(std::move(backend.value()), Backend::PostgreSql)));
    }
    }
    return DbError{QStringLiteral("不支持的数据库驱动。"), QString()};
}

Connection::Connection(std::unique_ptr<DbBackend> backend, Backend kind)
    : m_backend(std::move(backend))
    , m_dialect(kind)
{
    // The backend reports into this connection's own progress object, which each Recordset also
    // receives.
    m_backend->setProgress(&m_progress);
}

Connection::~Connection()
{
    if (m_inTransaction)
        (void)m_backend->rollback(); // nothing to report to from a destructor
}

DbResult<Recordset> Connection::query(const QString &sql, const QVariantList &params)
{
    auto cursor = m_backend->query(m_dialect.rewrite(sql), params);
    if (!cursor)
        return cursor.error();
    return Recordset(std::move(cursor.value()), &m_progress);
}

DbResult<qint64> Connection::execute(const QString &sql, const QVariantList &params)
{
    return m_backend->execute(m_dialect.rewrite(sql), params);
}

DbStatus Connection::executeScript(const QString &sql)
{
    return m_backend->executeScript(sql);
}

DbStatus Connection::beginTransaction(TransactionStart start)
{
    if (m_inTransaction)
        return DbError{QStringLiteral("事务已经开始，不能再次开始。"), QStringLiteral("BEGIN")};
    DbStatus st = m_backend->begin(start);
    // Only a successful begin marks a transaction as open.
    m_inTransaction = st.ok();
    return st;
}

DbStatus Connection::commit()
{
    DbStatus st = m_backend->commit();
    // A failed commit leaves the flag set, so the caller can still roll back, and otherwise the
    // destructor does.
    if (st.ok())
        m_inTransaction = false;
    return st;
}

DbStatus Connection::rollback()
{
    if (!m_inTransaction)
        return DbStatus::success();
    // The flag is cleared before the backend call, so a failed rollback is not repeated by the
    // destructor.
    m_inTransaction = false;
    return m_backend->rollback();
}

DbResult<Recordset> Connection::callProcedure(const QString &name, const QList<ProcedureParameter> &params)
{
    for (const ProcedureParameter &p : params) {
        // The first bad parameter stops the call before anything runs on the backend.
        if (auto err = checkParameter(name, p))
            return *err;
    }
    auto cursor = m_backend->callProcedure(name, params);
    if (!cursor)
        return cursor.error();
    return Recordset(std::move(cursor.value()), &m_progress);
}

std::optional<DbError> checkParameter(const QString &procedure, const ProcedureParameter &p)
{
    const QString call = QStringLiteral("exec %1 @%2").arg(procedure, p.name);
    switch (p.type) {
    case ParamType::VarChar: {
        const qsizetype length = characterCount(p.value.toString());
        // A size of 0 or less sets no limit. For example, a size of 10 with a 12-character value
        // is refused.
        if (p.size > 0 && length > p.size)
            return DbError{QStringLiteral("参数“%1”的值有 %2 个字符，超出了声明的长度 %3，"
                                          "数据将被截断，语句已终止。")
                               .arg(p.name)
                               .arg(length)
                               .arg(p.size),
                           call};
        break;
    }
    case ParamType::BigInt: {
        bool ok = false;
        p.value.toString().trimmed().toLongLong(&ok);
        // A null value passes. Otherwise the trimmed text must parse as a 64-bit integer, so " 42
        // " passes and "4.2" is refused.
        if (!ok && !p.value.isNull())
            return DbError{QStringLiteral("参数“%1”的值“%2”不是整数。").arg(p.name, p.value.toString()),
                           call};
        break;
    }
    case ParamType::DateTime: {
        // Unlike the other two types, a value with no valid date is refused even when it is null.
        const bool valid = p.value.canConvert<QDate>() && p.value.toDate().isValid();
        if (!valid)
            return DbError{QStringLiteral("参数“%1”的值“%2”不是日期。").arg(p.name, p.value.toString()),
                           call};
        break;
    }
    }
    return std::nullopt;
}

Command &Command::addParameter(const QString &name, ParamType type, int size, const QVariant &value)
{
    // Returns the command itself so that parameters can be chained in call order.
    m_params.append(ProcedureParameter{name, type, size, value});
    return *this;
}

DbResult<Recordset> Command::execute(Connection &connection) const
{
    return connection.callProcedure(m_procedure, m_params);
}

} // namespace tallow
