// A filled grid written out as text: an aligned table of what the user sees,
// TSV of everything stored, or JSON with texts, layout and row colours.
#pragma once

#include "../controls/flexgrid.h"

namespace tallow {

// Visible columns, shown texts, padded by display width (a Chinese character counts two).
QString gridToText(const FlexGrid &grid);
// Every row and every column (hidden ones too), stored texts.
QString gridToTsv(const FlexGrid &grid);
// rows, cols, fixedRows, hiddenCols, formats, stored and shown texts, back colours of rows.
QByteArray gridToJson(const FlexGrid &grid);

} // namespace tallow
