// The dialect rewriter on any SQL text, checked against a tokenizer written
// apart from it: the rewrite leaves every string literal, quoted identifier
// and comment exactly as it was, in the same order; only the server's like
// patterns may have their backslashes doubled (its like reads them as escapes).
#include "session/dialect.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace tallow;

namespace {

// The literals, quoted names and comments of a text in order; nothing when one is left open.
std::optional<QStringList> untouchable(const QString &sql)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= n)
                    return std::nullopt;
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        ++j; // a doubled quote stays inside
                        continue;
                    }
                    break;
                }
            }
            out << sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            out << sql.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (j < 0)
                return std::nullopt;
            out << sql.mid(i, j + 2 - i);
            i = j + 2;
        } else {
            ++i;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto before = untouchable(sql);
    for (Backend backend : {Backend::Sqlite, Backend::PostgreSql}) {
        const QString rewritten = Dialect(backend).rewrite(sql);
        if (!before)
            continue;
        const auto after = untouchable(rewritten);
        if (!after || after->size() != before->size())
            std::abort();
        for (qsizetype i = 0; i < before->size(); ++i) {
            const QString &was = before->at(i), &is = after->at(i);
            const bool doubled = backend == Backend::PostgreSql && was.startsWith(u'\'') &&
                                 is == QString(was).replace(u'\\', QLatin1String("\\\\"));
            if (is != was && !doubled)
                std::abort();
        }
    }
    return 0;
}
