// The paper a report prints on, and what a page setup makes of it. Qt's GUI
// module knows the papers, so this is printing's part of the page setup.
#pragma once

#include <tallowreport/global.h>

#include "print/pagesetup.h"

#include <QPageSize>
#include <QSizeF>

#include <optional>

namespace tallow {

// The paper reports print on unless the printer's set-up names another.
inline QPageSize defaultPaper()
{
    return QPageSize(QPageSize::A4);
}

// The paper in twips, turned for the page setup's orientation.
TALLOW_PRINT_EXPORT QSizeF paperTwips(const PageSetup &setup, const QPageSize &paper);
// Why the page setup cannot print on that paper (negative margins, or no room
// left for a heading and a row), or nothing when it can.
TALLOW_PRINT_EXPORT std::optional<QString> printProblem(const PageSetup &setup, const QPageSize &paper);

} // namespace tallow
