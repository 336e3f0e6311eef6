// Printing from the runner: pages into a PDF file or onto a print queue, and
// the print templates. They live in a module of their own (tallow-report-pages,
// app/cli/pagesmodule.cpp), loaded only by a command that prints or handles
// templates: the runner loads Qt's GUI libraries only then, and a report
// written as text, TSV, CSV, JSON or a workbook starts without them.
#pragma once

#include "clicommon.h"

#include "print/pagesetup.h"
#include "reports/headlessreport.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

namespace tallow::cli {

// Where the pages go: a PDF file, or a print queue.
struct PageTarget
{
    QString pdf;
    QString queue;
};

struct Pages
{
    // The application a printing command runs in: a GUI one, drawing offscreen.
    std::unique_ptr<QCoreApplication> (*application)(int &argc, char **argv);
    // Why a page setup given on the command line cannot print on the default paper.
    std::optional<QString> (*pageSetupProblem)(const PageSetup &setup);
    // The report run and laid out as the preview lays it out, with its title and criteria line,
    // or through the report's template: the stored page setup unless one is given. The exit status.
    int (*writeReportPages)(Session &session, HeadlessReport &report, const std::optional<PageSetup> &given,
                            const PageTarget &target);
    int (*templateCommand)(Args args);
};

// The module's functions, loaded on the first call; nullptr, with the reason
// on standard error, when the module cannot be loaded.
const Pages *pages();

} // namespace tallow::cli

// The module's one entry point.
#define TALLOW_PAGES_ENTRY "tallowReportPages"
