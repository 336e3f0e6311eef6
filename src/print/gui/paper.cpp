/*
 * Converts a paper size into twips for a page setup's orientation and checks whether a page setup
 * leaves enough room to print on that paper. The check returns the first problem it meets as a
 * message to show, so a caller can refuse the setup before laying anything out.
 */
#include "print/gui/paper.h"

namespace tallow {

namespace {
// The smallest printable area that still holds a heading, a few rows and the page counter.
constexpr int minimumPrintable = 1440;
} // namespace

QSizeF paperTwips(const PageSetup &setup, const QPageSize &paper)
{
    const QSizeF points = paper.size(QPageSize::Point);
    // A point is 20 twips, so A4 at about 595 × 842 points becomes about 11900 × 16840 twips;
    // landscape swaps the two.
    const QSizeF twips(points.width() * 20.0, points.height() * 20.0);
    return setup.landscape() ? twips.transposed() : twips;
}

std::optional<QString> printProblem(const PageSetup &setup, const QPageSize &paper)
{
    if (setup.left < 0 || setup.right < 0 || setup.top < 0 || setup.bottom < 0)
        return QStringLiteral("页边距不能为负数（左 %1、右 %2、上 %3、下 %4 缇）。")
            .arg(setup.left)
            .arg(setup.right)
            .arg(setup.top)
            .arg(setup.bottom);
    if (setup.orientation != PageSetup::Portrait && setup.orientation != PageSetup::Landscape)
        return QStringLiteral("纸张方向只能是 0（纵向）或 1（横向），而不是 %1。").arg(setup.orientation);
    const QSizeF paperSize = paperTwips(setup, paper);
    const double width = paperSize.width() - setup.left - setup.right;
    const double height = paperSize.height() - setup.top - setup.bottom;
    // 1440 twips is one inch, so, for example, left and right margins that leave less than an inch
    // of width are refused.
    if (width < minimumPrintable || height < minimumPrintable)
        return QStringLiteral("页边距太大：%1 纸张上左 %2、右 %3、上 %4、下 %5 缇之后没有足够的打印区域"
                              "（至少需要 %6 × %6 缇）。")
            .arg(paper.name())
            .arg(setup.left)
            .arg(setup.right)
            .arg(setup.top)
            .arg(setup.bottom)
            .arg(minimumPrintable);
    return std::nullopt;
}

} // namespace tallow
