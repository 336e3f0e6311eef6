// Stored procedures of the embedded backend. Each is a SQL text kept as a
// resource, from the folder of the report that calls it: :name placeholders are bound to the call's
// parameters, and
// {{strSql}} takes the caller's condition text, as the server procedures
// splice it into their own query.
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"

#include <functional>

namespace tallow {

struct TALLOW_CORE_EXPORT ProcedureStatement
{
    QString sql;
    QVariantList bindings; // in the order of the ? placeholders
};

class TALLOW_CORE_EXPORT SqliteProcedures
{
public:
    // Runs a query the procedure needs while it is being built (the age buckets).
    using Reader = std::function<DbResult<std::unique_ptr<Cursor>>(const QString &sql)>;

    // The procedures, by the names of their files.
    static QStringList names();
    // What the first line of a procedure's file declares of its parameters, as
    // "fdate datetime, strSql varchar(300)"; empty when it declares nothing.
    static QString parameterLine(const QString &name);
    static DbResult<ProcedureStatement> build(const QString &name, const QList<ProcedureParameter> &params,
                                              const Reader &reader);
};

} // namespace tallow
