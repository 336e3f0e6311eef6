/*
 * Keeps a grid's rows as one UTF-8 line each, with cells separated by tabs. Per-row styles sit in
 * vectors that run parallel to those lines, cell colours sit in a hash keyed by row and column,
 * and column settings sit in side maps. Rows can be handed on to a sink: handOn passes the oldest
 * held rows to it, adds their totalled columns to running sums, then drops them and advances
 * m_base, so m_lines[i] holds row m_base + i. Most lookups go through held to map a row to its
 * line. sums joins the handed-on totals with the held rows and counts in m_reachedBack each
 * request it cannot fully answer.
 */
#include "controls/flexgrid.h"

#include "controls/numberformat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tallow {

namespace {
// Row in the high 32 bits, column in the low 32. Row 3, column 5 gives 0x0000000300000005, and key
// >> 32 gives back the row.
quint64 cellKey(int row, int col)
{
    return (quint64(quint32(row)) << 32) | quint32(col);
}
} // namespace

// At least one column, so the tab count per line, m_cols - 1, is never negative.
FlexGrid::FlexGrid(int rows, int cols)
    : m_cols(std::max(1, cols))
{
    setRows(rows);
}

// A negative count becomes 0. Handed-on rows cannot be taken back, so a count below m_base stops
// at m_base. Growing appends empty lines: with m_base 100, setRows(150) holds 50 lines.
void FlexGrid::setRows(int rows)
{
    rows = std::max(0, rows);
    if (rows < m_base) { // rows handed on stay handed on
        held(rows);
        rows = m_base;
    }
    m_lines.resize(size_t(rows - m_base), emptyLine());
    trimStyles();
}

// The per-row vectors grow only when a row is styled and may be shorter than m_lines, so only
// longer ones are cut.
void FlexGrid::trimStyles()
{
    const size_t n = m_lines.size();
    if (m_rowBack.size() > n)
        m_rowBack.resize(n);
    if (m_rowFore.size() > n)
        m_rowFore.resize(n);
    if (m_rowBorder.size() > n)
        m_rowBorder.resize(n);
    if (m_summary.size() > n)
        m_summary.resize(n);
    const int end = rows();
    m_subtotals.removeIf([end](int row) { return row >= end; });
    m_percents.removeIf([end](int row) { return row >= end; });
    for (auto it = m_cellBack.begin(); it != m_cellBack.end();) {
        if (int(it.key() >> 32) >= end)
            it = m_cellBack.erase(it);
        else
            ++it;
    }
    // Heights of fixed rows survive even when the grid shrinks below them.
    for (auto it = m_rowHeight.begin(); it != m_rowHeight.end();) {
        if (it.key() >= end && it.key() >= m_fixedRows)
            it = m_rowHeight.erase(it);
        else
            ++it;
    }
}

// Keeps the first keep rows and drops the rest with their styles, under setRows' rules.
void FlexGrid::clearRows(int keep)
{
    setRows(keep);
}

// Copies the column layout, fixed-row count, merge flags, fixed back colour and fixed-row heights
// into an empty grid. No rows, row styles, cell colours, borders, sink or sums come along.
FlexGrid FlexGrid::withoutRows() const
{
    FlexGrid grid(0, m_cols);
    grid.m_fixedRows = m_fixedRows;
    grid.m_colWidth = m_colWidth;
    grid.m_colHidden = m_colHidden;
    grid.m_colAlignment = m_colAlignment;
    grid.m_fixedAlignment = m_fixedAlignment;
    grid.m_colFormat = m_colFormat;
    grid.m_colKey = m_colKey;
    grid.m_colKind = m_colKind;
    grid.m_colRepeat = m_colRepeat;
    grid.m_colTotalled = m_colTotalled;
    grid.m_mergeRows = m_mergeRows;
    grid.m_mergeCols = m_mergeCols;
    grid.m_backColorFixed = m_backColorFixed;
    for (auto it = m_rowHeight.cbegin(); it != m_rowHeight.cend(); ++it)
        if (it.key() < m_fixedRows)
            grid.m_rowHeight.insert(it.key(), it.value());
    return grid;
}

