#include "reports/columntable.h"

#include "controls/numberformat.h"

#include <QCoreApplication>

namespace tallow {

QString shownHeading(const QString &text)
{
    return text.isEmpty() ? text : QCoreApplication::translate("Column", text.toUtf8().constData());
}

namespace {
// About the width a heading takes at the grid's 9 points: a Chinese character 180 twips, a Latin
// letter or figure 100, and a margin. The widths the tables give are made for the Chinese headings;
// a translated heading may need more.
int headingTwips(const QString &heading)
{
    int twips = 150;
    for (const QChar c : heading)
        twips += c.unicode() >= 0x2E80 ? 180 : 100;
    return twips;
}
} // namespace

void ColumnTable::layout(FlexGrid &grid, int headingRows) const
{
    grid.setCols(size());
    grid.setRows(headingRows);
    grid.setFixedRows(headingRows);
    for (int c = 0; c < size(); ++c) {
        const Column &column = m_columns[c];
        const QString top = shownHeading(column.heading);
        const QString &lower = column.lowerHeading.isEmpty() ? column.heading : column.lowerHeading;
        const QString shownLower = headingRows > 1 ? shownHeading(lower) : top;
        grid.setText(0, c, top);
        if (headingRows > 1)
            grid.setText(1, c, shownLower);
        // Room for a translated heading (the lowest row's: a heading above spans its neighbours).
        const QString &source = headingRows > 1 ? lower : column.heading;
        const int width =
            shownLower != source ? std::max(column.width, headingTwips(shownLower)) : column.width;
        grid.setFixedAlignment(c, CellAlignment::Center);
        grid.setColAlignment(c, column.alignment);
        if (grid.colWidth(c) == 0)
            grid.setColWidth(c, width);
        grid.setColFormat(c, column.format);
        grid.setColHidden(c, column.hidden);
        grid.setColKey(c, column.stableKey());
        grid.setColKind(c, column.kind);
        grid.setColTotalled(c, column.totalled);
        grid.setColRepeat(c, column.rowKey);
    }
}

QList<int> ColumnTable::totalled() const
{
    QList<int> out;
    for (int c = 0; c < size(); ++c)
        if (m_columns[c].totalled)
            out << c;
    return out;
}

DbResult<QList<int>> ColumnTable::fieldIndexes(const Recordset &rs) const
{
    QList<int> out;
    out.reserve(size());
    for (const Column &column : m_columns) {
        if (column.field.isEmpty()) {
            out << -1;
            continue;
        }
        auto index = rs.field(column.field);
        if (!index)
            return index.error();
        out << index.value();
    }
    return out;
}

void ColumnTable::read(const Recordset &rs, const QList<int> &indexes, GridRow &row) const
{
    if (row.size() != size())
        row = GridRow(size());
    row.clear();
    for (int c = 0; c < indexes.size(); ++c) {
        const int index = indexes[c];
        if (index < 0)
            continue;
        if (const int decimals = m_columns[c].decimals; decimals >= 0 && !rs.isNull(index))
            rs.appendRounded(index, decimals, row.cell(c));
        else
            rs.appendText(index, row.cell(c));
    }
}

namespace {
// A figure with a digit other than 0 ahead of any exponent is not zero: most cells are told so
// without reading the number.
bool mayBeZero(QByteArrayView cell)
{
    for (const char c : cell) {
        if (c >= '1' && c <= '9')
            return false;
        if (c == 'e' || c == 'E')
            break;
    }
    return true;
}
} // namespace

void ColumnTable::blankZeros(GridRow &row) const
{
    for (int c = 0; c < std::min(size(), row.size()); ++c)
        if (m_columns[c].blankZero && !row.isEmpty(c) && mayBeZero(row.bytes(c)) &&
            isNumericText(row.bytes(c)) && textToNumber(row.bytes(c)) == 0)
            row.set(c, QByteArrayView());
}

void ColumnTable::blankZeros(FlexGrid &grid, int first, int last) const
{
    for (int c = 0; c < size(); ++c) {
        if (!m_columns[c].blankZero)
            continue;
        for (int r = first; r <= last; ++r) {
            const QByteArrayView t = grid.cellBytes(r, c);
            if (isNumericText(t) && textToNumber(t) == 0)
                grid.setText(r, c, QString());
        }
    }
}

} // namespace tallow
