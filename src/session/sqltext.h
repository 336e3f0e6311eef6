// Helpers for SQL text that the reports build: every value spliced into a
// statement passes through sqlEscape, so a quote in a code box can neither
// break nor change the statement.
#pragma once

#include <QString>
#include <QStringView>

namespace tallow {

// The value with each single quote doubled, for use between the quotes of a text piece.
QString sqlEscape(QStringView value);

// The value as a quoted SQL string literal: 'it''s'.
QString sqlLiteral(QStringView value);

// Calls fn(segment, insideLiteral) for the pieces of a statement, split at
// single-quoted string literals (a doubled quote stays inside its literal).
template <typename Fn> void forEachSqlSegment(QStringView sql, Fn &&fn)
{
    qsizetype start = 0;
    bool inLiteral = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql[i] != u'\'')
            continue;
        if (!inLiteral) {
            fn(sql.mid(start, i - start), false);
            start = i;
            inLiteral = true;
        } else if (i + 1 < sql.size() && sql[i + 1] == u'\'') {
            ++i; // doubled quote inside a literal
        } else {
            fn(sql.mid(start, i + 1 - start), true);
            start = i + 1;
            inLiteral = false;
        }
    }
    if (start < sql.size())
        fn(sql.mid(start), inLiteral);
}

} // namespace tallow
