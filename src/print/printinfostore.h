// The page setup of each printed report, kept in tblPrintInfo under its report
// type id: read before every layout, stored when the preview window closes.
#pragma once

#include "../session/connection.h"
#include "pagesetup.h"

namespace tallow::PrintInfo {

// The stored page setup of the report; the defaults when none is stored (the last row wins).
DbResult<PageSetup> getMargin(Connection &connection, qint16 reportTypeId);

// Replaces the stored row of the report in one transaction; a failure leaves the old row.
DbStatus saveSetupInfo(Connection &connection, qint16 reportTypeId, const PageSetup &setup);

} // namespace tallow::PrintInfo
