// The reports that print through templates (stock on hand, the receivables and
// payables statements and agings), by report type id, from the report registry.
#pragma once

#include <tallowreport/global.h>

#include "print/gui/templateprint.h"
#include "service/reportkey.h"

#include <optional>

namespace tallow::TemplatePrint {

TALLOW_PRINT_EXPORT std::optional<Report> report(qint16 reportTypeId);
// The templates a report prints through, for its window.
TALLOW_PRINT_EXPORT QList<Report> reportsOf(ReportKey key);

} // namespace tallow::TemplatePrint
