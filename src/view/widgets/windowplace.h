// Windows sized to the screen they open on, and opened again where the clerk left them.
#pragma once

#include <tallowreport/global.h>

#include <QSize>
#include <QString>

class QWidget;

namespace tallow {

// The window at its wanted size, or as much of it as the available area of its screen holds.
TALLOW_WIDGETS_EXPORT void fitToScreen(QWidget &window, QSize wanted);
// Keeps the window's size and place in the profile (SetupInfo.ini) under its object name: the stored
// ones are taken now (moved onto a screen where the screens changed), and the window's are stored
// whenever it is hidden or closed. Nothing is kept without a profile.
TALLOW_WIDGETS_EXPORT void rememberPlace(QWidget &window, const QString &profilePath);

} // namespace tallow
