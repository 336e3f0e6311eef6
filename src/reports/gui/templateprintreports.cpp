/*
 * Finds template-printed reports in the registry by report type id, pairing each template entry
 * with its report's title.
 */
#include "reports/gui/templateprintreports.h"

#include "reports/reportregistry.h"

namespace tallow::TemplatePrint {

std::optional<Report> report(qint16 reportTypeId)
{
    const ReportDescriptor *descriptor = reportPrintingUnder(reportTypeId);
    if (!descriptor)
        return std::nullopt;
    // A descriptor can hold several templates; only the one whose id matches is returned,
    // otherwise nothing.
    for (const TemplatePrinting &entry : descriptor->templates)
        if (entry.id == reportTypeId)
            return Report{entry.id, descriptor->title, entry.firstDataRow, entry.moneyTexts};
    return std::nullopt;
}

QList<Report> reportsOf(ReportKey key)
{
    QList<Report> list;
    for (const TemplatePrinting &entry : reportDescriptor(key).templates)
        list << *report(entry.id);
    return list;
}

} // namespace tallow::TemplatePrint