// Splits and rejoins every held line, padding with empty cells or cutting trailing ones, so each
// line has exactly cols - 1 tabs. The column maps stay as they are.
void FlexGrid::setCols(int cols)
{
    cols = std::max(1, cols);
    for (QByteArray &line : m_lines) {
        QList<QByteArray> parts = line.split('\t');
        while (parts.size() < cols)
            parts.append(QByteArray());
        parts.resize(cols);
        line = parts.join('\t');
    }
    m_cols = cols;
}

// With last < 0 takes every cell. Otherwise it stops after cell index last without scanning
// further, and pads with empty views past the line's end, so out has last + 1 entries. For
// example, "a\tb" with last 2 gives a, b and an empty view.
void FlexGrid::split(QByteArrayView line, std::vector<QByteArrayView> &out, int last)
{
    out.clear();
    const char *begin = line.constData(), *end = begin + line.size();
    while (last < 0 ? begin != nullptr : int(out.size()) <= last) {
        const char *stop =
            begin ? static_cast<const char *>(std::memchr(begin, '\t', size_t(end - begin))) : nullptr;
        out.push_back(begin ? QByteArrayView(begin, (stop ? stop : end) - begin) : QByteArrayView());
        begin = stop ? stop + 1 : nullptr;
    }
}

// Offers the first count held rows to the sink in order. Once a takeRow fails, later rows are not
// offered, but they are still dropped.
void FlexGrid::handOn(size_t count)
{
    std::vector<QByteArrayView> &cells = m_handedCells;
    for (size_t i = 0; i < count; ++i) {
        const int row = m_base + int(i);
        if (!m_sinkFailed && !m_sink->takeRow(*this, row))
            m_sinkFailed = true;
        // Fixed and summary rows still go to the sink but stay out of the handed-on sums, so those
        // sums cover data rows only.
        if (row < m_fixedRows || isSummaryRow(row) || m_colTotalled.empty())
            continue;
        if (m_handedSums.size() < size_t(m_cols))
            m_handedSums.resize(size_t(m_cols));
        const int lastCol =
            std::min(m_cols - 1, *std::max_element(m_colTotalled.begin(), m_colTotalled.end()));
        split(m_lines[i], cells, lastCol); // the row's cells up to the last column summed, in one pass
        for (int col : m_colTotalled)
            if (col >= 0 && col <= lastCol)
                m_handedSums[size_t(col)].add(cells[size_t(col)]);
    }
    // Each row's styles leave with it, keeping every per-row vector aligned with m_lines.
    const auto dropFront = [count](auto &styles) {
        styles.erase(styles.begin(), styles.begin() + std::ptrdiff_t(std::min(count, styles.size())));
    };
    dropFront(m_lines);
    dropFront(m_rowBack);
    dropFront(m_rowFore);
    dropFront(m_summary);
    dropFront(m_rowBorder);
    // Row numbers do not change for callers; only the index into m_lines shifts. From m_base 0,
    // handing on 200 rows puts row 250 at m_lines[50].
    m_base += int(count);
    const int base = m_base;
    // Most grids colour no single cell and mark no subtotal: no walk (nor copy) of an empty set.
    if (!m_subtotals.isEmpty())
        m_subtotals.removeIf([base](int row) { return row < base; });
    if (!m_percents.isEmpty())
        m_percents.removeIf([base](int row) { return row < base; });
    for (auto it = m_cellBack.isEmpty() ? m_cellBack.end() : m_cellBack.begin(); it != m_cellBack.end();) {
        if (int(it.key() >> 32) < base)
            it = m_cellBack.erase(it);
        else
            ++it;
    }
}

// Hands on every held row when a sink is set. Returns SinkFailed if any takeRow failed, else
// ReachedBack if any sums call could not be fully answered, else Whole.
FlexGrid::Finished FlexGrid::finishRows()
{
    if (m_sink)
        handOn(m_lines.size());
    return m_sinkFailed ? Finished::SinkFailed : m_reachedBack > 0 ? Finished::ReachedBack : Finished::Whole;
}

