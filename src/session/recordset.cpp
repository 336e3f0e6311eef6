/*
 * Wraps a backend cursor with a name index that ignores case, and ties row reading to an optional
 * QueryProgress. The by-name readers look fields up in that index and give null, empty or zero for
 * an unknown name; next() counts each row read and turns a stop request into the row set's own
 * error.
 */
#include "session/recordset.h"

#include "controls/numberformat.h"

namespace tallow {

Recordset::Recordset(std::unique_ptr<Cursor> cursor, QueryProgress *progress)
    : m_cursor(std::move(cursor))
    , m_progress(progress)
{
    const int n = m_cursor->columnCount();
    for (int i = 0; i < n; ++i) {
        const QString key = m_cursor->columnName(i).toLower();
        // Keys are lower-cased, so of two columns named Qty and QTY only the first, index 0, can
        // be found by name.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

void Cursor::appendRounded(int column, int decimals, QByteArray &utf8) const
{
    appendRoundedText(utf8, number(column), decimals);
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < fieldCount(); ++i)
        names << fieldName(i);
    return names;
}

int Recordset::indexOf(QStringView name) const
{
    return m_index.value(name.toString().toLower(), -1);
}

DbResult<int> Recordset::field(QStringView name) const
{
    const int i = indexOf(name);
    if (i < 0)
        return DbError{QStringLiteral("在记录集中找不到字段“%1”。").arg(name), QString()};
    return i;
}

bool Recordset::isNull(QStringView name) const
{
    const int i = indexOf(name);
    return i < 0 || isNull(i);
}

QString Recordset::text(QStringView name) const
{
    const int i = indexOf(name);
    return i < 0 ? QString() : text(i);
}

double Recordset::number(QStringView name) const
{
    const int i = indexOf(name);
    return i < 0 ? 0.0 : number(i);
}

qint64 Recordset::integer(QStringView name) const
{
    const int i = indexOf(name);
    return i < 0 ? 0 : integer(i);
}

bool Recordset::next()
{
    if (m_stopped)
        return false;
    // This is checked before stepping, so a stop asked for during the previous row's tick ends
    // reading here, with cancelledText as the error.
    if (m_progress && m_progress->cancelled()) {
        m_stopped = DbError{QueryProgress::cancelledText(), QString()};
        return false;
    }
    const bool more = m_cursor->next();
    if (more && m_progress)
        m_progress->rowRead();
    return more;
}

} // namespace tallow
