// Rows for one table gathered and written many to a statement
// (insert ... values (...), (...), ...): on the server one round trip
// carries a few hundred rows instead of one.
#pragma once

#include "session/connection.h"

#include <memory>

namespace tallow::demo {

class BatchedInsert
{
public:
    // head: "insert into t(a,b,c)"; tail: what follows the values (may be empty).
    BatchedInsert(QString head, int columns, QString tail = QString(), int rowsPerStatement = 250);

    void add(const QVariantList &row) { m_pending += row; }
    bool full() const
    {
        return m_pending.size() >= qsizetype(m_columns) * (m_copy ? copyRows : m_rowsPerStatement);
    }
    // On the server: the rows go by COPY, thousands to a round trip (no tail such as "on conflict").
    void useCopy() { m_copy = m_tail.isEmpty(); }
    // Writes what is gathered; the statements are prepared on first use. With wholeOnly, only
    // whole statements' worth (the prepared one), and the rest waits for the next rows.
    DbStatus flush(Connection &db, bool wholeOnly = false);

private:
    QString statement(int rows) const;

    static constexpr int copyRows = 20000;

    QString m_head, m_tail;
    int m_columns, m_rowsPerStatement;
    bool m_copy = false;
    QVariantList m_pending;
    std::unique_ptr<PreparedStatement> m_fullStatement;
};

} // namespace tallow::demo
