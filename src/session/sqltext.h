// Helpers for SQL text that the reports build: every value spliced into a
// statement passes through sqlEscape, so a quote in a code box can neither
// break nor change the statement.
#pragma once

#include <tallowreport/global.h>

#include <QString>
#include <QStringView>

namespace tallow {

// The value with each single quote doubled, for use between the quotes of a text piece.
TALLOW_CORE_EXPORT QString sqlEscape(QStringView value);

// The value as a quoted SQL string literal: 'it''s'.
TALLOW_CORE_EXPORT QString sqlLiteral(QStringView value);

// The characters of a text as a limit counts them and the server's varchar(n) does: code points,
// so that an emoji (two UTF-16 units) is one.
inline qsizetype characterCount(QStringView text)
{
    qsizetype n = text.size();
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --n;
    return n;
}

// A character of a plain name or marker as the scripts and the runner write them: an ASCII letter,
// digit or underscore.
inline bool isAsciiWordChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// Calls fn(segment, leaveAlone) for the pieces of a statement in order: the
// pieces to leave alone are single-quoted string literals (a doubled quote
// stays inside), double-quoted identifiers, -- comments up to the line's end
// and /* */ comments; everything between them is code.
template <typename Fn> void forEachSqlSegment(QStringView sql, Fn &&fn)
{
    const qsizetype n = sql.size();
    qsizetype start = 0, i = 0;
    const auto emitCode = [&](qsizetype end) {
        if (end > start)
            fn(sql.mid(start, end - start), false);
    };
    while (i < n) {
        const QChar c = sql[i];
        qsizetype end = -1; // the end of a piece to leave alone that starts at i
        if (c == u'\'' || c == u'"') {
            end = i + 1;
            while (end < n) {
                if (sql[end] == c) {
                    if (end + 1 < n && sql[end + 1] == c) {
                        end += 2; // doubled: still inside
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            end = i + 2;
            while (end < n && sql[end] != u'\n')
                ++end;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype close = sql.indexOf(u"*/", i + 2);
            end = close < 0 ? n : close + 2;
        }
        if (end < 0) {
            ++i;
            continue;
        }
        emitCode(i);
        fn(sql.mid(i, end - i), true);
        start = i = end;
    }
    emitCode(n);
}

} // namespace tallow
