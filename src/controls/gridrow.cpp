/*
 * Each setter empties the cell with truncate(0) and then appends, so the buffer keeps its capacity
 * from row to row. The number is parsed from the stored UTF-8 bytes. col must be below size().
 */
#include "controls/gridrow.h"

#include "controls/bytes.h"
#include "controls/numberformat.h"

namespace tallow {

void GridRow::clear()
{
    for (QByteArray &cell : m_cells)
        cell.truncate(0);
}

void GridRow::set(int col, QStringView text)
{
    QByteArray &cell = m_cells[size_t(col)];
    cell.truncate(0);
    cell.append(text.toUtf8());
}

void GridRow::set(int col, QByteArrayView utf8)
{
    QByteArray &cell = m_cells[size_t(col)];
    cell.truncate(0);
    appendBytes(cell, utf8.data(), utf8.size());
}

void GridRow::setNumber(int col, double value)
{
    QByteArray &cell = m_cells[size_t(col)];
    cell.truncate(0);
    appendNumberText(cell, value);
}

double GridRow::number(int col) const
{
    return textToNumber(QByteArrayView(m_cells[size_t(col)]));
}

} // namespace tallow
