// Print templates kept in tblReportPrint, one per report type id, and the
// template a grid gets when none is stored.
#pragma once

#include <tallowreport/global.h>

#include "print/gui/templatereport.h"
#include "session/connection.h"

#include <optional>

namespace tallow::TemplateStore {

// The stored template's bytes; nothing when the report has none (the last row wins).
TALLOW_PRINT_EXPORT DbResult<std::optional<QByteArray>> read(Connection &connection, qint16 reportTypeId);

// Why the template can never print (paper too small for its margins, a header taller
// than the page), or nothing: what is refused at import and save, not at every print.
TALLOW_PRINT_EXPORT std::optional<QString> printProblem(const Template &layout);

// Replaces the report's row in one transaction, keeping fFileName and fReportName
// of a row that existed (empty for a new one); a failure leaves the old row.
TALLOW_PRINT_EXPORT DbStatus save(Connection &connection, qint16 reportTypeId, const QByteArray &bytes);

// A template made from the grid: its visible columns (headings, widths,
// alignments, formats, the columns that name the row) as text fields f1…, so
// that it prints each cell as the window shows it; a report header on every
// page with the title as control 1, controls 2 and 3 for the cut-off date and
// code range (money reports, which fill them) or control 2 for the run's
// criteria line (the others); 审核 and 制表人 as report footer controls 1 and
// 2. Landscape when the columns need it, and fitted to the page width.
TALLOW_PRINT_EXPORT Template defaultTemplate(const FlexGrid &grid, const QString &title,
                                             bool moneyTexts = true);

// Report_FetchRecord: detail column j takes the width of the j-th visible grid
// column; one record per grid row from firstDataRow on (subtotal and total rows
// too), field "f" + j from the j-th visible column: a text field as it stands,
// a date field as a date, a number field "0" when the cell is empty.
TALLOW_PRINT_EXPORT void fetchRecords(TemplateReport &report, const FlexGrid &grid, int firstDataRow);

} // namespace tallow::TemplateStore
