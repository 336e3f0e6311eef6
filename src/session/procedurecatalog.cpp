/*
 * Builds the stored procedures' signatures once, by parsing the parameter line each SQLite
 * procedure declares, and looks them up by name ignoring case. callCatalogued checks the name and
 * the number of values, binds each value under its declared name, type and size into a Command,
 * and runs it on the given connection. A parameter line that does not parse, or declares nothing,
 * stops the program when the list is first built.
 */
#include "session/procedurecatalog.h"

#include "session/sqliteprocedures.h"

#include <QRegularExpression>

#include <optional>

namespace tallow {

namespace {

// "fdate datetime, inStr varchar(30), intType bigint": a text's size is what a call may pass; the
// sizes of the others are those their drivers' parameters take.
std::optional<QList<ParameterDecl>> parseParameters(const QString &line)
{
    // Each piece must be a single word name and one of three types: "inStr varchar(30)" captures
    // inStr, varchar(30) and 30, while "x int" fails the whole line.
    static const QRegularExpression one(QStringLiteral(R"(^(\w+)\s+(varchar\((\d+)\)|datetime|bigint)$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<ParameterDecl> out;
    // Empty pieces from doubled or trailing commas are skipped, so "a bigint," yields one
    // parameter.
    for (const QString &piece : line.split(u',', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = one.match(piece.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        const QString type = m.captured(2).toLower();
        if (type.startsWith(QLatin1String("varchar")))
            out.append({m.captured(1), ParamType::VarChar, m.captured(3).toInt()});
        else if (type == QLatin1String("datetime"))
            out.append({m.captured(1), ParamType::DateTime, 40});
        else
            out.append({m.captured(1), ParamType::BigInt, 10});
    }
    return out;
}

} // namespace

const QList<ProcedureSignature> &procedureSignatures()
{
    // Each procedure declares its parameters on the first line of its SQLite form; the server's
    // functions take the same, in the same order.
    static const QList<ProcedureSignature> list = [] {
        QList<ProcedureSignature> made;
        for (const QString &name : SqliteProcedures::names()) {
            const auto parameters = parseParameters(SqliteProcedures::parameterLine(name));
            if (!parameters || parameters->isEmpty())
                qFatal("The procedure %s declares no parameters on its first line (-- parameters: ...)",
                       qPrintable(name));
            made.append({name, *parameters});
        }
        return made;
    }();
    return list;
}

const ProcedureSignature *findProcedure(const QString &name)
{
    // With names equal but for case, the first in the list wins.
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
    // Values bind by position: the i-th value takes the i-th declared name, type and size.
    for (qsizetype i = 0; i < values.size(); ++i) {
        const ParameterDecl &d = sig->parameters[i];
        cmd.addParameter(d.name, d.type, d.size, values[i]);
    }
    return cmd.execute(connection);
}

} // namespace tallow
