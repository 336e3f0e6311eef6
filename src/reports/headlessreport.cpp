/*
 * Makes headless reports by registry name and writes the criteria line from the controls that were
 * set, in declaration order.
 */
#include "reports/headlessreport.h"

#include "reports/reportregistry.h"

#include <QCoreApplication>

namespace tallow {

std::unique_ptr<HeadlessReport> makeHeadlessReport(const QString &name)
{
    const ReportDescriptor *descriptor = findReport(name);
    if (!descriptor)
        return nullptr;
    std::unique_ptr<HeadlessReport> report = descriptor->makeHeadless();
    // The name comes from the descriptor, so an alias passed to findReport still gives the report
    // its registry name.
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
        // Controls never set and grid cell controls are left out of the line.
        if (!m_given.has(d.name) || d.type == ControlType::GridCell)
            continue;
        // In the runner's language (tallow-report --language); the values as they were given.
        const auto text = [](const char *source) { return QCoreApplication::translate("Report", source); };
        QString value = m_given.value(d.name);
        // A check control shows 是 only for the value "1"; any other value shows 否.
        if (d.type == ControlType::Check)
            value = value == QLatin1String("1") ? text(QT_TRANSLATE_NOOP("Report", "是"))
                                                : text(QT_TRANSLATE_NOOP("Report", "否"));
        // A control without a caption is shown by its name.
        const QString caption = d.caption.isEmpty() ? d.name : text(d.caption.toUtf8().constData());
        parts << caption + text(QT_TRANSLATE_NOOP("Report", "：")) + value;
    }
    return parts.join(QStringLiteral("　"));
}

} // namespace tallow
