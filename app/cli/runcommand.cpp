/*
 * Runs the report command: it reads and checks the options, builds the named headless report, and
 * applies the scheme, the condition and every --set pair to it. It then opens the session and
 * holds one connection for the whole run. Output takes one of four paths: the criteria SQL alone;
 * paged PDF or printer output through Pages; an xlsx workbook; or the grid formats streamed row by
 * row. The last path writes to a file or to standard output through writeFile and writeStdout.
 * Argument mistakes go through usage(), which names the command; failures found later go through
 * fail().
 */
#include "dbcommands.h"

#include "pages.h"
#include "reports/headlessreport.h"
#include "reports/reportregistry.h"
#include "reports/reportstream.h"
#include "session/bookfiles.h"
#include "session/filewrite.h"
#include "view/gridoutput.h"
#include "view/xlsxexport.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace tallow::cli {

// Builds the help text. After the fixed part it lists every name from headlessReportNames, each
// followed by the controls of that report, indented one level deeper.
QString runUsage()
{
    QString text = QStringLiteral(
        "用法：tallow-report run REPORT [--set CONTROL=VALUE ...] [--sql-only]\n"
        "                         [--format text|tsv|csv|json|jsonl|xlsx|pdf] [--output FILE] "
        "[--xlsx-values]\n"
        "                         [--page-setup 左,右,上,下,方向[,缩放到页宽]] [--connection CS | --database "
        "FILE]\n"
        "                         [--user ID] [--scheme 方案名称] [--condition 条件文本] [--printer 打印机]\n"
        "  --format pdf 按预览的分页输出（需要 --output），页面设置取该报表保存的设置；\n"
        "  --printer 按同样的分页送到 CUPS 的打印机（队列名称，lpstat -p 列出）；\n"
        "  --format jsonl 每行一个 JSON "
        "对象：先是报表、条件与各列（键、标题、类型、小数位），再是各行记录；\n"
        "  --xlsx-values 工作簿中数字列写成数值、日期列写成日期（默认全部写成文本）；\n"
        "  --page-setup 以缇给出页边距（1440 缇 = 1 英寸），方向 0 纵向、1 横向，缩放到页宽 0 或 "
        "1，只用于本次，不保存。\n"
        "  run --list 每行列出一个报表名称；run REPORT --list-controls 每行列出该报表的一个控件名称。\n"
        "报表名称与控件：\n");
    for (const QString &name : headlessReportNames()) {
        text += QStringLiteral("  %1\n").arg(name);
        // A report is made for each listed name only so that its controls() can be read for the
        // help text.
        for (const QString &c : makeHeadlessReport(name)->controls())
            text += QStringLiteral("      %1\n").arg(c);
    }
    text += QStringLiteral("未设置的控件取对话框打开时的默认值（日期为今天，列表为“全部”）。\n");
    return text;
}

