// The server backend over libpq. Values are bound as real parameters, rows
// arrive in single-row mode, and a stored procedure is a server function that
// returns a cursor, read in batches.
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"
#include "session/connectionstring.h"

#include <functional>
#include <optional>

struct pg_conn;
struct pg_result;

namespace tallow {

class PgCursor;

class TALLOW_CORE_EXPORT PgBackend final : public DbBackend
{
public:
    static DbResult<std::unique_ptr<DbBackend>> open(const ConnectionString &cs);
    ~PgBackend() override;

    DbResult<std::unique_ptr<Cursor>> query(const QString &sql, const QVariantList &params) override;
    DbResult<qint64> execute(const QString &sql, const QVariantList &params) override;
    DbStatus executeScript(const QString &sql) override;
    DbResult<std::unique_ptr<PreparedStatement>> prepare(const QString &sql) override;
    DbStatus begin(TransactionStart start) override;
    bool readOnly() override;
    DbStatus commit() override;
    DbStatus rollback() override;
    DbResult<std::unique_ptr<Cursor>> callProcedure(const QString &name,
                                                    const QList<ProcedureParameter> &params) override;
    DbStatus copyRows(const QString &table, const QStringList &columns, const QVariantList &values) override;

    // "?" placeholders outside string literals become $1, $2, ...
    static QString numberPlaceholders(const QString &sql);

private:
    friend class PgCursor;
    PgBackend(pg_conn *conn, qint64 timeoutMs);
    void endActive();
    // The settings every connection runs with; a problem when the server refuses them.
    std::optional<DbError> setUp();
    // What begins a transaction: BEGIN and the statement time limit for its statements.
    QByteArray beginStatement() const;
    // Notes, before a statement is sent, whether the server limits it (in a transaction begun here)
    // or the client's own clock does (outside one).
    void noteSending();

    // Waits until the next result is in, telling progress (when someone listens) how the
    // statement gets on and asking the server to cancel it when progress says stop. With a
    // statement time limit, the client keeps its own clock too: a server silent for longer
    // than the limit (and a margin, where the server limits the statement itself) is asked
    // to cancel, and after a grace given up: false.
    bool awaitResult(QueryProgress *progress);
    // The connection after a server that did not answer: made anew; the error says so.
    DbError giveUp(const QString &statement);
    // The next result of the statement under way; null at its end, or when lost (then set).
    pg_result *nextResult(QueryProgress *progress, std::optional<DbError> &lost, const QString &statement);
    // Sends with send() and reads every result: the last, or null when lost (then set).
    pg_result *exec(QueryProgress *progress, std::optional<DbError> &lost, const QString &statement,
                    const std::function<int()> &send);

    pg_conn *m_conn;
    qint64 m_timeoutMs;           // the statement time limit; 0: none
    qint64 m_clientLimitMs = -1;  // how long the statement under way may stay silent; -1: no limit
    quint64 m_generation = 0;     // counts the times the connection was made anew
    PgCursor *m_active = nullptr; // the row set still streaming, if any
};

} // namespace tallow
