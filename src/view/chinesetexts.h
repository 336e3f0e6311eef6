// The user interface is Chinese whatever the environment's locale: Qt's own
// texts (OK/Cancel, the file dialog, "already exists", the calendar) come from
// Qt's Chinese translation, and dates and the calendar use the Chinese locale.
#pragma once

#include "../tallowreport_global.h"

namespace tallow {

// Installs Qt's Chinese texts and the Chinese locale once per process; later calls do nothing.
// False when Qt's translation file could not be found (Qt's texts then stay English).
TALLOW_WIDGETS_EXPORT bool installChineseTexts();

} // namespace tallow
