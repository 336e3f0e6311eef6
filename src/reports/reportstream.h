// A report's rows written out as the report makes them, for the runner and the
// headless API alike: into a device in one of the text forms, or into a workbook.
#pragma once

#include <tallowreport/global.h>

#include "reports/headlessreport.h"
#include "view/gridoutput.h"
#include "view/xlsxexport.h"

#include <optional>

namespace tallow {

// The report's error, with the statement that failed where there is one.
TALLOW_CORE_EXPORT QString reportRunError(const DbStatus &status);

// What a streamed run left behind, for the message that says what went wrong.
struct TALLOW_CORE_EXPORT StreamedRun
{
    std::optional<DbStatus> ran; // the report's own status, once it ran
    bool reachedBack = false;    // the fill went back to rows already written out
    QString spoolProblem;        // the temporary file rows waited in could not keep them
    // Why the run failed where the device is not to blame; nothing when it did not, or the device is.
    std::optional<QString> failure(const HeadlessReport &report) const;
};

// Rows go to the device in the format as the report makes them: the grid holds two. False when the
// run failed (outcome says why) or the device took less than it was given.
TALLOW_CORE_EXPORT bool streamReport(HeadlessReport &report, Session &session, GridFormat format,
                                     QIODevice &device, const RecordsHeader &header, StreamedRun &outcome);

// The same through a writer of the caller's own (a web page's table).
TALLOW_CORE_EXPORT bool streamReport(HeadlessReport &report, Session &session, GridWriter &writer,
                                     StreamedRun &outcome);

// The report into a workbook at path, its rows as they are made; the file appears whole or not at
// all. Why it failed, or nothing.
TALLOW_CORE_EXPORT std::optional<QString> writeReportWorkbook(HeadlessReport &report, Session &session,
                                                              const QString &path, XlsxCells cells);

} // namespace tallow
