#include "reports/headlessreport.h"

#include "reports/reportregistry.h"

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

namespace tallow {

QString HeadlessReport::criteriaLine() const
{
    QStringList parts;
    for (const ControlDecl &d : declarations()) {
        if (!m_given.has(d.name) || d.type == ControlType::GridCell)
            continue;
        QString value = m_given.value(d.name);
        if (d.type == ControlType::Check)
            value = value == QLatin1String("1") ? QStringLiteral("是") : QStringLiteral("否");
        parts << (d.caption.isEmpty() ? d.name : d.caption) + QStringLiteral("：") + value;
    }
    return parts.join(QStringLiteral("　"));
}

} // namespace tallow
