// SQLite cannot parse isnull( at all (it is a postfix operator there) and
// PostgreSQL has no such function; both take coalesce(. PostgreSQL's like is
// case-sensitive while the original server's collation was not: ilike; and its
// like reads a backslash in the pattern as an escape, which the original's did
// not: a pattern literal right after like gets its backslashes doubled. Only
// code is rewritten: string literals, quoted identifiers and comments stay as
// they are, and a name with letters of any script around the word is a name.
#include "session/dialect.h"

#include "session/sqltext.h"

#include <QRegularExpression>

namespace tallow {

namespace {

const QRegularExpression &isnullCall()
{
    // A letter of any script before it makes it part of a longer name (物料isnull).
    static const QRegularExpression re(QStringLiteral("(?<![\\p{L}\\p{N}_$])isnull\\s*\\("),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression &likeKeyword()
{
    static const QRegularExpression re(QStringLiteral("(?<![\\p{L}\\p{N}_$])like(?![\\p{L}\\p{N}_$])"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression &endsWithLike()
{
    static const QRegularExpression re(QStringLiteral("(?<![\\p{L}\\p{N}_$])i?like\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

} // namespace

QString Dialect::rewrite(const QString &sql) const
{
    QString out;
    out.reserve(sql.size() + 16);
    bool patternNext = false; // the code before ended with like: a string literal here is its pattern
    forEachSqlSegment(sql, [&](QStringView segment, bool literal) {
        if (literal) {
            if (patternNext && segment.startsWith(u'\'') && segment.contains(u'\\'))
                out += segment.toString().replace(u'\\', QLatin1String("\\\\"));
            else
                out += segment;
            patternNext = false;
            return;
        }
        // Most statements have neither word: no pattern is run on them.
        const bool isnull = segment.contains(QLatin1String("isnull"), Qt::CaseInsensitive);
        const bool like =
            m_backend == Backend::PostgreSql && segment.contains(QLatin1String("like"), Qt::CaseInsensitive);
        if (!isnull && !like) {
            out += segment;
            patternNext = false;
            return;
        }
        QString piece = segment.toString();
        if (isnull)
            piece.replace(isnullCall(), QStringLiteral("coalesce("));
        if (like) {
            piece.replace(likeKeyword(), QStringLiteral("ilike"));
            patternNext = endsWithLike().match(piece).hasMatch();
        }
        out += piece;
    });
    return out;
}

} // namespace tallow
