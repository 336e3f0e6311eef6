// A colour of the grid's cells and lines, held as Qt's 0xAARRGGBB value. The
// grid and the fills use it instead of QColor so that they need Qt Core only:
// the command-line runner loads Qt's GUI libraries only when it prints. Painting
// code turns it into a QColor with toQColor (gridpainter.h).
#pragma once

#include <QString>

namespace tallow {

class GridColor
{
public:
    // No colour: the default of whatever is drawn.
    constexpr GridColor() = default;
    constexpr GridColor(int red, int green, int blue)
        : m_argb(0xFF000000u | (quint32(red & 0xFF) << 16) | (quint32(green & 0xFF) << 8) |
                 quint32(blue & 0xFF))
    {}
    // From a 0xRRGGBB or 0xAARRGGBB value; the colour is always opaque.
    static constexpr GridColor fromRgb(quint32 rgb)
    {
        GridColor c;
        c.m_argb = rgb | 0xFF000000u;
        return c;
    }

    constexpr bool isValid() const { return m_argb != 0; }
    // 0xFFRRGGBB, or 0 for no colour.
    constexpr quint32 rgb() const { return m_argb; }
    constexpr int red() const { return int((m_argb >> 16) & 0xFF); }
    constexpr int green() const { return int((m_argb >> 8) & 0xFF); }
    constexpr int blue() const { return int(m_argb & 0xFF); }
    // "#rrggbb", as QColor::name gives it.
    QString name() const { return QStringLiteral("#%1").arg(m_argb & 0xFFFFFFu, 6, 16, QLatin1Char('0')); }

    friend constexpr bool operator==(GridColor a, GridColor b) { return a.m_argb == b.m_argb; }
    friend constexpr bool operator!=(GridColor a, GridColor b) { return a.m_argb != b.m_argb; }

private:
    quint32 m_argb = 0;
};

} // namespace tallow