// A row that is not held gives a shared empty line rather than a dangling reference.
const QByteArray &FlexGrid::rowLine(int row) const
{
    static const QByteArray none;
    const qsizetype i = held(row);
    return i >= 0 && size_t(i) < m_lines.size() ? m_lines[size_t(i)] : none;
}

// Walks the tabs to the col-th cell; a line with too few tabs gives an empty view. The view points
// into the stored line and is valid only until that line changes or is handed on.
QByteArrayView FlexGrid::cellBytes(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return {};
    const qsizetype i = held(row);
    if (i < 0)
        return {};
    const QByteArray &line = m_lines[size_t(i)];
    const char *begin = line.constData(), *end = begin + line.size();
    for (int c = 0; c < col; ++c) {
        begin = static_cast<const char *>(std::memchr(begin, '\t', size_t(end - begin)));
        if (!begin)
            return {};
        ++begin;
    }
    const char *stop = static_cast<const char *>(std::memchr(begin, '\t', size_t(end - begin)));
    return QByteArrayView(begin, (stop ? stop : end) - begin);
}

QString FlexGrid::text(int row, int col) const
{
    const QByteArrayView cell = cellBytes(row, col);
    return QString::fromUtf8(cell.data(), cell.size());
}

// Empty for a row not held. Otherwise one string per cell, trailing empty cells included.
QStringList FlexGrid::rowTexts(int row) const
{
    QStringList out;
    if (row < 0 || row >= rows() || held(row) < 0)
        return out;
    std::vector<QByteArrayView> cells;
    split(rowLine(row), cells);
    for (const QByteArrayView &v : cells)
        out << QString::fromUtf8(v);
    return out;
}

// Finds the cell's byte span by counting tabs and replaces it in place. The new text is stored
// without tabs or breaks, so the line keeps its cell count.
void FlexGrid::setText(int row, int col, const QString &text)
{
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return;
    const qsizetype i = held(row);
    if (i < 0)
        return;
    QByteArray &line = m_lines[size_t(i)];
    qsizetype start = 0;
    for (int c = 0; c < col; ++c)
        start = line.indexOf('\t', start) + 1;
    qsizetype end = line.indexOf('\t', start);
    if (end < 0)
        end = line.size();
    line.replace(start, end - start, storedCell(text));
}

// Fixed rows, and columns with no format or an empty one, show the stored text as it is.
QString FlexGrid::shownText(int row, int col, const QString &stored) const
{
    const auto format = m_colFormat.constFind(col);
    if (format == m_colFormat.cend() || format->isEmpty() || row < m_fixedRows)
        return stored;
    return formatNumber(stored, *format);
}

// A cell never holds the row's separator or a line break.
QByteArray FlexGrid::storedCell(const QString &text)
{
    QByteArray value = text.toUtf8();
    makeStorable(value, 0);
    return value;
}

// Checks only the bytes from from onward, so a line built cell by cell can clean its newest cell
// without touching the tabs before it. A CR LF pair becomes one space, and each other tab, CR or
// LF becomes a space: "a\r\nb\tc" becomes "a b c".
void FlexGrid::makeStorable(QByteArray &bytes, qsizetype from)
{
    // Most cells hold no break at all: one look, and nothing to do.
    auto isBreak = [](char c) { return c == '\t' || c == '\r' || c == '\n'; };
    if (std::none_of(bytes.cbegin() + from, bytes.cend(), isBreak))
        return;
    QByteArray tail = bytes.mid(from);
    tail.replace("\r\n", " ");
    for (char &c : tail)
        if (isBreak(c))
            c = ' ';
    bytes.truncate(from);
    bytes.append(tail);
}

// Cells beyond m_cols are dropped and missing ones left empty, so the line always has m_cols - 1
// tabs.
void FlexGrid::addRow(const QStringList &cells)
{
    handOnSettled();
    QByteArray line;
    for (int c = 0; c < m_cols; ++c) {
        if (c > 0)
            line.append('\t');
        if (c < cells.size()) {
            const qsizetype from = line.size();
            line.append(cells[c].toUtf8());
            makeStorable(line, from);
        }
    }
    m_lines.push_back(std::move(line));
}

