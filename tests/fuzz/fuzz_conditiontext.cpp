// The condition-text builder with any value in a text row: the value never
// leaves its literal. The text built for the value equals the text built for
// a plain marker with the marker's literal replaced by the value's, quotes doubled.
#include "criteria/conditionrows.h"

#include <cstdint>
#include <cstdlib>

using namespace tallow;

namespace {
ConditionRow textRow(const QString &op, const QString &symbol, const QString &value)
{
    ConditionRow r;
    const QStringList cols{"", "物料代码", "fItemNumber", "2", op, symbol, value};
    for (int i = 1; i < cols.size(); ++i)
        r.col[size_t(i)] = cols[i];
    return r;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString value = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString marker = QStringLiteral("MARKER");
    for (const auto &[op, symbol] : {std::pair{"等于", "="}, std::pair{"包含", "Like"}}) {
        const SeekResult withValue = buildSeekSQL({textRow(op, symbol, value)});
        const SeekResult withMarker = buildSeekSQL({textRow(op, symbol, marker)});
        if (!withValue.error.isEmpty())
            continue; // refused (a NUL): nothing reaches SQL
        QString escaped = value;
        escaped.replace(u'\'', QStringLiteral("''"));
        QString expected = withMarker.text;
        expected.replace(marker, escaped);
        if (withValue.text != expected)
            std::abort();
    }
    return 0;
}
