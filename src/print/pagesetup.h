// The page setup of one printed report: margins in twips (1440 to the inch on
// paper), the orientation and the fit to the page width, as tblPrintInfo keeps
// them per report type id. What it makes of a paper is in paper.h, with the
// printing code: this value needs Qt Core only.
#pragma once

#include <tallowreport/global.h>

#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace tallow {

struct TALLOW_CORE_EXPORT PageSetup
{
    enum Orientation : int
    {
        Portrait = 0,
        Landscape = 1
    };

    // What a report prints with until its page setup is first stored.
    int left = 500;
    int right = 500;
    int top = 800;
    int bottom = 700;
    int orientation = Portrait;
    // 缩放到页宽: columns wider than the page shrink to its width, down to minFitScale, before
    // they continue on further column bands.
    bool fitWidth = false;
    static constexpr double minFitScale = 0.6;

    bool landscape() const { return orientation == Landscape; }
    bool operator==(const PageSetup &) const = default;

    // The margins in millimetres to the hundredth, as a page setup dialog shows them.
    QMarginsF marginsMillimetres() const;
    // The margins a dialog hands back in millimetres: one left as it was offered keeps its twips
    // (no drift from 601 to 600), a changed one becomes the nearest twip (20 mm: 1134).
    PageSetup withMarginsMillimetres(const QMarginsF &mm) const;
    // "500,500,800,700,0": left, right, top, bottom, orientation; ",1" after them fits to the width.
    QString toText() const;
    static std::optional<PageSetup> fromText(const QString &text, QString *why);
};

} // namespace tallow