namespace {

// The accepted --format values. Their order is also the order shown in the error message for a
// wrong format, where they are joined with 、.
const QStringList formats = {QStringLiteral("text"), QStringLiteral("tsv"),   QStringLiteral("csv"),
                             QStringLiteral("json"), QStringLiteral("jsonl"), QStringLiteral("xlsx"),
                             QStringLiteral("pdf")};

using Writer = std::function<bool(QIODevice &)>;

// Hands the writer to writeWholeFile and turns a failed status into its description. nullopt means
// the file was written.
std::optional<QString> writeFile(const QString &path, const Writer &write)
{
    if (DbStatus st = writeWholeFile(path, write); !st)
        return st.error().description();
    return std::nullopt;
}

// Runs the writer on a QFile opened on the C stdout stream. If the open, the write, the QFile
// flush or fflush fails, the result is one message carrying strerror(errno).
std::optional<QString> writeStdout(const Writer &write)
{
    // Flushes out() first so that any text it has already buffered reaches standard output before
    // the bytes written here.
    out().flush();
    QFile device;
    if (!device.open(stdout, QIODevice::WriteOnly) || !write(device) || !device.flush() ||
        fflush(stdout) != 0)
        return QStringLiteral("无法写到标准输出：%1").arg(QString::fromLocal8Bit(strerror(errno)));
    return std::nullopt;
}

// The byte form counts as written only when every byte of the array went to the device.
std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    return writeFile(path, [&](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

std::optional<QString> writeStdout(const QByteArray &bytes)
{
    return writeStdout([&](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

} // namespace

// Returns the process exit code: 0 on success, or whatever usage(), fail() or the Pages calls
// return.
int runCommand(Args args)
{
    const auto usage = [](const QString &message) { return usageError(message, QStringLiteral("run")); };
    if (args.flag(QStringLiteral("list"))) {
        // --list must stand alone. Any report name or unknown option makes it a usage error.
        if (!args.rest().isEmpty() || args.unknownOption())
            return usage(QStringLiteral("--list 不带其它参数。"));
        for (const QString &name : headlessReportNames())
            out() << name << '\n';
        return finishOut();
    }
    if (args.flag(QStringLiteral("list-controls"))) {
        // Needs exactly one name. A missing name, extra names and an unknown name all end in the
        // same message, because makeHeadlessReport's null result is tested once.
        const auto listed = args.rest().size() == 1 ? makeHeadlessReport(args.rest().first()) : nullptr;
        if (!listed)
            return usage(QStringLiteral("--list-controls 需要一个报表名称。"));
        for (const ControlDecl &control : listed->declarations())
            out() << control.name << '\n';
        return finishOut();
    }
    QStringList sets;
    // --set may be repeated. Each value is collected in the order given until option() returns
    // nothing more.
    while (auto s = args.option(QStringLiteral("set")))
        sets << *s;
    const bool sqlOnly = args.flag(QStringLiteral("sql-only"));
    const bool xlsxValues = args.flag(QStringLiteral("xlsx-values"));
    const QString format = args.option(QStringLiteral("format")).value_or(QStringLiteral("text"));
    const auto output = args.option(QStringLiteral("output"));
    const auto pageSetupText = args.option(QStringLiteral("page-setup"));
    const auto printer = args.option(QStringLiteral("printer"));
    const auto user = args.option(QStringLiteral("user"));
    const auto scheme = args.option(QStringLiteral("scheme"));
    const auto condition = args.option(QStringLiteral("condition"));
    const auto connection = connectionString(args);
    // The unknown-option check comes only after every option this command knows has been read.
    if (auto unknown = args.unknownOption())
        return usage(QStringLiteral("未知选项 %1").arg(*unknown));
    if (args.rest().isEmpty())
        return usage(QStringLiteral("缺少报表名称（run --list 列出报表）。"));
    if (args.rest().size() != 1)
        return usage(QStringLiteral("只能给一个报表名称，多出了“%1”。").arg(args.rest().mid(1).join(u' ')));
    if (!formats.contains(format))
        return usage(QStringLiteral("--format 只能是 %1，而不是“%2”。").arg(formats.join(u'、'), format));
    if (printer && printer->trimmed().isEmpty())
        return usage(QStringLiteral("--printer 需要打印机的名称（lpstat -p 列出）。"));
    // Because format defaults to "text", an explicit --format text is still allowed with
    // --printer. Any other format, --output or --sql-only is refused.
    if (printer && (output || format != QLatin1String("text") || sqlOnly))
        return usage(
            QStringLiteral("--printer 把报表送到打印机，不能与 --output、--format 或 --sql-only 同用。"));
    // xlsx and pdf are written only to a file, never to standard output.
    if ((format == QLatin1String("xlsx") || format == QLatin1String("pdf")) && !output)
        return usage(QStringLiteral("--format %1 需要 --output FILE。").arg(format));
    std::optional<PageSetup> pageSetup;
    // The page setup is parsed and checked against Pages before the report is built or the book is
    // opened. If pages() is null, the command ends with exit code 1 and no usage text.
    if (pageSetupText) {
        QString why;
        pageSetup = PageSetup::fromText(*pageSetupText, &why);
        if (!pageSetup)
            return usage(why);
        const Pages *printing = pages();
        if (!printing)
            return 1;
        if (auto problem = printing->pageSetupProblem(*pageSetup))
            return usage(*problem);
    }

    auto report = makeHeadlessReport(args.rest().first());
    if (!report)
        return usage(QStringLiteral("没有报表“%1”。可用的报表：%2")
                         .arg(args.rest().first(), headlessReportNames().join(u'、')));
    // The scheme and the condition are set as report options before the criteria, and an error
    // from either becomes a usage error.
    if (scheme)
        if (auto error = report->setOption(QStringLiteral("scheme"), *scheme))
            return usage(*error);
    if (condition)
        if (auto error = report->setOption(QStringLiteral("condition"), *condition))
            return usage(*error);
    Criteria criteria;
    for (const QString &s : sets) {
        // Splits at the first '='. eq is -1 with no '=' and 0 with an empty control name, and both
        // are rejected. The value may be empty or hold further '=': "a=b=c" sets control "a" to
        // "b=c".
        const qsizetype eq = s.indexOf(u'=');
        if (eq <= 0)
            return usage(QStringLiteral("--set 需要 CONTROL=VALUE 的形式，而不是“%1”。").arg(s));
        criteria.set(s.left(eq), s.mid(eq + 1));
    }
    // All collected pairs go to the report in a single setCriteria call.
    if (auto error = report->setCriteria(criteria))
        return usage(*error);

    QString error;
    const auto opened = openSession(connection, user, &error);
    if (!opened)
        return fail(error);
    Session &session = *opened;
    // The --output path is checked by outputOverBook against the book's connection string before
    // anything is written.
    if (output)
        if (auto why = outputOverBook(session.settings().DBConnectionString, *output))
            return usage(*why);
    // One opening of the book for the whole run: the criteria, the fill and the page setup each
    // ask for the connection, and would otherwise open and read the schema again.
    ConnectionScope wholeRun(session.db);
    if (!wholeRun.ok())
        return fail(wholeRun.status().error().description());

    // Only the --sql-only branch fills result. Every other branch returns from inside its own
    // block.
    QByteArray result;
    if (sqlOnly) {
        auto text = report->criteriaText(session);
        if (!text)
            return fail(text.error().description());
        // The criteria text is written as UTF-8 with one trailing newline.
        result = (text.value() + u'\n').toUtf8();
    } else if (printer || format == QLatin1String("pdf")) {
        const Pages *printing = pages();
        if (!printing)
            return 1;
        // Exactly one field of the target is set: the queue name for --printer, otherwise the
        // --output path for pdf. A null pageSetup leaves the report's saved page setup in force.
        return printing->writeReportPages(session, *report, pageSetup,
                                          printer ? PageTarget{.pdf = QString(), .queue = *printer}
                                                  : PageTarget{.pdf = *output, .queue = QString()});
    } else if (format == QLatin1String("xlsx")) {
        if (auto failure = writeReportWorkbook(*report, session, *output,
                                               xlsxValues ? XlsxCells::Values : XlsxCells::Texts))
            return fail(*failure);
        return 0;
    } else {
        // Rows go to the file or the pipe as the report makes them: the grid holds two.
        const RecordsHeader header{
            report->name(),
            QCoreApplication::translate("Report", findReport(report->name())->title.toUtf8().constData()),
            criteria.entries()};
        // Maps the four remaining format names. Anything else, which after the check above can
        // only be "text", becomes GridFormat::Text.
        const GridFormat gridFormat = format == QLatin1String("json")    ? GridFormat::Json
                                      : format == QLatin1String("jsonl") ? GridFormat::Jsonl
                                      : format == QLatin1String("csv")   ? GridFormat::Csv
                                      : format == QLatin1String("tsv")   ? GridFormat::Tsv
                                                                         : GridFormat::Text;
        // Records what the report itself reported while streaming, apart from any error of the
        // device.
        StreamedRun streamed;
        auto write = [&](QIODevice &device) {
            return streamReport(*report, session, gridFormat, device, header, streamed);
        };
        const auto writeError = output ? writeFile(*output, write) : writeStdout(write);
        // A report failure is checked before the write error, so it is the message shown when both
        // happen.
        if (auto failure = streamed.failure(*report))
            return fail(*failure);
        if (writeError)
            return fail(*writeError);
        return 0;
    }
    // Reached only by --sql-only, which sends its text to the file or to standard output.
    if (auto writeError = output ? writeFile(*output, result) : writeStdout(result))
        return fail(*writeError);
    return 0;
}

} // namespace tallow::cli
