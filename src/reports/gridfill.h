// Pieces every report fill shares: the total row and the stock and money grids' look.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "session/recordset.h"

#include <QSet>

namespace tallow {

namespace GridLook {
inline constexpr GridColor buttonFace = GridColor(212, 208, 200); // the system button-face colour
inline constexpr GridColor border = GridColor(162, 162, 162);
inline constexpr GridColor dataBack = GridColor(255, 255, 218);
inline constexpr GridColor totalBack = GridColor(251, 233, 138);
inline constexpr GridColor fixedCells = GridColor(174, 198, 230);

// The stock and money grids' lines, all in the border colour: heading rows
// and total rows have left, top, right and inner vertical lines; a data row
// the same but a top line only when it is not the first data row.
TALLOW_CORE_EXPORT void heading(FlexGrid &grid, int firstRow, int lastRow);
// The agings draw the top line on their first data row as well (topOnFirst).
TALLOW_CORE_EXPORT void dataRow(FlexGrid &grid, int row, int firstDataRow, bool topOnFirst = false);
// Appends a row with the caption in column 1, the heading's lines and the
// total colour; each listed column gets the sum of rows [firstDataRow, lastDataRow].
TALLOW_CORE_EXPORT int totalRow(FlexGrid &grid, const QString &caption, const QList<int> &columns,
                                int firstDataRow, int lastDataRow);
} // namespace GridLook

// Appends the total row (caption in column 1) with a one-pixel top border in
// the button-face colour, and writes into each listed column the sum of the
// rows from firstDataRow to the row before the total, leaving out the rows in
// skipRows (subtotals). Does nothing when there is no data row.
void addTotalRow(FlexGrid &grid, const QString &caption, const QList<int> &columns, int firstDataRow,
                 const QSet<int> &skipRows = {});

// The indexes of the named fields, or an error naming the first one missing.
TALLOW_CORE_EXPORT DbResult<QList<int>> fieldIndexes(const Recordset &rs, const QStringList &names);

} // namespace tallow
