// SQLite cannot parse isnull( at all (it is a postfix operator there) and
// PostgreSQL has no such function; both take coalesce(. PostgreSQL's like is
// case-sensitive while the original server's collation was not: ilike.
#include "dialect.h"

#include "sqltext.h"

#include <QRegularExpression>

namespace tallow {

namespace {

const QRegularExpression &isnullCall()
{
    static const QRegularExpression re(QStringLiteral("\\bisnull\\s*\\("),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &likeKeyword()
{
    static const QRegularExpression re(QStringLiteral("\\blike\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

QString Dialect::rewrite(const QString &sql) const
{
    QString out;
    out.reserve(sql.size() + 16);
    forEachSqlSegment(sql, [&](QStringView segment, bool literal) {
        if (literal) {
            out += segment;
            return;
        }
        QString piece = segment.toString();
        piece.replace(isnullCall(), QStringLiteral("coalesce("));
        if (m_backend == Backend::PostgreSql)
            piece.replace(likeKeyword(), QStringLiteral("ilike"));
        out += piece;
    });
    return out;
}

} // namespace tallow
