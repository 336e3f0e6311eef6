/*
 * Implements the query, call, schema and upgrade commands, their help texts and two helpers. Each
 * command calls openFrom before checking the rest of its arguments, because openFrom takes the
 * connection options out of Args. The connection is therefore opened even when the arguments turn
 * out to be wrong. A failed open is kept and reported only after the command line passes its
 * checks, so a usage error (status 2) takes precedence over a database error (status 1).
 */
#include "dbcommands.h"

#include "session/connection.h"
#include "session/procedurecatalog.h"
#include "session/schema.h"

namespace tallow::cli {

DbResult<std::unique_ptr<Connection>> openFrom(Args &args)
{
    const auto cs = connectionString(args);
    if (!cs)
        return DbError{
            QStringLiteral(
                "没有数据库连接：请用 --connection CS、--database FILE 或环境变量 TALLOW_CONNECTION 指定。"),
            QString()};
    return Connection::open(*cs);
}

int reportError(const DbError &e)
{
    err() << e.description() << '\n';
    if (!e.statement.isEmpty())
        err() << "语句：" << e.statement << '\n';
    err().flush();
    return 1;
}

QString queryUsage()
{
    return QStringLiteral("用法：tallow-report query [--connection CS | --database FILE] \"SQL\"\n"
                          "  执行查询，以 TSV 输出结果（第一行为字段名）。\n");
}

QString callUsage()
{
    QStringList names;
    // Procedure names are listed in the order procedureSignatures gives them.
    for (const auto &p : procedureSignatures())
        names << p.name;
    return QStringLiteral(
               "用法：tallow-report call [--connection CS | --database FILE] PROCEDURE name=value ...\n"
               "  调用存储过程，参数按名称给出，未给出的为空（数字为 0）；以 TSV 输出结果。\n"
               "  存储过程：%1\n")
        .arg(names.join(QStringLiteral(", ")));
}

QString schemaUsage()
{
    return QStringLiteral("用法：tallow-report schema [--backend sqlite|postgresql]\n"
                          "  输出数据库的表、视图和初始数据脚本（默认 sqlite）。\n");
}

QString upgradeUsage()
{
    return QStringLiteral(
        "用法：tallow-report upgrade [--check] [--connection CS | --database FILE]\n"
        "  说出账套的结构版本与本程序的版本（schema N, current M），并把落后的账套升级到本程序的版本：\n"
        "  依次执行尚未执行的迁移，再重建本组件的视图、触发器和服务器上的函数，全部在一个事务中。\n"
        "  --check 只检查：账套是当前版本时退出状态为 0，落后时为 1。\n"
        "  比本程序新的账套不改动，退出状态为 1。\n");
}

int upgradeCommand(Args args)
{
    // --check is taken before openFrom and unknownOption, so neither sees it.
    const bool check = args.flag(QStringLiteral("check"));
    auto db = openFrom(args);
    if (auto unknown = args.unknownOption())
        return usageError(QStringLiteral("未知选项 %1").arg(*unknown), QStringLiteral("upgrade"));
    if (!args.rest().isEmpty())
        return usageError(QStringLiteral("多出了参数“%1”。").arg(args.rest().join(u' ')),
                          QStringLiteral("upgrade"));
    if (!db)
        return reportError(db.error());
    const auto version = schemaVersion(*db.value());
    if (!version)
        return reportError(version.error());
    const int current = currentSchemaVersion();
    out() << QStringLiteral("schema %1, current %2").arg(*version).arg(current) << '\n';
    // Returns early when writing the version line failed or the book is already current, so a
    // current book gives 0 even under --check. Example: schema 5, current 5 gives 0; schema 4 with
    // --check gives 1.
    if (int written = finishOut(); written != 0 || *version == current)
        return written;
    if (check)
        return ExitFailure;
    // Reached only with a version that differs from current and without --check.
    if (DbStatus st = upgradeSchema(*db.value()); !st)
        return reportError(st.error());
    out() << QStringLiteral("已升级到 schema %1。").arg(current) << '\n';
    return finishOut();
}

int queryCommand(Args args)
{
    auto db = openFrom(args);
    if (auto unknown = args.unknownOption())
        return usageError(QStringLiteral("未知选项 %1").arg(*unknown), QStringLiteral("query"));
    // Exactly one positional argument: an SQL statement with spaces must be quoted as one shell
    // word.
    if (args.rest().size() != 1)
        return usageError(QStringLiteral("需要一条 SQL 语句（一个参数）。"), QStringLiteral("query"));
    if (!db)
        return reportError(db.error());
    auto rs = db.value()->query(args.rest().first());
    if (!rs)
        return reportError(rs.error());
    // A failed read returns 1 without finishOut; writeTsv has already flushed the output.
    return writeTsv(rs.value(), out()) ? finishOut() : 1;
}

int callCommand(Args args)
{
    auto db = openFrom(args);
    const auto usage = [](const QString &message) { return usageError(message, QStringLiteral("call")); };
    if (auto unknown = args.unknownOption())
        return usage(QStringLiteral("未知选项 %1").arg(*unknown));
    if (args.rest().isEmpty())
        return usage(QStringLiteral("缺少存储过程的名称。"));
    const QString name = args.rest().first();
    const ProcedureSignature *sig = findProcedure(name);
    if (!sig)
        return usage(QStringLiteral("没有名为“%1”的存储过程。").arg(name));
    // Every declared parameter is passed; one not given on the command line is empty (0 for numbers).
    QList<ProcedureParameter> params;
    // Parameters are built in the signature's order and with its types, so callProcedure gets them
    // in that order whatever order the command line used.
    for (const ParameterDecl &d : sig->parameters)
        params.append(
            {d.name, d.type, d.size, d.type == ParamType::BigInt ? QVariant(0) : QVariant(QString())});
    for (const QString &arg : args.rest().mid(1)) {
        // eq <= 0 rejects both a missing = (-1) and an empty name (=x, at 0). The value may be
        // empty or contain more = signs: a=b=c sets a to b=c.
        const qsizetype eq = arg.indexOf(u'=');
        if (eq <= 0)
            return usage(QStringLiteral("参数“%1”不是 name=value 的形式。").arg(arg));
        const QString pname = arg.left(eq);
        auto it = std::find_if(params.begin(), params.end(), [&](const ProcedureParameter &p) {
            // Names match without regard to case; when a name is given twice, the later value
            // wins.
            return p.name.compare(pname, Qt::CaseInsensitive) == 0;
        });
        if (it == params.end())
            return usage(QStringLiteral("过程 %1 没有参数“%2”。").arg(sig->name, pname));
        // The value is kept as text, even for a BigInt parameter.
        it->value = arg.mid(eq + 1);
    }
    if (!db)
        return reportError(db.error());
    // The signature's own spelling of the name is passed, not the one typed.
    auto rs = db.value()->callProcedure(sig->name, params);
    if (!rs)
        return reportError(rs.error());
    return writeTsv(rs.value(), out()) ? finishOut() : 1;
}

int schemaCommand(Args args)
{
    // Only the exact lowercase words are accepted; when the option is absent, sqlite is used.
    const QString backend = args.option(QStringLiteral("backend")).value_or(QStringLiteral("sqlite"));
    if (auto unknown = args.unknownOption())
        return usageError(QStringLiteral("未知选项 %1").arg(*unknown), QStringLiteral("schema"));
    if (!args.rest().isEmpty())
        return usageError(QStringLiteral("多出了参数“%1”。").arg(args.rest().join(u' ')),
                          QStringLiteral("schema"));
    Backend kind;
    if (backend == QLatin1String("sqlite")) {
        kind = Backend::Sqlite;
    } else if (backend == QLatin1String("postgresql")) {
        kind = Backend::PostgreSql;
    } else {
        return usageError(QStringLiteral("--backend 只能是 sqlite 或 postgresql，而不是“%1”。").arg(backend),
                          QStringLiteral("schema"));
    }
    // Each part is written in the order schemaParts gives, followed by a newline.
    for (const QString &part : schemaParts(kind))
        out() << schemaResource(kind, part) << '\n';
    return finishOut();
}

} // namespace tallow::cli
