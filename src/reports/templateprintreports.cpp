/*
 * Builds print Report records for template-printed reports from the registry. report() finds the
 * descriptor printing under a type id and takes the matching template spec; reportsOf() makes one
 * Report per template of a descriptor.
 */
#include "templateprintreports.h"

#include "reportregistry.h"

namespace tallow::TemplatePrint {

std::optional<Report> report(qint16 reportTypeId)
{
    const ReportDescriptor *descriptor = reportPrintingUnder(reportTypeId);
    if (!descriptor)
        return std::nullopt;
    // A descriptor can hold several templates (stock on hand has 60 and 61), so only the spec
    // whose id equals the requested one gives firstDataRow and moneyTexts.
    for (const TemplatePrintSpec &spec : descriptor->templates)
        if (spec.id == reportTypeId)
            return Report{spec.id, descriptor->title, spec.firstDataRow, spec.moneyTexts};
    return std::nullopt;
}

QList<Report> reportsOf(ReportKey key)
{
    QList<Report> list;
    for (const TemplatePrintSpec &spec : reportDescriptor(key).templates)
        list << *report(spec.id);
    return list;
}

} // namespace tallow::TemplatePrint
