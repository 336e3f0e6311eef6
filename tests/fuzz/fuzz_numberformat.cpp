// Number formatting on any cell text and any format: no crash, a bounded
// result, and a plain number shown to two decimals without its separators is
// within half a cent of the figure (rounded on the decimal text, as a clerk
// rounds, not on the binary double).
#include "controls/numberformat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace tallow;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\n');
    const QString text = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString format = split < 0 ? QStringLiteral("#,##0.00") : QString::fromUtf8(bytes.mid(split + 1));
    const QString shown = formatNumber(text, format);
    if (shown.size() > text.size() * 2 + format.size() + 400)
        std::abort();
    if (format == QLatin1String("#,##0.00") && isNumericText(text)) {
        const double value = textToNumber(text);
        QString plain = shown;
        plain.remove(u',');
        if (std::isfinite(value) && std::fabs(value) < 1e12 &&
            std::fabs(textToNumber(plain) - value) > 0.005 + 1e-9 * std::fabs(value))
            std::abort();
    }
    (void)numberToText(textToNumber(text));
    return 0;
}
