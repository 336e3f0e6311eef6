#include "headlessreport.h"

#include "reportregistry.h"

namespace tallow {

std::unique_ptr<HeadlessReport> makeHeadlessReport(const QString &name)
{
    const ReportDescriptor *descriptor = findReport(name);
    if (!descriptor)
        return nullptr;
    std::unique_ptr<HeadlessReport> report = descriptor->makeHeadless();
    report->m_name = descriptor->name;
    return report;
}

QStringList headlessReportNames()
{
    QStringList names;
    for (const ReportDescriptor &d : reportRegistry())
        names << d.name;
    return names;
}

} // namespace tallow
