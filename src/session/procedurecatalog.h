// The stored procedures the reports call, with their parameters as each
// report declares them (name, type, size, in order).
#pragma once

#include "connection.h"

namespace tallow {

struct ParameterDecl
{
    QString name;
    ParamType type;
    int size;
};

struct ProcedureSignature
{
    QString name;
    QList<ParameterDecl> parameters;
};

const QList<ProcedureSignature> &procedureSignatures();
// The signature by name (any case), or nullptr.
const ProcedureSignature *findProcedure(const QString &name);

} // namespace tallow
