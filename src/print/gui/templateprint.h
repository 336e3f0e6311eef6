// How a report window's grid becomes a filled template (Report_Initialize and
// Report_FetchRecord): the stored template or the default one, the texts
// appended to its header and footer controls, and the grid's rows as records.
#pragma once

#include <tallowreport/global.h>

#include "print/gui/templatereport.h"
#include "session/connection.h"

namespace tallow::TemplatePrint {

// A report printed through a template: its report type id, the title, where its rows start.
struct TALLOW_PRINT_EXPORT Report
{
    qint16 id = 0;
    QString title;
    int firstDataRow = 1;    // the agings have two heading rows
    bool moneyTexts = false; // the cut-off and code range texts go into header controls 2 and 3
};

// The texts of one run that the template prints: the run's own, never another window's.
struct TALLOW_PRINT_EXPORT Texts
{
    QString cutoffDate;
    QString codeRange;
    QString userName;
    QString criteriaLine; // what "{criteria}" in a text control prints
};

// The report's stored template or, when none is stored, the default made from
// the grid. With a printFile the stored bytes are written there first (whole
// or not at all) and the template is read back from it, as the engine loads files.
TALLOW_PRINT_EXPORT DbResult<Template> templateFor(Connection &connection, const Report &report,
                                                   const FlexGrid &grid,
                                                   const QString &printFile = QString());

// The template filled for printing: header controls 2 and 3 get " " and the
// run's cut-off and code range texts (money reports), footer control 2 " "
// and the user's name, the title the report's, and the grid's rows as records.
TALLOW_PRINT_EXPORT TemplateReport fill(Template layout, const Report &report, const FlexGrid &grid,
                                        const Texts &texts);

} // namespace tallow::TemplatePrint
