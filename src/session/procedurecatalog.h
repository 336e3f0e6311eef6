// The stored procedures the reports call, with their parameters as each
// report declares them (name, type, size, in order).
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"

namespace tallow {

struct TALLOW_CORE_EXPORT ParameterDecl
{
    QString name;
    ParamType type;
    int size;
};

struct TALLOW_CORE_EXPORT ProcedureSignature
{
    QString name;
    QList<ParameterDecl> parameters;
};

TALLOW_CORE_EXPORT const QList<ProcedureSignature> &procedureSignatures();
// The signature by name (any case), or nullptr.
TALLOW_CORE_EXPORT const ProcedureSignature *findProcedure(const QString &name);

// Calls a catalogued procedure with one value for each of its parameters, in
// the catalogue's order; the names, types and sizes come from the catalogue.
// An unknown procedure or a wrong number of values is an error.
TALLOW_CORE_EXPORT DbResult<Recordset> callCatalogued(Connection &connection, const QString &procedure,
                                                      const QVariantList &values);

} // namespace tallow
