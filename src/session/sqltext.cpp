#include "session/sqltext.h"

namespace tallow {

QString sqlEscape(QStringView value)
{
    QString out = value.toString();
    out.replace(u'\'', QStringLiteral("''"));
    out.remove(QChar(0)); // a NUL would end the statement's text inside the literal
    return out;
}

QString sqlLiteral(QStringView value)
{
    return u'\'' + sqlEscape(value) + u'\'';
}

} // namespace tallow
