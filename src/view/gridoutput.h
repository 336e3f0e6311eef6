// A filled grid written out as text: an aligned table of what the user sees,
// CSV of the same, TSV of everything stored, or JSON with texts, layout and row colours.
#pragma once

#include "../tallowreport_global.h"

#include "../controls/flexgrid.h"

#include <QIODevice>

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
