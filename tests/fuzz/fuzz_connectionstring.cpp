// The connection-string parser on any text: it parses or says why, never
// crashes, and what it parsed reads back the same when written out again
// with each value quoted as it needs.
#include "session/connectionstring.h"

#include <cstdint>
#include <cstdlib>

using namespace tallow;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto parsed = ConnectionString::parse(text);
    if (!parsed) {
        if (parsed.error().isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    // Written out again, each value quoted as it needs, the pairs read back the same.
    QStringList pairs;
    for (const QString &key : parsed->keys())
        pairs << key + u'=' + ConnectionString::quoted(parsed->value(key));
    const auto again = ConnectionString::parse(pairs.join(u';'));
    if (!again || again->keys() != parsed->keys())
        std::abort();
    for (const QString &key : parsed->keys())
        if (again->value(key) != parsed->value(key))
            std::abort();
    // A message may show the text, never its password.
    if (ConnectionString::redacted(text).isEmpty())
        std::abort();
    return 0;
}
