// The embedded backend, straight over the SQLite C API: statements prepared
// once, values bound, rows stepped without a per-value cache.
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"

struct sqlite3;

namespace tallow {

class TALLOW_CORE_EXPORT SqliteBackend final : public DbBackend
{
public:
    static DbResult<std::unique_ptr<DbBackend>> open(const QString &path, OpenMode mode);
    ~SqliteBackend() override;
    void setProgress(QueryProgress *progress) override;

    DbResult<std::unique_ptr<Cursor>> query(const QString &sql, const QVariantList &params) override;
    DbResult<qint64> execute(const QString &sql, const QVariantList &params) override;
    DbStatus executeScript(const QString &sql) override;
    DbResult<std::unique_ptr<PreparedStatement>> prepare(const QString &sql) override;
    DbStatus begin(TransactionStart start) override;
    // How long a statement waits for another connection's write lock.
    static constexpr int busyTimeoutMs = 15000;
    bool readOnly() override;
    DbStatus commit() override;
    DbStatus rollback() override;
    DbResult<std::unique_ptr<Cursor>> callProcedure(const QString &name,
                                                    const QList<ProcedureParameter> &params) override;

private:
    explicit SqliteBackend(sqlite3 *db)
        : m_db(db)
    {}
    DbError lastError(const QString &statement) const;

    sqlite3 *m_db;
};

} // namespace tallow
