// tallow-report-pages: the runner's printing, loaded by the commands that print
// or handle templates (see pages.h). It uses the runner's own shared pieces
// (clicommon.h), which the runner exports to it.
#include "dbcommands.h"
#include "pages.h"

#include "print/gui/pageoutput.h"
#include "print/gui/pagespool.h"
#include "print/gui/paper.h"
#include "print/gui/printinfostore.h"
#include "reports/gridprintreports.h"
#include "reports/gui/templateprintreports.h"
#include "reports/reportstream.h"
#include "session/sharedconnection.h"

#include <QGuiApplication>

namespace tallow::cli {

namespace {

// Why a page setup cannot print, as the runner says it.
int setupFailure(const PageSetup &setup, const QString &why)
{
    return fail(QStringLiteral("页面设置 %1 无法打印：%2").arg(setup.toText(), why));
}

int writePages(const Paginator &pages, const PageTarget &target)
{
    if (pages.error())
        return setupFailure(pages.pageSetup(), *pages.error());
    for (const QString &warning : pages.warnings())
        err() << warning << '\n';
    err().flush();
    const DbStatus st =
        target.queue.isEmpty()
            ? writePdf(pages, target.pdf)
            : printOnQueue(
                  pages,
                  QueueJob{.queue = target.queue, .title = pages.title(), .copies = 1, .from = 0, .to = -1});
    if (!st)
        return fail(st.error().description());
    return 0;
}

// A template report on pages: the stored template, or the default one made
// from the grid; its page unless one is given.
int writeTemplatePages(Session &session, const RunFacts &run, const TemplatePrint::Report &report,
                       const FlexGrid &grid, const std::optional<PageSetup> &given,
                       const QString &criteriaLine, const PageTarget &target)
{
    auto layout = withConnection(session.db,
                                 [&](Connection &c) { return TemplatePrint::templateFor(c, report, grid); });
    if (!layout)
        return fail(layout.error().description());
    const TemplateReport filled = TemplatePrint::fill(layout.value(), report, grid,
                                                      {.cutoffDate = run.cutoffDateText,
                                                       .codeRange = run.codeRangeText,
                                                       .userName = session.settings().gLoginUserName,
                                                       .criteriaLine = criteriaLine});
    const auto pages = given ? filled.layOut(*given, layout->pageSize()) : filled.layOut();
    return writePages(*pages, target);
}

// The report run and laid out as the preview lays it out, with the title and the criteria line, into
// a PDF file or onto a queue: the report's stored page setup unless one is given. The rows are laid on
// pages as they arrive and wait in a temporary file, so a run of any length prints in the memory of a
// page. Template reports print through their template, from the whole grid.
int writeReportPages(Session &session, HeadlessReport &report, const std::optional<PageSetup> &given,
                     const PageTarget &target)
{
    const RunFacts run = report.facts(session);
    if (const auto templated = TemplatePrint::report(run.reportTypeId)) {
        FlexGrid grid;
        if (DbStatus st = report.run(session, grid); !st)
            return fail(reportRunError(st));
        return writeTemplatePages(session, run, *templated, grid, given, report.criteriaLine(), target);
    }
    const QString title =
        QCoreApplication::translate("Report", GridPrint::title(run.reportTypeId).toUtf8().constData());
    if (title.isEmpty())
        return fail(QStringLiteral("这张报表没有打印格式。"));
    PageSetup setup;
    if (given) {
        setup = *given;
    } else {
        QString warning;
        auto stored = withConnection(
            session.db, [&](Connection &c) { return PrintInfo::getMargin(c, run.reportTypeId, &warning); });
        if (!stored)
            return fail(stored.error().description());
        if (!warning.isEmpty()) {
            err() << warning << '\n';
            err().flush();
        }
        setup = stored.value();
    }
    if (auto why = printProblem(setup, defaultPaper()))
        return setupFailure(setup, *why); // before the report runs
    PageSections sections;
    sections.criteriaLine = report.criteriaLine();
    PageSpool spool(title, setup, defaultPaper(), 600, std::move(sections));
    FlexGrid grid;
    grid.setRowSink(&spool);
    StreamedRun outcome;
    outcome.ran = report.run(session, grid);
    if (*outcome.ran) {
        const FlexGrid::Finished finished = grid.finishRows();
        outcome.reachedBack = finished == FlexGrid::Finished::ReachedBack;
        outcome.spoolProblem = spool.problem();
    }
    if (auto failure = outcome.failure(report))
        return fail(*failure);
    return writePages(*spool.pages(grid), target);
}

std::unique_ptr<QCoreApplication> application(int &argc, char **argv)
{
    // Pages need fonts, which need a GUI application; it draws offscreen, with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<QString> pageSetupProblem(const PageSetup &setup)
{
    return printProblem(setup, defaultPaper());
}

const Pages module{.application = application,
                   .pageSetupProblem = pageSetupProblem,
                   .writeReportPages = writeReportPages,
                   .templateCommand = templateCommand};

} // namespace

} // namespace tallow::cli

extern "C" Q_DECL_EXPORT const tallow::cli::Pages *tallowReportPages()
{
    return &tallow::cli::module;
}
