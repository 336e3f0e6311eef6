// FlexGrid: the headless grid every report fills and every output (screen,
// print, xlsx, CLI) reads. Cells hold text as written; the column format
// applies when a cell is shown. Rows are kept as tab-separated UTF-8 lines,
// so a million rows fit in memory; a run without a window hands its rows on
// to the output as it goes and holds two.
#pragma once

#include <tallowreport/global.h>

#include "controls/gridcolor.h"
#include "controls/gridrow.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace tallow {

enum class CellAlignment
{
    General,
    Left,
    Center,
    Right
};

// Lines drawn around and inside one row, in one colour.
struct TALLOW_CORE_EXPORT RowBorder
{
    GridColor color;
    bool left = false, top = false, right = false, bottom = false, innerVertical = false;
};

// What a column holds: exports write numbers and dates as such where asked to.
enum class ColumnKind : quint8
{
    Text,
    Number,
    Date
};

class FlexGrid;

// Takes the rows a grid hands on while it is filled (FlexGrid::setRowSink).
class TALLOW_CORE_EXPORT GridRowSink
{
public:
    virtual ~GridRowSink() = default;
    // The row, still readable in the grid with its texts, colours and marks. false when it could
    // not be taken (a write fell short): the grid hands on nothing more.
    virtual bool takeRow(const FlexGrid &grid, int row) = 0;
};

class TALLOW_CORE_EXPORT FlexGrid
{
public:
    FlexGrid(int rows = 1, int cols = 2);

    // Every row added, those handed on included.
    int rows() const { return m_base + int(m_lines.size()); }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    // Rows beyond the new count are dropped, new rows are empty; styles of dropped rows go too.
    void setRows(int rows);
    // Columns beyond the new count are dropped from every row, new ones are empty.
    void setCols(int cols);
    void setFixedRows(int rows) { m_fixedRows = rows; }

    QString text(int row, int col) const;
    // The cell as it is kept, UTF-8, without decoding it (empty outside the grid).
    QByteArrayView cellBytes(int row, int col) const;
    void setText(int row, int col, const QString &text);
    QStringList rowTexts(int row) const;
    // The row as it is kept: its cells in UTF-8, joined by tabs (none holds a tab or line break).
    const QByteArray &rowLine(int row) const;
    // The cell as the user sees it: numbers through the column format.
    QString shownText(int row, int col) const { return shownText(row, col, text(row, col)); }
    // A stored text as the cell at row, col shows it.
    QString shownText(int row, int col, const QString &stored) const;
    // Appends a row from a tab-separated line; missing cells are empty, extra ones dropped.
    // Fills use addRow: a tab inside a database text would start a new cell here.
    void addItem(const QString &line);
    // Appends a row of cells; missing cells are empty, extra ones dropped. Tabs and
    // line breaks inside a cell become blanks, as with setText.
    void addRow(const QStringList &cells);
    void addRow(const GridRow &row);
    // Appends a row as rowLine keeps it: cols() cells joined by tabs (other lines as addItem takes them).
    void addLine(QByteArrayView line);
    // The first row in [from, to] with a cell containing what (ASCII letters in any
    // case), or -1; a fast scan of the stored text, for finding in a million rows.
    int findRow(const QString &what, int from, int to) const;
    // The cell as a number (empty or non-numeric: 0).
    double number(int row, int col) const;

