/*
 * Converts a page setup's twip margins to and from millimetres, and reads and writes its
 * comma-separated text form. withMarginsMillimetres compares each returned margin with what
 * marginsMillimetres offered, so an untouched margin keeps its exact twips.
 */
#include "print/pagesetup.h"

#include <cmath>

#include <QStringList>

namespace tallow {

namespace {
// 1440 twips to the inch divided by 25.4 mm to the inch, about 56.69 twips per millimetre.
constexpr double twipsPerMillimetre = 1440.0 / 25.4;
double hundredths(double mm)
{
    return std::round(mm * 100.0) / 100.0;
}
} // namespace

QMarginsF PageSetup::marginsMillimetres() const
{
    return QMarginsF(hundredths(left / twipsPerMillimetre), hundredths(top / twipsPerMillimetre),
                     hundredths(right / twipsPerMillimetre), hundredths(bottom / twipsPerMillimetre));
}

PageSetup PageSetup::withMarginsMillimetres(const QMarginsF &mm) const
{
    const QMarginsF offered = marginsMillimetres();
    const auto take = [](double now, double was, int twips) {
        // The values are compared at two decimals. For example, 500 twips is offered as 8.82 mm,
        // and 8.82 handed back keeps 500.
        return std::abs(hundredths(now) - was) < 0.005 ? twips : int(std::lround(now * twipsPerMillimetre));
    };
    PageSetup out = *this;
    out.left = take(mm.left(), offered.left(), left);
    out.top = take(mm.top(), offered.top(), top);
    out.right = take(mm.right(), offered.right(), right);
    out.bottom = take(mm.bottom(), offered.bottom(), bottom);
    return out;
}

QString PageSetup::toText() const
{
    // The order is left, right, top, bottom, which differs from QMarginsF's left, top, right,
    // bottom.
    return QStringLiteral("%1,%2,%3,%4,%5").arg(left).arg(right).arg(top).arg(bottom).arg(orientation) +
           (fitWidth ? QStringLiteral(",1") : QString());
}

std::optional<PageSetup> PageSetup::fromText(const QString &text, QString *why)
{
    const QStringList parts = text.split(u',');
    // Zero-initialised, so a five-part text leaves values[5] at 0 and fitWidth false.
    int values[6] = {};
    bool ok = parts.size() == 5 || parts.size() == 6;
    // Stops at the first part that is not an integer, with ok false.
    for (int i = 0; ok && i < parts.size(); ++i)
        values[i] = parts[i].trimmed().toInt(&ok);
    // why must point to a string, since it is written whenever the text is refused.
    if (!ok || values[5] < 0 || values[5] > 1) {
        *why = QStringLiteral("页面设置应为“左,右,上,下,方向[,缩放到页宽]”五或六个整数（缇；方向 0 纵向、1 "
                              "横向；缩放到页宽 0 或 1），而不是“%1”。")
                   .arg(text);
        return std::nullopt;
    }
    return PageSetup{values[0], values[1], values[2], values[3], values[4], values[5] == 1};
}

} // namespace tallow