void FlexGrid::addRow(const GridRow &row)
{
    handOnSettled();
    const int given = std::min(m_cols, row.size());
    // The exact length is m_cols - 1 tabs plus the given cells' bytes. With 3 columns and cells
    // "ab" and "c", that is 2 + 3 = 5 bytes, and the third cell is empty.
    qsizetype length = m_cols - 1;
    for (int c = 0; c < given; ++c)
        length += row.bytes(c).size();
    // The cells copied in one go behind their tabs; a break inside a cell (rare) makes it over.
    QByteArray line(length, Qt::Uninitialized);
    char *out = line.data();
    bool breaks = false;
    for (int c = 0; c < m_cols; ++c) {
        if (c > 0)
            *out++ = '\t';
        if (c < given) {
            const QByteArrayView cell = row.bytes(c);
            breaks =
                breaks || std::any_of(cell.begin(), cell.end(), [](char ch) {
                    // The <= '\r' test turns away nearly every byte with one comparison before the
                    // three equality checks.
                    return static_cast<unsigned char>(ch) <= '\r' && (ch == '\t' || ch == '\n' || ch == '\r');
                });
            out = std::copy(cell.begin(), cell.end(), out);
        }
    }
    // The fast copy is thrown away and the line is rebuilt cell by cell through makeStorable.
    if (breaks) {
        line.clear();
        for (int c = 0; c < m_cols; ++c) {
            if (c > 0)
                line.append('\t');
            if (c < given) {
                const qsizetype from = line.size();
                line.append(row.bytes(c));
                makeStorable(line, from);
            }
        }
    }
    m_lines.push_back(std::move(line));
}

void FlexGrid::addLine(QByteArrayView line)
{
    // Any line that does not have exactly m_cols - 1 tabs, or that holds a break, goes through
    // addItem to be padded or cut.
    if (line.count('\t') != m_cols - 1 || line.contains('\n') || line.contains('\r')) {
        addItem(QString::fromUtf8(line));
        return;
    }
    handOnSettled();
    m_lines.emplace_back(line.data(), line.size());
}

// CRs are removed and LFs become spaces. The line is then cut before its m_cols-th tab or padded
// with tabs. With 3 columns, "a\tb\tc\td" becomes "a\tb\tc" and "a" becomes "a\t\t".
void FlexGrid::addItem(const QString &line)
{
    handOnSettled();
    QByteArray bytes = line.toUtf8();
    bytes.replace('\r', "");
    bytes.replace('\n', ' ');
    int tabs = int(bytes.count('\t'));
    if (tabs > m_cols - 1) {
        qsizetype pos = -1;
        for (int i = 0; i < m_cols; ++i)
            pos = bytes.indexOf('\t', pos + 1);
        bytes.truncate(pos);
    } else if (tabs < m_cols - 1) {
        bytes.append(QByteArray(m_cols - 1 - tabs, '\t'));
    }
    m_lines.push_back(std::move(bytes));
}

// Searches rows from max(m_base, from) to min(to, last row), so handed-on rows are never found.
// Empty search text gives -1. Line bytes are folded only for A to Z before comparing with the
// lowered needle.
int FlexGrid::findRow(const QString &what, int from, int to) const
{
    const QByteArray needle = storedCell(what).toLower();
    if (needle.isEmpty())
        return -1;
    const auto fold = [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a + 32) : a) == b; };
    for (int r = std::max(m_base, from); r <= std::min(to, rows() - 1); ++r) {
        const QByteArray &line = m_lines[size_t(r - m_base)];
        if (std::search(line.begin(), line.end(), needle.begin(), needle.end(), fold) != line.end())
            return r;
    }
    return -1;
}

// Only a held row can be marked. subtotal adds the row to m_subtotals, otherwise removes it, and
// either way it leaves m_percents.
void FlexGrid::setSummaryRow(int row, bool subtotal)
{
    if (row < 0 || row >= rows())
        return;
    const qsizetype i = held(row);
    if (i < 0)
        return;
    if (m_summary.size() <= size_t(i))
        m_summary.resize(size_t(i) + 1, false);
    m_summary[size_t(i)] = true;
    if (subtotal)
        m_subtotals.insert(row);
    else
        m_subtotals.remove(row);
    m_percents.remove(row);
}

