/*
 * Helpers shared by report fills: heading and data row borders with their background colours, two
 * builders that append a captioned total row summing the listed columns, and lookup of field
 * indexes by name in a recordset.
 */
#include "reports/gridfill.h"

#include "controls/numberformat.h"
#include "reports/columntable.h"

namespace tallow {

namespace GridLook {

void heading(FlexGrid &grid, int firstRow, int lastRow)
{
    grid.setBorder(firstRow, lastRow, border, true, true, true, false, true, false);
}

void dataRow(FlexGrid &grid, int row, int firstDataRow, bool topOnFirst)
{
    // Every data row after firstDataRow gets a top line; with topOnFirst the first data row gets
    // one as well.
    grid.setBorder(row, row, border, true, topOnFirst || row > firstDataRow, true, false, true, false);
    grid.setRowBackColor(row, dataBack);
}

int totalRow(FlexGrid &grid, const QString &caption, const QList<int> &columns, int firstDataRow,
             int lastDataRow)
{
    // Column 0 stays blank and the caption goes in column 1.
    grid.addRow({QString(), shownHeading(caption)});
    const int total = grid.rows() - 1;
    grid.setSummaryRow(total);
    grid.setColRepeat(1, true); // the caption prints on every band
    heading(grid, total, total);
    grid.setRowBackColor(total, totalBack);
    const QList<double> sums = grid.sums(columns, firstDataRow, lastDataRow);
    for (qsizetype i = 0; i < columns.size(); ++i)
        grid.setText(total, columns[i], numberToText(sums[i]));
    return total;
}

} // namespace GridLook

void addTotalRow(FlexGrid &grid, const QString &caption, const QList<int> &columns, int firstDataRow,
                 const QSet<int> &skipRows)
{
    // With firstDataRow 2 and only 2 rows (0 and 1), there is no data row and nothing is appended.
    if (grid.rows() <= firstDataRow)
        return;
    // last is taken before addRow, so the new total row is not included in its own sum.
    const int last = grid.rows() - 1;
    grid.addRow({QString(), shownHeading(caption)});
    const int total = grid.rows() - 1;
    grid.setSummaryRow(total);
    grid.setColRepeat(1, true); // the caption prints on every band
    grid.setBorder(total, total, GridLook::buttonFace, false, true, false, false, false, false);
    const QList<double> sums = grid.sums(columns, firstDataRow, last, skipRows);
    for (qsizetype i = 0; i < columns.size(); ++i)
        grid.setText(total, columns[i], numberToText(sums[i]));
}

DbResult<QList<int>> fieldIndexes(const Recordset &rs, const QStringList &names)
{
    QList<int> out;
    for (const QString &name : names) {
        auto index = rs.field(name);
        // Stops at the first missing name and returns its error; indexes found before it are
        // dropped.
        if (!index)
            return index.error();
        out << index.value();
    }
    return out;
}

} // namespace tallow
