// The server backend over libpq. Values are bound as real parameters, rows
// arrive in single-row mode, and a stored procedure is a server function that
// returns a cursor, read in batches.
#pragma once

#include "../tallowreport_global.h"

#include "connection.h"
#include "connectionstring.h"

struct pg_conn;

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
    DbStatus begin() override;
    DbStatus commit() override;
    DbStatus rollback() override;
    DbResult<std::unique_ptr<Cursor>> callProcedure(const QString &name,
                                                    const QList<ProcedureParameter> &params) override;

    // "?" placeholders outside string literals become $1, $2, ...
    static QString numberPlaceholders(const QString &sql);

private:
    explicit PgBackend(pg_conn *conn)
        : m_conn(conn)
    {}
    void endActive();

    pg_conn *m_conn;
    PgCursor *m_active = nullptr; // the row set still streaming, if any
};

} // namespace tallow
