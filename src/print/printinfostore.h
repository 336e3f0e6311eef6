// The page setup of each printed report, kept in tblPrintInfo under its report
// type id: read before every layout, stored when the preview window closes.
#pragma once

#include "../tallowreport_global.h"

#include "../session/connection.h"
#include "pagesetup.h"

namespace tallow::PrintInfo {

// The stored page setup of the report; the defaults when none is stored (the last row wins).
TALLOW_CORE_EXPORT DbResult<PageSetup> getMargin(Connection &connection, qint16 reportTypeId);

// Replaces the stored row of the report in one transaction; a failure leaves the old row.
TALLOW_CORE_EXPORT DbStatus saveSetupInfo(Connection &connection, qint16 reportTypeId,
                                          const PageSetup &setup);

} // namespace tallow::PrintInfo
