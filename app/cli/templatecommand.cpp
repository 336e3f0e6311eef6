// tallow-report template: moving print templates between tblReportPrint and
// .grf files, and writing the default template of a report.
#include "dbcommands.h"

#include "print/gui/templatestore.h"
#include "reports/gui/templateprintreports.h"
#include "reports/headlessreport.h"
#include "reports/reportregistry.h"
#include "session/bookfiles.h"
#include "session/filewrite.h"

namespace tallow::cli {

namespace {

// Lists, for each report in the registry, the template numbers it owns, for example "12、13 title".
// An id is counted only under the descriptor that reportPrintingUnder returns for it, so an id
// found in several descriptors is listed once.
QString usage()
{
    QStringList ids;
    for (const ReportDescriptor &report : reportRegistry()) {
        QStringList own;
        for (const TemplatePrinting &t : report.templates)
            if (reportPrintingUnder(t.id) == &report)
                own << QString::number(t.id);
        if (!own.isEmpty())
            ids << own.join(u'、') + u' ' + report.title;
    }
    return QStringLiteral("用法：tallow-report template export|import|default 报表类型号 FILE "
                          "[--connection CS | --database FILE]\n"
                          "  export  把保存的模板写到文件；import  检查文件中的模板并保存；\n"
                          "  default 写出该报表的默认模板（%1）\n")
        .arg(ids.join(QStringLiteral("，")));
}

// The grid a template report's window would print, for its default template.
DbResult<FlexGrid> gridOf(Session &session, qint16 id)
{
    // A null descriptor makes the loop run over an empty list, so the call falls through to the
    // "no print template" error.
    const ReportDescriptor *descriptor = reportPrintingUnder(id);
    for (const TemplatePrinting &t : descriptor ? descriptor->templates : QList<TemplatePrinting>()) {
        if (t.id != id)
            continue;
        auto report = makeHeadlessReport(descriptor->name);
        // Sets the control values the template entry names before the run, so the grid matches the
        // one that report's window would print. The first control that is refused ends the call
        // with its message.
        for (const auto &[control, value] : t.runWith)
            if (auto error = report->set(control, value))
                return DbError{*error, QString()};
        FlexGrid grid;
        if (DbStatus st = report->run(session, grid); !st)
            return st.error();
        return grid;
    }
    return DbError{QStringLiteral("报表类型号 %1 没有打印模板。").arg(id), QString()};
}

} // namespace

// Dispatches the export, import and default verbs. Each takes a report type number and a file, and
// the function returns the exit code.
int templateCommand(Args args)
{
    if (wantsHelp(args)) {
        out() << usage();
        return finishOut();
    }
    const auto wrong = [](const QString &message) { return usageError(message, QStringLiteral("template")); };
    const auto connection = connectionString(args);
    if (auto unknown = args.unknownOption())
        return wrong(QStringLiteral("未知选项 %1").arg(*unknown));
    const QStringList rest = args.rest();
    // rest.value(0) is an empty string when no words were given, so a missing verb fails the same
    // test as an unknown one.
    if (!QStringList{"export", "import", "default"}.contains(rest.value(0)))
        return wrong(QStringLiteral("需要 export、import 或 default。"));
    // Every verb needs exactly the verb, the type number and the file name.
    if (rest.size() != 3)
        return wrong(QStringLiteral("%1 需要报表类型号和文件名两个参数。").arg(rest[0]));
    bool idOk = false;
    // toShort fails both for text that is not a number and for numbers outside qint16, such as
    // 40000.
    const qint16 id = rest[1].toShort(&idOk);
    if (!idOk)
        return wrong(QStringLiteral("报表类型号是一个整数，而不是“%1”。").arg(rest[1]));
    const QString &verb = rest[0], &file = rest[2];
    // The type number is checked against TemplatePrint before the book is opened.
    if (!TemplatePrint::report(id))
        return wrong(QStringLiteral("报表类型号 %1 没有打印模板。").arg(id));

    QString error;
    const auto session = openSession(connection, std::nullopt, &error);
    if (!session)
        return fail(error);
    // export and default write the file, so only they check the path against the book. import only
    // reads it.
    if (verb != QLatin1String("import"))
        if (auto why = outputOverBook(session->settings().DBConnectionString, file))
            return wrong(*why);
    // default builds the template from the grid the report produces, with its title and money
    // texts, and saves it to the file without touching the stored templates.
    if (verb == QLatin1String("default")) {
        auto grid = gridOf(*session, id);
        if (!grid)
            return fail(grid.error().description());
        const auto report = TemplatePrint::report(id);
        const Template t = TemplateStore::defaultTemplate(grid.value(), report->title, report->moneyTexts);
        if (DbStatus st = t.saveFile(file); !st)
            return fail(st.error().description());
        return 0;
    }
    // export and import share one connection scope for their reads and writes of the stored
    // template.
    ConnectionScope scope(session->db);
    if (!scope.ok())
        return fail(scope.status().error().description());
    if (verb == QLatin1String("export")) {
        // Two failures are kept apart here: a read error, and a successful read that found no
        // template for the id.
        auto stored = TemplateStore::read(scope.connection(), id);
        if (!stored)
            return fail(stored.error().description());
        if (!stored.value())
            return fail(QStringLiteral("报表类型号 %1 还没有保存的模板（template default 可写出默认模板）。")
                            .arg(id));
        if (DbStatus st = writeWholeFile(file, *stored.value()); !st)
            return fail(st.error().description());
        return 0;
    }
    // The file is loaded and checked by printProblem first. What gets stored is loaded->save(),
    // the loaded template written out again, not the file's own bytes.
    auto loaded = Template::loadFile(file);
    if (!loaded)
        return fail(loaded.error().description());
    if (auto why = TemplateStore::printProblem(loaded.value()))
        return fail(*why);
    if (DbStatus st = TemplateStore::save(scope.connection(), id, loaded->save()); !st)
        return fail(st.error().description());
    return 0;
}

} // namespace tallow::cli
