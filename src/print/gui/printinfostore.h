// The page setup of each printed report, kept in tblPrintInfo under its report
// type id: read before every layout, stored when the preview window closes.
#pragma once

#include <tallowreport/global.h>

#include "print/pagesetup.h"
#include "session/connection.h"

namespace tallow::PrintInfo {

// The stored page setup of the report; the defaults when none is stored (the last row wins).
// A stored row that does not hold whole numbers in range, or cannot print on the default
// paper, gives the defaults too, and *warning says so.
TALLOW_PRINT_EXPORT DbResult<PageSetup> getMargin(Connection &connection, qint16 reportTypeId,
                                                  QString *warning = nullptr);

// Replaces the stored row of the report in one transaction; a failure leaves the old row.
// A page setup that cannot print is refused with the reason, and nothing is stored.
TALLOW_PRINT_EXPORT DbStatus saveSetupInfo(Connection &connection, qint16 reportTypeId,
                                           const PageSetup &setup);

} // namespace tallow::PrintInfo
