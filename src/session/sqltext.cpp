#include "sqltext.h"

namespace tallow {

QString sqlEscape(QStringView value)
{
    QString out = value.toString();
    out.replace(u'\'', QStringLiteral("''"));
    return out;
}

QString sqlLiteral(QStringView value)
{
    return u'\'' + sqlEscape(value) + u'\'';
}

} // namespace tallow
