// Drill-down: a double-click on a row of a summary opens the detail behind it,
// with the detail dialog's controls set from the row and from the summary's
// own criteria. One table says which summary opens which detail and how.
#pragma once

#include "../tallowreport_global.h"

#include "../controls/flexgrid.h"
#include "../session/connection.h"

#include <functional>
#include <optional>

namespace tallow::DrillDown {

// The detail to open: its report (the clsReport method and runner name) and
// the values of its dialog's controls, by the controls' names ("dtp1(0)", "txt(2)").
struct TALLOW_CORE_EXPORT Target
{
    QString report;
    QList<std::pair<QString, QString>> controls;
};

// A control of the summary's own dialog by name ("DTPicker1"), as text:
// dates yyyy-MM-dd, ticks 0 or 1; empty when there is none.
using SummaryValue = std::function<QString(const QString &control)>;

// Whether rows of the summary window (by its form name) open a detail.
TALLOW_CORE_EXPORT bool hasDetail(const QString &summaryForm);
// What a double-click on the row opens; nothing for heading, total and
// subtotal rows and rows without a code.
TALLOW_CORE_EXPORT DbResult<std::optional<Target>> target(Connection &connection, const QString &summaryForm,
                                                          const FlexGrid &grid, int row,
                                                          const SummaryValue &summaryValue);

} // namespace tallow::DrillDown
