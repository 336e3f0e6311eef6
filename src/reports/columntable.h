// A report layout described once: for every column its heading, the record
// field it shows, its width, alignment, kind and display format, and whether
// it is totalled or shows a zero as blank. The fill, the heading rows, the
// totals, the blanking and (through the grid's formats and hidden columns)
// every output read this one description.
//
// Each layout names its column positions in an enum next to its table, so a
// fill says ItemCode, not 2.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "session/dbresult.h"
#include "session/recordset.h"

#include <QList>
#include <QStringList>

#include <initializer_list>

namespace tallow {

// A heading or a total row's caption in the user's language: the texts are marked
// QT_TRANSLATE_NOOP("Column", …) where the tables and fills name them; without a translation loaded
// (the runner, a Chinese desk) the text as it is.
TALLOW_CORE_EXPORT QString shownHeading(const QString &text);

struct TALLOW_CORE_EXPORT Column
{
    QString heading = {};
    QString field = {}; // the record's field shown as it comes; empty where the fill writes the cell
    int width = 0;      // twips, the default until the user stores a width of their own
    CellAlignment alignment = CellAlignment::Left;
    ColumnKind kind = ColumnKind::Text;
    QString format = {}; // the display format of a number column; empty: the text as stored
    bool totalled = false;
    bool blankZero = false; // a zero shows as an empty cell
    bool hidden = false;
    // A figure read rounded to this many decimals (-1: as it comes), where the
    // database sums in binary floating point: cents summed to 34415399.8300001
    // show as the 34415399.83 they stand for, as the server's exact sum does.
    int decimals = -1;
    QString lowerHeading =
        {};              // the second heading row's text, where the layout has two; empty: the heading again
    QString key = {};    // the column's stable key where it has no field; empty: the field
    bool rowKey = false; // names the row (a code or a name): repeated at the left of every printed band
    QString stableKey() const { return key.isEmpty() ? field : key; }
};

// A figure column: right-aligned, of kind Number; the rest as given.
inline Column figure(Column column)
{
    column.alignment = CellAlignment::Right;
    column.kind = ColumnKind::Number;
    return column;
}

class TALLOW_CORE_EXPORT ColumnTable
{
public:
    ColumnTable(std::initializer_list<Column> columns)
        : m_columns(columns)
    {}

    int size() const { return int(m_columns.size()); }
    const Column &operator[](int col) const { return m_columns[col]; }
    Column &operator[](int col) { return m_columns[col]; }
    void append(const Column &column) { m_columns.append(column); }
    void append(const QList<Column> &columns) { m_columns.append(columns); }
    auto begin() const { return m_columns.begin(); }
    auto end() const { return m_columns.end(); }

    // The grid's columns from the table: the heading row or rows (headings
    // centred), widths where the grid has none yet, alignments, formats and
    // hidden columns.
    void layout(FlexGrid &grid, int headingRows = 1) const;
    // The positions of the totalled columns.
    QList<int> totalled() const;
    // Where each column's field is in the record, -1 for a column without a
    // field; an error naming the first field the record does not carry.
    DbResult<QList<int>> fieldIndexes(const Recordset &rs) const;
    // The current record's texts into row, in column order, empty where a
    // column has no field. The row is sized to the table when it is not.
    void read(const Recordset &rs, const QList<int> &indexes, GridRow &row) const;
    // Empties the cells of the blankZero columns that hold a number equal to
    // zero, in rows first to last.
    void blankZeros(FlexGrid &grid, int first, int last) const;
    // The same for a row on its way into the grid: a fill blanks each row before adding it,
    // since a grid that hands its rows on cannot go back to them.
    void blankZeros(GridRow &row) const;

private:
    QList<Column> m_columns;
};

} // namespace tallow
