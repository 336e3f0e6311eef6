// Drill-down: a double-click on a row of a summary opens the detail behind it,
// with the detail dialog's controls set from the row and from the summary's
// own criteria. One table says which summary opens which detail and how.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "criteria/criteria.h"
#include "reports/reportregistry.h"
#include "session/connection.h"

#include <functional>
#include <optional>

namespace tallow::DrillDown {

// The detail to open and the row's keys: the values of its controls that the
// row decides, by the controls' names ("dtp1(0)", "txt(2)"). The detail runs
// with its defaults for every other control.
struct TALLOW_CORE_EXPORT Target
{
    ReportKey report;
    Criteria keys;
};

// The criteria the summary window was filled with.
using SummaryValue = Criteria;

// Whether rows of the report open a detail.
TALLOW_CORE_EXPORT bool hasDetail(ReportKey summary);
// What a double-click on a row of the report opens; nothing for heading, total and
// subtotal rows and rows without a code.
TALLOW_CORE_EXPORT DbResult<std::optional<Target>> target(Connection &connection, ReportKey summary,
                                                          const FlexGrid &grid, int row,
                                                          const SummaryValue &summaryValue);

} // namespace tallow::DrillDown
