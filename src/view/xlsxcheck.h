// A finished workbook read back before it takes its name. libxlsxwriter keeps a
// worksheet's rows in a temporary file until the workbook is closed, and does
// not notice when a write to it fails (the temporary folder full): the workbook
// then closes without an error, with a worksheet cut short or empty. Each part
// of the zip is inflated and must end as its XML ends.
#pragma once

#include <tallowreport/global.h>

#include <QString>

#include <optional>

namespace tallow {

// What is wrong with the workbook at path (a part cut short, empty, or not to be read), or nothing.
TALLOW_CORE_EXPORT std::optional<QString> xlsxDamage(const QString &path);

} // namespace tallow
