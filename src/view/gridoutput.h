// A filled grid written out as text: an aligned table of what the user sees,
// CSV of the same, TSV of everything stored, or JSON with texts, layout and row colours.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"

#include <QIODevice>

#include <memory>

namespace tallow {

// Visible columns, shown texts, padded by display width (a Chinese character counts two).
TALLOW_CORE_EXPORT QString gridToText(const FlexGrid &grid);
// Every row and every column (hidden ones too), stored texts, in UTF-8: the
// grid's own lines, copied once.
TALLOW_CORE_EXPORT QByteArray gridToTsv(const FlexGrid &grid);
// RFC 4180 CSV of what the user sees (visible columns, shown texts), CRLF line
// ends, UTF-8 with a byte order mark so that spreadsheet programs read Chinese text.
TALLOW_CORE_EXPORT QByteArray gridToCsv(const FlexGrid &grid);
// rows, cols, fixedRows, hiddenCols, formats, stored and shown texts, back colours of rows.
TALLOW_CORE_EXPORT QByteArray gridToJson(const FlexGrid &grid);

// An output written as the grid's rows come: a grid hands each row to it while it is
// filled (FlexGrid::setRowSink), or writeGrid gives it the rows of a filled grid. TSV,
// CSV and the records go out row by row; the text form (which needs every column's
// width) and the JSON form (whose counts and colours come first) keep the rows in a
// spool that moves to a temporary file when it grows, so memory stays flat.
class TALLOW_CORE_EXPORT GridWriter : public GridRowSink
{
public:
    // Writes what only the end can tell, after the last row; false when the device took less
    // than it was given.
    virtual bool finish(const FlexGrid &grid) = 0;
    // Why a row could not be kept where the device is not to blame (the temporary file rows
    // wait in), or empty.
    virtual QString problem() const { return {}; }
};

enum class GridFormat
{
    Text,
    Tsv,
    Csv,
    Json,
    Jsonl
};

struct RecordsHeader;
// header is read by the records form only, and must outlive the writer.
TALLOW_CORE_EXPORT std::unique_ptr<GridWriter> makeGridWriter(GridFormat format, QIODevice &device,
                                                              const RecordsHeader *header = nullptr);
// Every row of a filled grid through the writer, then its finish.
TALLOW_CORE_EXPORT bool writeGrid(const FlexGrid &grid, GridWriter &writer);

// The text, TSV and CSV forms written to a device row by row as they are made,
// so that a million rows are not held a second time; false when the device
// took less than it was given.
TALLOW_CORE_EXPORT bool writeGridText(const FlexGrid &grid, QIODevice &device);
TALLOW_CORE_EXPORT bool writeGridTsv(const FlexGrid &grid, QIODevice &device);
TALLOW_CORE_EXPORT bool writeGridCsv(const FlexGrid &grid, QIODevice &device);
// The JSON form likewise, byte for byte as gridToJson gives it.
TALLOW_CORE_EXPORT bool writeGridJson(const FlexGrid &grid, QIODevice &device);

// What the first line of the records form says of the run.
struct TALLOW_CORE_EXPORT RecordsHeader
{
    QString report; // the registry name
    QString title;
    QList<std::pair<QString, QString>> criteria; // the controls set, by name
};

// Records for programs, one JSON object per line: first the report, title, criteria and columns (key,
// heading, type, decimals), then a record per row below the headings keyed by the columns' keys
// (position for a column without one), with "kind" row, subtotal or total. Numbers are JSON numbers
// with the stored value, dates yyyy-MM-dd, texts as shown, blanks null. Written row by row.
TALLOW_CORE_EXPORT bool writeGridJsonl(const FlexGrid &grid, const RecordsHeader &header, QIODevice &device);

} // namespace tallow
