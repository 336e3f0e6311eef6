#include "dbcommands.h"

#include "reports/headlessreport.h"
#include "view/gridoutput.h"
#include "view/xlsxexport.h"

#include <QFile>
#include <QRegularExpression>

namespace tallow::cli {

namespace {

QString runUsage()
{
    QString text = QStringLiteral(
        "用法：tallow-report run REPORT [--set CONTROL=VALUE ...] [--sql-only] [--format text|tsv|json|xlsx]\n"
        "                         [--output FILE] [--connection CS | --database FILE] [--user ID]\n"
        "                         [--scheme 方案名称] [--condition 条件文本]\n"
        "报表名称与控件：\n");
    for (const QString &name : headlessReportNames()) {
        text += QStringLiteral("  %1\n").arg(name);
        for (const QString &c : makeHeadlessReport(name)->controls())
            text += QStringLiteral("      %1\n").arg(c);
    }
    text += QStringLiteral("未设置的控件取对话框打开时的默认值（日期为今天，列表为“全部”）。\n");
    return text;
}

} // namespace

int runCommand(Args args)
{
    if (args.flag(QStringLiteral("help"))) {
        out() << runUsage();
        out().flush();
        return 0;
    }
    QStringList sets;
    while (auto s = args.option(QStringLiteral("set")))
        sets << *s;
    const bool sqlOnly = args.flag(QStringLiteral("sql-only"));
    const QString format = args.option(QStringLiteral("format")).value_or(QStringLiteral("text"));
    const auto output = args.option(QStringLiteral("output"));
    const auto user = args.option(QStringLiteral("user"));
    const auto scheme = args.option(QStringLiteral("scheme"));
    const auto condition = args.option(QStringLiteral("condition"));
    const auto connection = connectionString(args);
    if (auto unknown = args.unknownOption())
        return fail(QStringLiteral("未知选项 %1\n\n").arg(*unknown) + runUsage());
    if (args.rest().size() != 1)
        return fail(runUsage());
    if (format != QLatin1String("text") && format != QLatin1String("tsv") && format != QLatin1String("json")
        && format != QLatin1String("xlsx"))
        return fail(QStringLiteral("--format 只能是 text、tsv、json 或 xlsx，而不是“%1”。").arg(format));
    if (format == QLatin1String("xlsx") && !output)
        return fail(QStringLiteral("--format xlsx 需要 --output FILE。"));

    auto report = makeHeadlessReport(args.rest().first());
    if (!report)
        return fail(QStringLiteral("没有报表“%1”。可用的报表：%2")
                        .arg(args.rest().first(), headlessReportNames().join(u'、')));
    if (scheme)
        if (auto error = report->setOption(QStringLiteral("scheme"), *scheme))
            return fail(*error);
    if (condition)
        if (auto error = report->setOption(QStringLiteral("condition"), *condition))
            return fail(*error);
    for (const QString &s : sets) {
        const qsizetype eq = s.indexOf(u'=');
        if (eq <= 0)
            return fail(QStringLiteral("--set 需要 CONTROL=VALUE 的形式，而不是“%1”。").arg(s));
        if (auto error = report->set(s.left(eq), s.mid(eq + 1)))
            return fail(*error);
    }

    IniSettingsStore store;
    QString error;
    auto settings = SessionSettings::load(store, &error);
    if (!settings)
        return fail(error);
    if (connection)
        settings->DBConnectionString = *connection;
    if (user)
        settings->gLoginUserId = *user;
    Session session(*settings);

    QByteArray result;
    if (sqlOnly) {
        auto text = report->criteriaText(session);
        if (!text)
            return fail(text.error().description());
        result = (text.value() + u'\n').toUtf8();
    } else {
        FlexGrid grid;
        if (DbStatus st = report->run(session, grid); !st) {
            QString message = st.error().description();
            if (!st.error().statement.isEmpty())
                message += QStringLiteral("\n语句：") + st.error().statement;
            return fail(message);
        }
        if (format == QLatin1String("xlsx")) {
            if (DbStatus st = exportToXlsx(grid, *output); !st)
                return fail(st.error().description());
            return 0;
        }
        if (format == QLatin1String("json"))
            result = gridToJson(grid);
        else if (format == QLatin1String("tsv"))
            result = gridToTsv(grid).toUtf8();
        else
            result = gridToText(grid).toUtf8();
    }
    if (output) {
        QFile file(*output);
        if (!file.open(QIODevice::WriteOnly) || file.write(result) != result.size())
            return fail(QStringLiteral("无法写入 %1：%2").arg(*output, file.errorString()));
        return 0;
    }
    out().flush();
    fwrite(result.constData(), 1, size_t(result.size()), stdout);
    return 0;
}

} // namespace tallow::cli
