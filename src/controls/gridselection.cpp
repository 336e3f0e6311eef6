/*
 * Works on a rectangular block of a FlexGrid and on text search in it. copyText writes the block
 * as tab- and newline-separated text. summarize counts the block's non-empty cells and adds up the
 * numbers in formatted columns, and summaryText words that result. findNext searches forward with
 * wrap-around. Hidden columns are skipped in all four, and summarize leaves summary rows out.
 */
#include "controls/gridselection.h"

#include "controls/numberformat.h"

namespace tallow::GridSelection {

namespace {

// Data cells of a formatted column lose their commas, so a grouped figure copies as a plain
// number. Heading cells and unformatted columns copy exactly as shown.
QString copiedCell(const FlexGrid &grid, int row, int col)
{
    if (row < grid.fixedRows() || grid.colFormat(col).isEmpty())
        return grid.shownText(row, col);
    QString shown = grid.shownText(row, col);
    shown.remove(u',');
    return shown;
}

bool containsFolded(const QString &text, const QString &what)
{
    return text.contains(what, Qt::CaseInsensitive);
}

} // namespace

QString copyText(const FlexGrid &grid, const QRect &block)
{
    const QRect b = block.normalized();
    QList<int> cols;
    for (int c = std::max(0, b.left()); c <= std::min(b.right(), grid.cols() - 1); ++c)
        if (!grid.colHidden(c))
            cols << c;
    QStringList rows;
    const auto addRow = [&](int r) {
        QStringList cells;
        for (int c : cols)
            cells << copiedCell(grid, r, c);
        rows << cells.join(u'\t');
    };
    // A block from the first data row (or above) down to the last row counts as whole columns, so
    // the heading rows above it are copied first. For example, with fixedRows 1 and rows 1..99 of
    // 100, row 0 goes first and then rows 1..99.
    const bool wholeColumns = b.top() <= grid.fixedRows() && b.bottom() >= grid.rows() - 1;
    if (wholeColumns) {
        for (int r = 0; r < std::min(grid.fixedRows(), b.top()); ++r)
            addRow(r);
    }
    for (int r = std::max(0, b.top()); r <= std::min(b.bottom(), grid.rows() - 1); ++r)
        addRow(r);
    // Each row ends with a line break; an empty block gives an empty string.
    return rows.join(u'\n') + (rows.isEmpty() ? QString() : QStringLiteral("\n"));
}

Summary summarize(const FlexGrid &grid, const QRect &block, qint64 maxCells)
{
    const QRect b = block.normalized().intersected(QRect(0, 0, grid.cols(), grid.rows()));
    Summary s;
    if (b.isEmpty())
        return s;
    // Past maxCells nothing is counted and complete is false, so summaryText reports the size
    // instead of a partial sum. The product is taken in 64 bits.
    if (qint64(b.width()) * b.height() > maxCells) {
        s.complete = false;
        return s;
    }
    for (int r = b.top(); r <= b.bottom(); ++r) {
        if (grid.isSummaryRow(r))
            continue; // subtotals and totals would count their rows twice, as 共 N 行 leaves them out
        const QStringList texts = grid.rowTexts(r);
        for (int c = b.left(); c <= b.right(); ++c) {
            if (grid.colHidden(c) || texts.value(c).isEmpty())
                continue;
            ++s.cells;
            // Only numeric texts in the data rows of formatted columns are summed; other non-empty
            // cells are only counted.
            if (r >= grid.fixedRows() && !grid.colFormat(c).isEmpty() && isNumericText(texts.value(c))) {
                ++s.numbers;
                s.sum += textToNumber(texts.value(c));
            }
        }
    }
    return s;
}

QString summaryText(const Summary &s, const QRect &block)
{
    const QRect b = block.normalized();
    if (b.width() <= 1 && b.height() <= 1)
        return QString();
    if (!s.complete)
        return QStringLiteral("选区过大（%1 个单元格），未求和").arg(qint64(b.width()) * b.height());
    QString text = QStringLiteral("计数：%1").arg(s.cells);
    if (s.numbers > 0)
        text += QStringLiteral("  求和：%1").arg(formatNumber(numberToText(s.sum), u"#,##0.########"));
    return text;
}

// row is clamped into the data rows, so the fixed rows are never searched.
std::optional<std::pair<int, int>> findNext(const FlexGrid &grid, const QString &what, int row, int col)
{
    const int first = grid.fixedRows();
    const int count = grid.rows() - first;
    if (what.isEmpty() || count <= 0)
        return std::nullopt;
    row = std::clamp(row, first, grid.rows() - 1);
    const auto inRow = [&](int r, int from, int to) -> std::optional<std::pair<int, int>> {
        const QStringList texts = grid.rowTexts(r);
        for (int c = std::max(0, from); c <= std::min(to, int(texts.size()) - 1); ++c) {
            if (!grid.colHidden(c) && containsFolded(texts[c], what))
                return std::make_pair(r, c);
        }
        return std::nullopt;
    };
    if (auto hit = inRow(row, col + 1, grid.cols() - 1))
        return hit;
    // One lap over the other rows, then the current row's earlier cells. The scan
    // finds candidate rows; a row whose only match is in a hidden column is passed.
    const auto scan = [&](int from, int to) -> std::optional<std::pair<int, int>> {
        for (int r = grid.findRow(what, from, to); r >= 0; r = grid.findRow(what, r + 1, to)) {
            if (auto hit = inRow(r, 0, grid.cols() - 1))
                return hit;
        }
        return std::nullopt;
    };
    if (auto hit = scan(row + 1, grid.rows() - 1))
        return hit;
    if (auto hit = scan(first, row - 1))
        return hit;
    // The lap ends at col itself, so a match only in the starting cell is found again.
    return inRow(row, 0, col);
}

} // namespace tallow::GridSelection
