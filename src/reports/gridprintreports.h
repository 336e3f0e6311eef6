// The reports that print their grid as shown, by report type id, with the
// title their pages carry. The stock and money reports print through
// templates and are not listed.
#pragma once

#include <tallowreport/global.h>

#include <QString>

namespace tallow::GridPrint {

// The page title of a grid report; empty for any other id.
TALLOW_CORE_EXPORT QString title(qint16 reportTypeId);

} // namespace tallow::GridPrint