// Counts rows past the fixed ones that are not summary rows.
int FlexGrid::dataRowCount() const
{
    int count = 0;
    for (int r = m_fixedRows; r < rows(); ++r)
        count += isSummaryRow(r) ? 0 : 1;
    return count;
}

double FlexGrid::number(int row, int col) const
{
    return textToNumber(cellBytes(row, col));
}

// No stored height, or one of 0 or less, gives defaultRowHeight.
int FlexGrid::rowHeight(int row) const
{
    const int h = m_rowHeight.value(row);
    return h > 0 ? h : defaultRowHeight;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    m_rowHeight[row] = twips;
}

void FlexGrid::setRowBackColor(int row, GridColor c)
{
    // The row must be held. The vector grows on demand, with default colours for the unstyled rows
    // in between.
    const qsizetype i = row < rows() ? held(row) : -1;
    if (i < 0)
        return;
    if (m_rowBack.size() <= size_t(i))
        m_rowBack.resize(size_t(i) + 1);
    m_rowBack[size_t(i)] = c;
}

void FlexGrid::setRowForeColor(int row, GridColor c)
{
    const qsizetype i = row < rows() ? held(row) : -1;
    if (i < 0)
        return;
    if (m_rowFore.size() <= size_t(i))
        m_rowFore.resize(size_t(i) + 1);
    m_rowFore[size_t(i)] = c;
}

void FlexGrid::setCellBackColor(int row, int col, GridColor c)
{
    if (held(row) < 0)
        return;
    // An invalid colour removes the cell's own colour, so backColor falls back to the row's.
    if (c.isValid())
        m_cellBack.insert(cellKey(row, col), c);
    else
        m_cellBack.remove(cellKey(row, col));
}

GridColor FlexGrid::backColor(int row, int col) const
{
    const auto it = m_cellBack.find(cellKey(row, col));
    if (it != m_cellBack.end())
        return *it;
    return rowBackColor(row);
}

GridColor FlexGrid::rowBackColor(int row) const
{
    const qsizetype i = held(row);
    return i >= 0 && size_t(i) < m_rowBack.size() ? m_rowBack[size_t(i)] : GridColor();
}

GridColor FlexGrid::foreColor(int row, int col) const
{
    Q_UNUSED(col);
    const qsizetype i = held(row);
    return i >= 0 && size_t(i) < m_rowFore.size() ? m_rowFore[size_t(i)] : GridColor();
}

// The two rows are put in order and clamped to the grid. The first row gets top and the last
// bottom, while each inner edge gets innerHorizontal. For rows 2 to 4 with innerHorizontal false:
// row 2 has top only, row 3 neither, row 4 bottom only.
void FlexGrid::setBorder(int row1, int row2, GridColor color, bool left, bool top, bool right, bool bottom,
                         bool innerVertical, bool innerHorizontal)
{
    if (row1 > row2)
        std::swap(row1, row2);
    row1 = std::max(0, row1);
    row2 = std::min(rows() - 1, row2);
    // Nothing is done when the first row has already been handed on.
    if (row1 > row2 || held(row1) < 0)
        return;
    // -1 marks a row without a border.
    if (m_rowBorder.size() <= size_t(row2 - m_base))
        m_rowBorder.resize(size_t(row2 - m_base) + 1, -1);
    for (int r = row1; r <= row2; ++r) {
        RowBorder b;
        b.color = color;
        b.left = left;
        b.right = right;
        b.innerVertical = innerVertical;
        b.top = r == row1 ? top : innerHorizontal;
        b.bottom = r == row2 ? bottom : innerHorizontal;
        // Styles repeat row after row: share them.
        qint32 index = -1;
        // A linear search over the distinct styles kept so far.
        for (size_t i = 0; i < m_borders.size(); ++i) {
            const RowBorder &o = m_borders[i];
            if (o.color == b.color && o.left == b.left && o.top == b.top && o.right == b.right &&
                o.bottom == b.bottom && o.innerVertical == b.innerVertical) {
                index = qint32(i);
                break;
            }
        }
        if (index < 0) {
            m_borders.push_back(b);
            index = qint32(m_borders.size() - 1);
        }
        m_rowBorder[size_t(r - m_base)] = index;
    }
}

