// One row on its way into a FlexGrid: its cells as UTF-8, read from the
// record as the database delivers them or set by the fill. A fill keeps one
// GridRow from row to row, so the cells' buffers are allocated once and a
// record's text goes into the grid without being decoded.
#pragma once

#include <tallowreport/global.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace tallow {

class TALLOW_CORE_EXPORT GridRow
{
public:
    explicit GridRow(int cols = 0)
        : m_cells(size_t(std::max(0, cols)))
    {}

    int size() const { return int(m_cells.size()); }
    // Every cell empty again, their buffers kept.
    void clear();
    // The cell's bytes, to append to.
    QByteArray &cell(int col) { return m_cells[size_t(col)]; }
    QByteArrayView bytes(int col) const { return m_cells[size_t(col)]; }
    void set(int col, QStringView text);
    void set(int col, QByteArrayView utf8);
    // The number's text as numberToText gives it.
    void setNumber(int col, double value);
    bool isEmpty(int col) const { return m_cells[size_t(col)].isEmpty(); }
    QString text(int col) const { return QString::fromUtf8(m_cells[size_t(col)]); }
    // The cell as a number (empty or non-numeric: 0).
    double number(int col) const;

private:
    std::vector<QByteArray> m_cells;
};

} // namespace tallow
