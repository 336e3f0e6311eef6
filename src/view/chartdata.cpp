/*
 * Turns a filled report grid into chart data: each function finds its columns by layout key, reads
 * only rows that are not summary rows (except the aging's total row), and returns Bars or a Series
 * that the charts draw. A missing required column gives bars with only a title, which isEmpty()
 * reports as empty. Categories are kept in step with every series by appending one value per
 * series for each new category. Labels pass through uniqueLabel so that two equal labels stay two
 * bars.
 */
#include "view/chartdata.h"

#include <QCoreApplication>

#include <algorithm>

namespace tallow::ChartData {

namespace {

// The column of that key (the layout's stable name for it), or -1.
int column(const FlexGrid &grid, const QString &key)
{
    return grid.colOfKey(key);
}

// The aging's bucket columns: those after the balance, named by the second heading row.
QList<int> bucketColumns(const FlexGrid &grid)
{
    QList<int> out;
    // Every column to the right of f1 counts as a bucket, whether hidden or not; without f1 there
    // are no buckets and both aging charts come out empty.
    const int balance = column(grid, "f1");
    if (balance < 0)
        return out;
    for (int c = balance + 1; c < grid.cols(); ++c)
        out << c;
    return out;
}

int totalRow(const FlexGrid &grid)
{
    // Searching from the bottom, this takes the last summary row that is neither a subtotal nor a
    // percent row; with none, agingTotals gives 0 for every bucket.
    for (int r = grid.rows() - 1; r >= grid.fixedRows(); --r)
        if (grid.isSummaryRow(r) && !grid.isSubtotalRow(r) && !grid.isPercentRow(r))
            return r;
    return -1;
}

// A category's label that no earlier one has: the chart's axis would draw two bars of one label as one.
QString uniqueLabel(const QStringList &taken, const QString &label)
{
    QString unique = label;
    // With "A" and "A (2)" taken, "A" is tried, then "A (2)", and "A (3)" is returned.
    for (int n = 2; taken.contains(unique); ++n)
        unique = QStringLiteral("%1 (%2)").arg(label).arg(n);
    return unique;
}

} // namespace

Bars agingByGroup(const FlexGrid &grid, const QHash<QString, QString> &groupOf)
{
    Bars bars;
    bars.title = QCoreApplication::translate("ChartData", "账龄分布（按分组）");
    const int code = column(grid, "fcustomeridNumber");
    const QList<int> buckets = bucketColumns(grid);
    if (code < 0 || buckets.isEmpty())
        return bars;
    for (int c : buckets)
        bars.series.append({grid.text(grid.fixedRows() - 1, c), {}});
    QHash<QString, int> index;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (grid.isSummaryRow(r) || grid.text(r, code).isEmpty())
            continue;
        const QString text = grid.text(r, code);
        // A group label from groupOf wins; otherwise the last dot-separated part is dropped, and a
        // code with no dot is a group of its own.
        const QString group = groupOf.value(text, text.contains(u'.') ? text.section(u'.', 0, -2) : text);
        auto it = index.find(group);
        if (it == index.end()) {
            // index maps a group to its category position; a new group gets a 0 in every series so
            // that values[*it] exists below.
            it = index.insert(group, int(bars.categories.size()));
            bars.categories << group;
            for (Series &s : bars.series)
                s.values << 0;
        }
        for (int i = 0; i < buckets.size(); ++i)
            bars.series[i].values[*it] += grid.number(r, buckets[i]);
    }
    return bars;
}

Series agingTotals(const FlexGrid &grid)
{
    Series totals{QCoreApplication::translate("ChartData", "账龄合计"), {}};
    const int total = totalRow(grid);
    for (int c : bucketColumns(grid))
        totals.values << (total < 0 ? 0 : grid.number(total, c));
    return totals;
}

Bars topMargins(const FlexGrid &grid, int count)
{
    Bars bars;
    bars.title = QCoreApplication::translate("ChartData", "销售毛利率前 %1 名").arg(count);
    const int margin = column(grid, "margin");
    const int amount = column(grid, "fAmount1");
    const int customer = column(grid, "fcustomerName");
    const int itemCode = column(grid, "fItemNumber");
    const int item = column(grid, "fItemName");
    if (margin < 0 || amount < 0)
        return bars;
    QList<std::pair<double, int>> rows;
    // Rows with a zero amount are left out, so their margin is never ranked.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        if (!grid.isSummaryRow(r) && grid.number(r, amount) != 0)
            rows.append({grid.number(r, margin), r});
    // The stable sort keeps grid order among equal margins before the first count rows are kept.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    rows = rows.mid(0, count);
    Series s{QCoreApplication::translate("ChartData", "销售毛利率(%)"), {}};
    for (const auto &[value, r] : rows) {
        // Items by code and name: two items of one name are two bars, not one.
        QStringList label;
        if (customer >= 0)
            label << grid.text(r, customer);
        if (item >= 0)
            label << (itemCode >= 0 ? grid.text(r, itemCode) + u' ' : QString()) + grid.text(r, item);
        bars.categories << uniqueLabel(bars.categories, label.join(QStringLiteral(" / ")));
        // The margin is read as a fraction: 0.235 is drawn as 23.5.
        s.values << value * 100;
    }
    bars.series << s;
    return bars;
}

Bars stockLevels(const FlexGrid &grid, int count)
{
    Bars bars;
    bars.title = QCoreApplication::translate("ChartData", "库存与上下限");
    const int code = column(grid, "fItemNumber");
    const int name = column(grid, "itemNameModel");
    const int low = column(grid, "fminQty"), high = column(grid, "fMaxQty"), qty = column(grid, "fQty");
    if (name < 0 || low < 0 || high < 0 || qty < 0)
        return bars;
    QList<std::pair<double, int>> rows; // departure from the range, relative to the level passed
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (grid.isSummaryRow(r))
            continue;
        const double q = grid.number(r, qty), lo = grid.number(r, low), hi = grid.number(r, high);
        // The departure is relative to the limit passed: stock 5 against a minimum of 20 gives
        // 0.75, and 150 against a maximum of 100 gives 0.5. A limit of 0 or less is no limit on
        // that side, and rows within range (off 0) are dropped.
        double off = 0;
        if (lo > 0 && q < lo)
            off = (lo - q) / lo;
        else if (hi > 0 && q > hi)
            off = (q - hi) / hi;
        if (off > 0)
            rows.append({off, r});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    rows = rows.mid(0, count);
    Series lows{QCoreApplication::translate("ChartData", "最低库存"), {}},
        stock{QCoreApplication::translate("ChartData", "实存数量"), {}},
        highs{QCoreApplication::translate("ChartData", "最高库存"), {}};
    for (const auto &[off, r] : rows) {
        // The label is the item code, when that column exists, followed by the name, made unique
        // so that items sharing a name stay separate bars.
        bars.categories << uniqueLabel(bars.categories, (code >= 0 ? grid.text(r, code) + u' ' : QString()) +
                                                            grid.text(r, name));
        lows.values << grid.number(r, low);
        stock.values << grid.number(r, qty);
        highs.values << grid.number(r, high);
    }
    bars.series << lows << stock << highs;
    return bars;
}

} // namespace tallow::ChartData
