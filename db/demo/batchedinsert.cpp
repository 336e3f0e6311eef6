/*
 * Gathers rows as one flat list of values and writes them as multi-row inserts built from the
 * head, one placeholder group per row, and the tail, or through copyRows when copy mode is on.
 * flush writes every whole statement's worth through a single prepared statement that is kept for
 * later flushes. Unless wholeOnly is set, it then writes the remainder through one statement sized
 * to it, executed without preparing. Rows must be added whole, so the pending count divides by the
 * column count.
 */
#include "db/demo/batchedinsert.h"

namespace tallow::demo {

BatchedInsert::BatchedInsert(QString head, int columns, QString tail, int rowsPerStatement)
    : m_head(std::move(head))
    , m_tail(std::move(tail))
    , m_columns(columns)
    , m_rowsPerStatement(rowsPerStatement)
{}

QString BatchedInsert::statement(int rows) const
{
    // One group per row: 3 columns and 2 rows give " values (?,?,?),(?,?,?)" between the head and
    // the tail.
    QString one = QStringLiteral("(?");
    for (int c = 1; c < m_columns; ++c)
        one += QStringLiteral(",?");
    one += u')';
    QStringList values;
    for (int r = 0; r < rows; ++r)
        values << one;
    return m_head + QStringLiteral(" values ") + values.join(u',') + m_tail;
}

DbStatus BatchedInsert::flush(Connection &db, bool wholeOnly)
{
    if (m_copy) {
        if (m_pending.isEmpty())
            return DbStatus::success();
        // "insert into t(a,b,c)": the table and its columns.
        static const qsizetype start = QStringLiteral("insert into ").size();
        // The table is what stands between "insert into " and the first parenthesis; the columns
        // are what lies between that and the last one, split on commas as written.
        const qsizetype open = m_head.indexOf(u'('), close = m_head.lastIndexOf(u')');
        const QString table = m_head.mid(start, open - start).trimmed();
        const QStringList columns = m_head.mid(open + 1, close - open - 1).split(u',');
        DbStatus st = db.copyRows(table, columns, m_pending);
        m_pending.clear();
        return st;
    }
    const qsizetype perStatement = qsizetype(m_columns) * m_rowsPerStatement;
    qsizetype done = 0;
    // Example: 3 columns and 250 rows to a statement make 750 values per statement; 1,800 pending
    // values run two full statements and leave 300 values, which is 100 rows.
    while (m_pending.size() - done >= perStatement) {
        if (!m_fullStatement) {
            auto prepared = db.prepare(statement(m_rowsPerStatement));
            if (!prepared)
                return prepared.error();
            m_fullStatement = std::move(prepared.value());
        }
        if (DbStatus st = m_fullStatement->execute(m_pending.mid(done, perStatement)); !st)
            return st;
        done += perStatement;
    }
    if (wholeOnly) {
        // Only whole statements are written here; the leftover values move to the front and wait
        // for more rows.
        m_pending.remove(0, done);
        return DbStatus::success();
    }
    if (done < m_pending.size()) { // the rest in one statement of its own size
        const QVariantList rest = m_pending.mid(done);
        if (auto r = db.execute(statement(int(rest.size() / m_columns)), rest); !r)
            return r.error();
    }
    m_pending.clear();
    return DbStatus::success();
}

} // namespace tallow::demo