    int colWidth(int col) const { return m_colWidth.value(col); }
    void setColWidth(int col, int twips) { m_colWidth[col] = twips; }
    // Every column back to "no width of its own", so a new layout sets its defaults.
    void clearColWidths() { m_colWidth.clear(); }
    bool colHidden(int col) const { return m_colHidden.value(col); }
    void setColHidden(int col, bool hidden) { m_colHidden[col] = hidden; }
    CellAlignment colAlignment(int col) const { return m_colAlignment.value(col); }
    void setColAlignment(int col, CellAlignment a) { m_colAlignment[col] = a; }
    // Alignment of the column's cells in the fixed rows.
    CellAlignment fixedAlignment(int col) const { return m_fixedAlignment.value(col, CellAlignment::Center); }
    void setFixedAlignment(int col, CellAlignment a) { m_fixedAlignment[col] = a; }
    // A column's stable key (the record field it shows, or a name of its own): what drill-down, charts
    // and stored widths address it by, whatever its heading or position.
    QString colKey(int col) const { return m_colKey.value(col); }
    void setColKey(int col, const QString &key) { m_colKey[col] = key; }
    // The column with that key in any case (keys are mostly field names, which SQL reads so), or -1.
    int colOfKey(QStringView key) const
    {
        for (int c = 0; c < m_cols; ++c)
            if (m_colKey.value(c).compare(key, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
    // A column that names the row (a code, a name, the total's label): printed again at the left of
    // every later column band, as a spreadsheet's columns to repeat at left.
    bool colRepeat(int col) const { return m_colRepeat.contains(col); }
    void setColRepeat(int col, bool repeat)
    {
        if (repeat)
            m_colRepeat.insert(col);
        else
            m_colRepeat.remove(col);
    }
    ColumnKind colKind(int col) const { return m_colKind.value(col, ColumnKind::Text); }
    void setColKind(int col, ColumnKind kind) { m_colKind[col] = kind; }
    QString colFormat(int col) const { return m_colFormat.value(col); }
    void setColFormat(int col, const QString &format) { m_colFormat[col] = format; }

    // Row heights in twips; 0 means the default height.
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    static constexpr int defaultRowHeight = 300;
    static constexpr int defaultColWidth = 900;

    GridColor backColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(GridColor c) { m_backColorFixed = c; }

    // Colours of cells: a whole row, or one cell (the cell wins); invalid means the default.
    void setRowBackColor(int row, GridColor c);
    void setRowForeColor(int row, GridColor c);
    void setCellBackColor(int row, int col, GridColor c);
    GridColor backColor(int row, int col) const;
    // The colour given to the whole row, invalid when none.
    GridColor rowBackColor(int row) const;
    GridColor foreColor(int row, int col) const;

    // Borders of a block of whole rows: left, top, right and bottom edges of
    // the block, and lines between its columns and between its rows.
    void setBorder(int row1, int row2, GridColor color, bool left, bool top, bool right, bool bottom,
                   bool innerVertical, bool innerHorizontal);
    const RowBorder *rowBorder(int row) const;

    // Merging of fixed cells: equal neighbours in the merged fixed rows join
    // across columns; in the merged columns equal cells join down the fixed rows.
    void setMergeRow(int row, bool merge) { m_mergeRows[row] = merge; }
    bool mergeRow(int row) const { return m_mergeRows.value(row); }
    void setMergeCol(int col, bool merge) { m_mergeCols[col] = merge; }
    bool mergeCol(int col) const { return m_mergeCols.value(col); }

    // Subtotal, total and percentage rows: shown like any row, but not counted as data.
    // Marks a subtotal or total row (a percentage row under a total counts as a total).
    void setSummaryRow(int row, bool subtotal = false);
    bool isSubtotalRow(int row) const { return isSummaryRow(row) && m_subtotals.contains(row); }
    // A percentage row under a total (each column's share of it): a summary row of its own kind.
    void setPercentRow(int row)
    {
        setSummaryRow(row);
        m_percents.insert(row);
    }
    bool isPercentRow(int row) const { return isSummaryRow(row) && m_percents.contains(row); }
    bool isSummaryRow(int row) const
    {
        const qsizetype i = held(row);
        return i >= 0 && size_t(i) < m_summary.size() && m_summary[size_t(i)];
    }
    // The rows below the fixed ones that are not summary rows.
    int dataRowCount() const;

    // The sum of the column's numbers in rows from..to, leaving out the rows in
    // skip, rounded to the most decimals any of its cells shows (empty cells and
    // text count 0): figures of
    // cents add up to cents, without the binary noise of a long double sum.
    double sum(int col, int from, int to, const QSet<int> &skip = {}) const;
    // The same for several columns, read in one pass over the rows.
    QList<double> sums(const QList<int> &cols, int from, int to, const QSet<int> &skip = {}) const;

    // A stored line's (rowLine) cells into out, up to cell last (all when last is negative);
    // a cell the line lacks is empty. out is sized to the cells read.
    static void split(QByteArrayView line, std::vector<QByteArrayView> &out, int last = -1);

    // Clears rows, styles and borders but keeps the column set-up.
    void clearRows(int keep);
    // The column set-up and the fixed rows' heights, merges and colour, with no rows and no sink: what
    // a grid of a few of this one's rows starts from.
    FlexGrid withoutRows() const;

    // A column whose figures a total row adds up: a grid that hands its rows on keeps their sum.
    bool colTotalled(int col) const
    {
        return std::find(m_colTotalled.begin(), m_colTotalled.end(), col) != m_colTotalled.end();
    }
    void setColTotalled(int col, bool totalled)
    {
        std::erase(m_colTotalled, col);
        if (totalled)
            m_colTotalled.push_back(col);
    }

    // From here on, a row is handed to the sink and dropped once two rows follow it, so a grid of
    // ten million rows holds two: a fill may change the row it added last and the one before it.
    // The grid keeps the running sums of the totalled columns over the data rows handed on (from
    // the first row below the fixed ones, summary rows left out), so a total row below them adds
    // up as before. The column set-up must be made before the first row is handed on.
    void setRowSink(GridRowSink *sink) { m_sink = sink; }
    enum class Finished
    {
        Whole,      // every row went to the sink
        SinkFailed, // the sink refused a row
        ReachedBack // the fill read or changed a row already handed on: the output is not the grid
    };
    // Hands on the rows still held, after the fill.
    Finished finishRows();

private:
    struct RunningSum
    {
        double total = 0, compensation = 0;
        qsizetype decimals = 0;
        void add(QByteArrayView cell);
        double rounded() const;
    };
    // Where the row is held, or -1 when it was handed on (a reach back, counted) or is outside.
    qsizetype held(int row) const
    {
        if (row >= m_base)
            return row - m_base;
        if (row >= 0)
            ++m_reachedBack;
        return -1;
    }
    // Hands on the first count rows held.
    void handOn(size_t count);
    // Before a row is added: hands on what the fill can no longer change.
    void handOnSettled()
    {
        if (m_sink && m_lines.size() > 1)
            handOn(m_lines.size() - 1);
    }

    static QByteArray storedCell(const QString &text);
    // Tabs and line breaks from position from on become blanks (a CR LF one blank).
    static void makeStorable(QByteArray &bytes, qsizetype from);
    QByteArray emptyLine() const { return QByteArray(m_cols - 1, '\t'); }
    void trimStyles();

    int m_cols;
    int m_fixedRows = 1;
    int m_base = 0;                  // the first row held: those before it were handed to the sink
    std::vector<QByteArray> m_lines; // the rows held, from m_base on
    GridRowSink *m_sink = nullptr;
    bool m_sinkFailed = false;
    mutable int m_reachedBack = 0;
    std::vector<int> m_colTotalled;            // a few columns, walked for every row handed on
    std::vector<RunningSum> m_handedSums;      // by column, over the data rows handed on
    std::vector<QByteArrayView> m_handedCells; // the cells of the row being handed on
    QHash<int, int> m_colWidth;
    QHash<int, bool> m_colHidden;
    QHash<int, CellAlignment> m_colAlignment;
    QHash<int, CellAlignment> m_fixedAlignment;
    QHash<int, QString> m_colFormat;
    QHash<int, QString> m_colKey;
    QHash<int, ColumnKind> m_colKind;
    QSet<int> m_colRepeat;
    QHash<int, int> m_rowHeight;
    QHash<int, bool> m_mergeRows;
    QHash<int, bool> m_mergeCols;
    GridColor m_backColorFixed = GridColor(212, 208, 200);
    // Styles of the rows held, as m_lines; shorter where the last rows have none.
    std::vector<GridColor> m_rowBack, m_rowFore;
    QHash<quint64, GridColor> m_cellBack; // by row and column
    std::vector<bool> m_summary;
    QSet<int> m_subtotals;
    QSet<int> m_percents;
    std::vector<qint32> m_rowBorder; // index into m_borders, -1 none
    std::vector<RowBorder> m_borders;
};

} // namespace tallow
