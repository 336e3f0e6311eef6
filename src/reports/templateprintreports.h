// The reports that print through templates (stock on hand, the receivables and
// payables statements and agings), by report type id, and how a window's grid
// becomes a filled template: Report_Initialize and Report_FetchRecord.
#pragma once

#include "../tallowreport_global.h"

#include "../print/templatereport.h"
#include "../service/session.h"

#include <optional>

namespace tallow::TemplatePrint {

struct TALLOW_CORE_EXPORT Report
{
    qint16 id;
    QString title;
    int firstDataRow; // the agings have two heading rows
    bool moneyTexts;  // the cut-off and code range texts go into header controls 2 and 3
};
TALLOW_CORE_EXPORT std::optional<Report> report(qint16 reportTypeId);

// The report's stored template or, when none is stored, the default made from
// the grid. With a printFile the stored bytes are written there first (whole
// or not at all) and the template is read back from it, as the engine loads files.
TALLOW_CORE_EXPORT DbResult<Template> templateFor(Connection &connection, const Report &report,
                                                  const FlexGrid &grid, const QString &printFile = QString());

// The template filled for printing: header controls 2 and 3 get " " and the
// session's cut-off and code range texts (money reports), footer control 2 " "
// and the user's name, the title the report's, and the grid's rows as records.
TALLOW_CORE_EXPORT TemplateReport fill(Template layout, const Report &report, const FlexGrid &grid,
                                       const Session &session);

} // namespace tallow::TemplatePrint
