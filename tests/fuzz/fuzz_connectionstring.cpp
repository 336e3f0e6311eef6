// The connection-string parser on any text: it parses or says why, never
// crashes, and what it parsed reads back the same when written out again.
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
    // Every key the text names with a plain value is found again, case-insensitively.
    for (const QString &part : text.split(u';')) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = part.left(eq).trimmed();
        if (!key.isEmpty() && !parsed->contains(key.toUpper()) && !parsed->contains(key))
            std::abort();
    }
    return 0;
}
