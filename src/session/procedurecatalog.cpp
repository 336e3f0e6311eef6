#include "session/procedurecatalog.h"

namespace tallow {

const QList<ProcedureSignature> &procedureSignatures()
{
    const ParameterDecl cutoff{QStringLiteral("fdate"), ParamType::DateTime, 40};
    const QList<ParameterDecl> inOut = {
        cutoff,
        {QStringLiteral("inStr"), ParamType::VarChar, 30},
        {QStringLiteral("outStr"), ParamType::VarChar, 30},
        {QStringLiteral("intType1"), ParamType::BigInt, 10},
        {QStringLiteral("intType2"), ParamType::BigInt, 10},
        {QStringLiteral("strSql"), ParamType::VarChar, 1000},
    };
    const QList<ParameterDecl> sales = {{QStringLiteral("strSql"), ParamType::VarChar, 500}};
    const QList<ParameterDecl> money = {cutoff, {QStringLiteral("strSql"), ParamType::VarChar, 300}};
    static const QList<ProcedureSignature> list = {
        {QStringLiteral("sp_GS_timeStock"),
         {{QStringLiteral("strSql"), ParamType::VarChar, 1000},
          {QStringLiteral("intType"), ParamType::BigInt, 10}}},
        {QStringLiteral("sp_GS_sumInOutReport"), inOut},
        {QStringLiteral("sp_GS_DailyInOutReport"), inOut},
        {QStringLiteral("sp_GS_saleDetailByCustomer"), sales},
        {QStringLiteral("sp_GS_saleSumByCustomer"), sales},
        {QStringLiteral("sp_GS_MoneyReport1"), money},
        {QStringLiteral("sp_GS_MoneyReportA1"), money},
        {QStringLiteral("sp_GS_MoneyAge"), money},
        {QStringLiteral("sp_GS_MoneyAgeA1"), money},
    };
    return list;
}

const ProcedureSignature *findProcedure(const QString &name)
{
    for (const auto &p : procedureSignatures())
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

DbResult<Recordset> callCatalogued(Connection &connection, const QString &procedure,
                                   const QVariantList &values)
{
    const ProcedureSignature *sig = findProcedure(procedure);
    if (!sig)
        return DbError{QStringLiteral("没有名为“%1”的存储过程。").arg(procedure), procedure};
    if (sig->parameters.size() != values.size())
        return DbError{QStringLiteral("存储过程 %1 有 %2 个参数，调用给了 %3 个。")
                           .arg(sig->name)
                           .arg(sig->parameters.size())
                           .arg(values.size()),
                       procedure};
    Command cmd(sig->name);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const ParameterDecl &d = sig->parameters[i];
        cmd.addParameter(d.name, d.type, d.size, values[i]);
    }
    return cmd.execute(connection);
}

} // namespace tallow
