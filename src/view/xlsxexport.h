// The grid into the first worksheet of a new workbook: every cell as the
// grid shows it, as text with the text number format "@". Grid row i lands in
// worksheet row i + 1 and grid column j in worksheet column j, so the narrow
// column 0 has no worksheet cell and column 1 is column A.
#pragma once

#include "../tallowreport_global.h"

#include "../controls/flexgrid.h"
#include "../session/dbresult.h"

namespace tallow {

// A worksheet holds at most 1,048,576 rows.
inline constexpr int xlsxMaxRows = 1048576;
// Writes the workbook; an error names the file and the writer's reason. Rows
// beyond a worksheet's room continue on the next worksheet, which starts with
// the heading rows again.
TALLOW_CORE_EXPORT DbStatus exportToXlsx(const FlexGrid &grid, const QString &path,
                                         int rowsPerSheet = xlsxMaxRows);

} // namespace tallow