const RowBorder *FlexGrid::rowBorder(int row) const
{
    const qsizetype i = held(row);
    if (i < 0 || size_t(i) >= m_rowBorder.size() || m_rowBorder[size_t(i)] < 0)
        return nullptr;
    // The pointer is into m_borders and is valid only until a later setBorder adds a style.
    return &m_borders[size_t(m_rowBorder[size_t(i)])];
}

// A one-column sums call, with the same rules for handed-on rows.
double FlexGrid::sum(int col, int from, int to, const QSet<int> &skip) const
{
    return sums({col}, from, to, skip).value(0);
}

void FlexGrid::RunningSum::add(QByteArrayView cell)
{
    // Neumaier's compensated sum: the error stays near one unit of the total's
    // last place however many rows, so the rounding below lands on the cent.
    // The decimals after the first point, unless the text has an exponent: one pass over the cell.
    qsizetype dot = -1;
    bool exponent = false;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] == '.' && dot < 0)
            dot = i;
        exponent = exponent || (cell[i] | 0x20) == 'e';
    }
    // Keeps the most decimals seen: "1.5" and "2.25" give 2, so rounded() rounds to cents.
    // Exponent text is left out because its digits after the point do not give its decimals.
    if (dot >= 0 && !exponent)
        decimals = std::max(decimals, cell.size() - dot - 1);
    const double x = textToNumber(cell);
    const double next = total + x;
    compensation += std::abs(total) >= std::abs(x) ? (total - next) + x : (x - next) + total;
    total = next;
}

// More than 9 decimals are left unrounded. With 1 decimal, 0.1 + 0.2 sums to about
// 0.30000000000000004, and round(3.0000000000000004) / 10 gives 0.3.
double FlexGrid::RunningSum::rounded() const
{
    const double sum = total + compensation;
    if (decimals > 9)
        return sum;
    const double scale = std::pow(10.0, double(decimals));
    return std::round(sum * scale) / scale;
}

// If from reaches back before m_base, the handed-on running sums stand in for those rows. They
// cover only data rows from m_fixedRows on, so any other start, a to that ends inside the
// handed-on rows, or a column that is not totalled raises m_reachedBack, which finishRows reports.
// skip applies only to held rows.
QList<double> FlexGrid::sums(const QList<int> &cols, int from, int to, const QSet<int> &skip) const
{
    std::vector<RunningSum> sums(size_t(cols.size()));
    from = std::max(0, from);
    if (from < m_base) {
        // Rows handed on count as they were summed then: the data rows from below the fixed ones.
        if (from != m_fixedRows || to < m_base - 1)
            ++m_reachedBack;
        for (qsizetype i = 0; i < cols.size(); ++i) {
            if (!colTotalled(cols[i]))
                ++m_reachedBack;
            else if (size_t(cols[i]) < m_handedSums.size())
                sums[size_t(i)] = m_handedSums[size_t(cols[i])];
        }
        from = m_base;
    }
    const int lastCol = cols.isEmpty() ? -1 : *std::max_element(cols.begin(), cols.end());
    std::vector<QByteArrayView> cells;
    // split pads each row to lastCol + 1 views, so indexing by any non-negative column in cols
    // stays in range. Negative columns are skipped.
    for (int r = from; lastCol >= 0 && r <= std::min(to, rows() - 1); ++r) {
        if (skip.contains(r))
            continue;
        split(m_lines[size_t(r - m_base)], cells,
              lastCol); // the row's cells up to the last column summed, in one pass
        for (qsizetype i = 0; i < cols.size(); ++i)
            if (cols[i] >= 0)
                sums[size_t(i)].add(cells[size_t(cols[i])]);
    }
    QList<double> out;
    out.reserve(cols.size());
    for (const RunningSum &s : sums)
        out << s.rounded();
    return out;
}

} // namespace tallow
