// What the three charts show, read from a filled report grid alone (never the
// database again): the aging's buckets per customer group and in total, the
// gross-profit rows with the highest margins, and stock against its levels.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"

namespace tallow::ChartData {

struct TALLOW_CORE_EXPORT Series
{
    QString name;
    QList<double> values; // one per category
};

struct TALLOW_CORE_EXPORT Bars
{
    QString title;
    QStringList categories;
    QList<Series> series;
    bool isEmpty() const { return categories.isEmpty(); }
};

// The aging: one category per customer (or supplier) group, one stacked series per bucket. A
// party's group is its label in groupOf (its code to "01.01 华东"), the caller's from the book;
// else the code without its last part ("01.01.001" -> "01.01").
TALLOW_CORE_EXPORT Bars agingByGroup(const FlexGrid &grid, const QHash<QString, QString> &groupOf = {});
// The aging's bucket totals (from its total row), for the pie: name and amount.
TALLOW_CORE_EXPORT Series agingTotals(const FlexGrid &grid);
// The gross-profit rows with the highest margin, at most count, highest first;
// rows without sales are left out.
TALLOW_CORE_EXPORT Bars topMargins(const FlexGrid &grid, int count = 20);
// Items whose stock is below their minimum or above their maximum, the largest
// departures first (at most count): minimum, stock and maximum side by side.
TALLOW_CORE_EXPORT Bars stockLevels(const FlexGrid &grid, int count = 30);

} // namespace tallow::ChartData
