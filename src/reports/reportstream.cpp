/*
 * Turns a headless report's run into output as rows are made. The grid gets a sink (a text-format
 * writer, a caller's writer or a workbook), the report fills it, finishRows passes on the rest,
 * and the sink finishes. StreamedRun records the run's status, whether the fill went back to rows
 * already passed on, and the writer's problem. failure reports these in that order. reportRunError
 * adds the failing statement to an error's description.
 */
#include "reports/reportstream.h"

#include "reports/reportregistry.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace tallow {

QString reportRunError(const DbStatus &status)
{
    QString message = status.error().description();
    if (!status.error().statement.isEmpty())
        message += QStringLiteral("\n语句：") + status.error().statement;
    return message;
}

namespace {

// A fill that went back to rows already written out: a fault of the program, not of the data.
QString reachedBackText(const HeadlessReport &report)
{
    return QStringLiteral("内部错误：报表 %1 改动了已经输出的行，结果没有写出。").arg(report.name());
}

} // namespace

std::optional<QString> StreamedRun::failure(const HeadlessReport &report) const
{
    if (ran && !*ran)
        return reportRunError(*ran);
    if (reachedBack)
        return reachedBackText(report);
    if (!spoolProblem.isEmpty())
        return spoolProblem;
    return std::nullopt;
}

bool streamReport(HeadlessReport &report, Session &session, GridFormat format, QIODevice &device,
                  const RecordsHeader &header, StreamedRun &outcome)
{
    const auto writer = makeGridWriter(format, device, &header);
    return streamReport(report, session, *writer, outcome);
}

bool streamReport(HeadlessReport &report, Session &session, GridWriter &writer, StreamedRun &outcome)
{
    // The guard copies the writer's problem into outcome on every return, including one after a
    // failed run.
    const auto noteProblem = qScopeGuard([&] { outcome.spoolProblem = writer.problem(); });
    FlexGrid grid;
    grid.setRowSink(&writer);
    outcome.ran = report.run(session, grid);
    if (!*outcome.ran)
        return false;
    const FlexGrid::Finished finished = grid.finishRows();
    outcome.reachedBack = finished == FlexGrid::Finished::ReachedBack;
    // A fill that reached back fails the stream without calling finish, and a whole fill still
    // fails if finish does.
    return finished == FlexGrid::Finished::Whole && writer.finish(grid);
}

std::optional<QString> writeReportWorkbook(HeadlessReport &report, Session &session, const QString &path,
                                           XlsxCells cells)
{
    const ReportDescriptor *described = findReport(report.name());
    XlsxWriter workbook(
        path, cells, xlsxMaxRows,
        {.title = described ? QCoreApplication::translate("Report", described->title.toUtf8().constData())
                            : QString(),
         .criteria = report.criteriaLine()});
    FlexGrid grid;
    grid.setRowSink(&workbook);
    if (DbStatus st = report.run(session, grid); !st)
        return reportRunError(st);
    // Checked before finish, so a workbook whose written rows were changed afterwards is never
    // completed.
    if (grid.finishRows() == FlexGrid::Finished::ReachedBack)
        return reachedBackText(report);
    if (DbStatus st = workbook.finish(grid); !st)
        return st.error().description();
    return std::nullopt;
}

} // namespace tallow
