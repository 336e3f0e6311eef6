/*
 * Gives the page title of a grid-printed report by report type id, from the registry.
 */
#include "reports/gridprintreports.h"

#include "reports/reportregistry.h"

namespace tallow::GridPrint {

QString title(qint16 reportTypeId)
{
    const ReportDescriptor *report = reportPrintingUnder(reportTypeId);
    return report && report->gridPrintId == reportTypeId ? report->title : QString();
}

} // namespace tallow::GridPrint
