/*
 * Builds thousands-grouped column patterns from a decimal count, one '#' per decimal.
 */
#include "session/displayformats.h"

namespace tallow {

QString quantityFormat(int decimals)
{
    if (decimals <= 0)
        return QStringLiteral("#,###");
    return QStringLiteral("#,###0.") + QString(decimals, u'#');
}

QString priceFormat(int decimals)
{
    // A count of zero or less gives prices six optional decimals, unlike quantities and amounts.
    if (decimals <= 0)
        return QStringLiteral("#,###.######");
    return QStringLiteral("#,###.") + QString(decimals, u'#');
}

QString amountFormat(int decimals)
{
    QString out = QStringLiteral("#,###");
    if (decimals > 0)
        out += u'.' + QString(decimals, u'#');
    return out;
}

} // namespace tallow
