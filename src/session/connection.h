// One database connection over the backend that its connection string names.
// Statements pass through the backend's dialect; values bound as parameters
// never touch the SQL text.
#pragma once

#include <tallowreport/global.h>

#include "session/connectionstring.h"
#include "session/dbresult.h"
#include "session/dialect.h"
#include "session/recordset.h"

#include <QList>
#include <QVariant>

#include <memory>

namespace tallow {

enum class ParamType
{
    VarChar,
    BigInt,
    DateTime
};

// A named, typed, sized input parameter of a stored-procedure call.
struct TALLOW_CORE_EXPORT ProcedureParameter
{
    QString name;
    ParamType type = ParamType::VarChar;
    int size = 0;
    QVariant value;
};

// A statement prepared once and run many times with new values (bulk writes).
class TALLOW_CORE_EXPORT PreparedStatement
{
public:
    virtual ~PreparedStatement() = default;
    virtual DbStatus execute(const QVariantList &params) = 0;
};

// How a transaction begins. Writer: it takes the write lock at once and waits for it as a writer
// does, so that a counter read inside one is never read by a second writer at the same time.
// NoWait: for work that may as well be left undone (the month-end refresh): no counter lock, and
// when another writer holds what it needs it gives up at once (the busy error) instead of waiting.
enum class TransactionStart
{
    Writer,
    NoWait
};

class TALLOW_CORE_EXPORT DbBackend
{
public:
    virtual ~DbBackend() = default;
    // Where the backend tells how a running statement gets on, and learns whether to stop it.
    virtual void setProgress(QueryProgress *progress) { m_progress = progress; }
    virtual DbResult<std::unique_ptr<Cursor>> query(const QString &sql, const QVariantList &params) = 0;
    virtual DbResult<qint64> execute(const QString &sql, const QVariantList &params) = 0;
    virtual DbStatus executeScript(const QString &sql) = 0;
    virtual DbResult<std::unique_ptr<PreparedStatement>> prepare(const QString &sql) = 0;
    virtual DbStatus begin(TransactionStart start) = 0;
    // Whether nothing can be written here (a file opened read-only, a server in recovery, a
    // read-only transaction by default); a user without rights on a table is not seen here.
    virtual bool readOnly() = 0;
    virtual DbStatus commit() = 0;
    virtual DbStatus rollback() = 0;
    virtual DbResult<std::unique_ptr<Cursor>> callProcedure(const QString &name,
                                                            const QList<ProcedureParameter> &params) = 0;
    // Rows into a table in bulk (the server's COPY); values row after row, a value per column.
    // A backend without such a path says so.
    virtual DbStatus copyRows(const QString &table, const QStringList &columns, const QVariantList &values)
    {
        Q_UNUSED(columns);
        Q_UNUSED(values);
        return DbError{QStringLiteral("此数据库不支持批量复制（%1）。").arg(table), QString()};
    }

protected:
    QueryProgress *m_progress = nullptr;
};

enum class OpenMode
{
    ExistingOnly,
    CreateIfMissing
};

class TALLOW_CORE_EXPORT Connection
{
public:
    static DbResult<std::unique_ptr<Connection>> open(const QString &connectionString,
                                                      OpenMode mode = OpenMode::ExistingOnly);
    ~Connection();

    const Dialect &dialect() const { return m_dialect; }
    // How the statement now running gets on; a handler set here may stop it.
    QueryProgress &progress() { return m_progress; }

    // A row set for a query; params bind to ? placeholders in order.
    DbResult<Recordset> query(const QString &sql, const QVariantList &params = {});
    // Runs a statement that changes data; gives the number of rows changed.
    DbResult<qint64> execute(const QString &sql, const QVariantList &params = {});
    // Runs several statements separated by semicolons (schema scripts), no dialect rewrite.
    DbStatus executeScript(const QString &sql);
    // Rows into a table in bulk: on the server through COPY, a round trip for any number of rows.
    DbStatus copyRows(const QString &table, const QStringList &columns, const QVariantList &values)
    {
        return m_backend->copyRows(table, columns, values);
    }
    // A statement to run many times; no dialect rewrite.
    DbResult<std::unique_ptr<PreparedStatement>> prepare(const QString &sql)
    {
        return m_backend->prepare(sql);
    }

    // Transactions take the write lock at once, so a counter read inside one is
    // never read by a second writer at the same time (see TransactionStart).
    DbStatus beginTransaction(TransactionStart start = TransactionStart::Writer);
    bool readOnly() { return m_backend->readOnly(); }
    DbStatus commit();
    DbStatus rollback();
    bool inTransaction() const { return m_inTransaction; }

    // Calls a stored procedure with its parameters in order; a value longer
    // than its declared size is refused before anything runs.
    DbResult<Recordset> callProcedure(const QString &name, const QList<ProcedureParameter> &params);

private:
    Connection(std::unique_ptr<DbBackend> backend, Backend kind);

    std::unique_ptr<DbBackend> m_backend;
    Dialect m_dialect;
    QueryProgress m_progress;
    bool m_inTransaction = false;
};

// Builds a procedure call parameter by parameter, as the reports do.
class TALLOW_CORE_EXPORT Command
{
public:
    explicit Command(QString procedure)
        : m_procedure(std::move(procedure))
    {}
    Command &addParameter(const QString &name, ParamType type, int size, const QVariant &value);
    DbResult<Recordset> execute(Connection &connection) const;
    const QList<ProcedureParameter> &parameters() const { return m_params; }

private:
    QString m_procedure;
    QList<ProcedureParameter> m_params;
};

// Runs the statements of one write in a transaction: committed when the body
// succeeds, rolled back explicitly on its first failure, which is returned.
template <typename Body> DbStatus inTransaction(Connection &connection, Body &&body)
{
    if (DbStatus st = connection.beginTransaction(); !st)
        return st;
    if (DbStatus st = body(); !st) {
        (void)connection.rollback(); // the first error is the one reported
        return st;
    }
    return connection.commit();
}

// The error a parameter value gets when it is longer than its declared size, or empty when it fits.
TALLOW_CORE_EXPORT std::optional<DbError> checkParameter(const QString &procedure,
                                                         const ProcedureParameter &param);

} // namespace tallow
