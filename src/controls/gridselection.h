// What the user does with a block of cells: copy it for a spreadsheet, add it
// up in the status bar, and find a text in the grid. A block is a QRect whose
// x runs over columns and y over rows.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"

#include <QRect>

#include <optional>

namespace tallow::GridSelection {

// The block as tab-separated lines, hidden columns left out. Cells appear as
// shown, but numbers without thousands separators, so a spreadsheet pastes them
// as numbers. When the block runs over every data row, the heading rows of its
// columns come first.
TALLOW_CORE_EXPORT QString copyText(const FlexGrid &grid, const QRect &block);

struct TALLOW_CORE_EXPORT Summary
{
    qint64 cells = 0;   // non-empty cells
    qint64 numbers = 0; // of which numbers (in formatted columns)
    double sum = 0;
    bool complete = true; // false: too large a block to add up at once
};
// Adds up the block's numeric cells, in formatted (number) columns only, so a
// code such as 001 is not taken for a number; subtotal and total rows are
// neither counted nor added. Blocks beyond maxCells are not added up.
TALLOW_CORE_EXPORT Summary summarize(const FlexGrid &grid, const QRect &block, qint64 maxCells = 2'000'000);
// "计数：3  求和：1,234.5" for the status bar; empty for a single cell.
TALLOW_CORE_EXPORT QString summaryText(const Summary &s, const QRect &block);

// The next data cell after (row, col), row by row and wrapping round, whose text
// contains what (ASCII letters in any case); hidden columns are passed over.
TALLOW_CORE_EXPORT std::optional<std::pair<int, int>> findNext(const FlexGrid &grid, const QString &what,
                                                               int row, int col);

} // namespace tallow::GridSelection
