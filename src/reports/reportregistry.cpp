#include "reports/reportregistry.h"

#include <QHash>

#include <algorithm>
#include <set>

namespace tallow {

namespace {

std::vector<QList<ReportDescriptor> (*)()> &registrations()
{
    static std::vector<QList<ReportDescriptor> (*)()> list;
    return list;
}

} // namespace

RegisterReports::RegisterReports(QList<ReportDescriptor> (*entries)())
{
    registrations().push_back(entries);
}

QStringList registryProblems(const QList<ReportDescriptor> &list)
{
    QStringList problems;
    // A key no folder registered: its report would be missing from the menu, the runner and the
    // print tables, and asking for it would fail.
    for (int k = 0; k < int(ReportKey::Count); ++k)
        if (std::none_of(list.begin(), list.end(),
                         [k](const ReportDescriptor &d) { return int(d.key) == k; }))
            problems << QStringLiteral("报表键 %1 没有登记的报表").arg(k);
    QHash<QString, QString> names;               // lower-case name or alias: the report that has it
    QHash<qint16, const ReportDescriptor *> ids; // report type id: the report printing under it
    std::set<ReportKey> keys;
    for (const ReportDescriptor &d : list) {
        if (keys.count(d.key))
            problems << QStringLiteral("报表 %1 的键已由另一个报表使用").arg(d.name);
        keys.insert(d.key);
        for (const QString &name : QStringList{d.name} + d.aliases) {
            if (const QString other = names.value(name.toLower()); !other.isNull())
                problems << QStringLiteral("名称“%1”同时属于报表 %2 和 %3").arg(name, other, d.name);
            names.insert(name.toLower(), d.name);
        }
        QList<qint16> own;
        if (d.gridPrintId != 0)
            own << d.gridPrintId;
        for (const TemplatePrinting &t : d.templates)
            own << t.id;
        // One report's two entries (stock on hand with its dialog and with the host's condition)
        // print alike, under one title and page setup; two reports never share an id.
        for (qint16 id : std::as_const(own)) {
            if (const ReportDescriptor *other = ids.value(id); other && other->title != d.title)
                problems
                    << QStringLiteral("报表类型号 %1 同时属于报表 %2 和 %3").arg(id).arg(other->name, d.name);
            ids.insert(id, &d);
        }
    }
    return problems;
}

const QList<ReportDescriptor> &reportRegistry()
{
    static const QList<ReportDescriptor> list = [] {
        QList<ReportDescriptor> made;
        for (const auto entries : registrations())
            made += entries();
        std::stable_sort(made.begin(), made.end(),
                         [](const ReportDescriptor &a, const ReportDescriptor &b) { return a.key < b.key; });
        // A name or report type id taken twice would run or print one report as another.
        if (const QStringList problems = registryProblems(made); !problems.isEmpty())
            qFatal("%s", qPrintable(problems.join(u'\n')));
        return made;
    }();
    return list;
}

const ReportDescriptor &reportDescriptor(ReportKey key)
{
    const auto &list = reportRegistry();
    for (const ReportDescriptor &d : list)
        if (d.key == key)
            return d;
    Q_UNREACHABLE();
    return list.front();
}

const ReportDescriptor *findReport(const QString &name)
{
    for (const ReportDescriptor &d : reportRegistry()) {
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
        for (const QString &alias : d.aliases)
            if (alias.compare(name, Qt::CaseInsensitive) == 0)
                return &d;
    }
    return nullptr;
}

const ReportDescriptor *reportPrintingUnder(qint16 reportTypeId)
{
    for (const ReportDescriptor &d : reportRegistry()) {
        if (d.gridPrintId == reportTypeId)
            return &d;
        for (const TemplatePrinting &t : d.templates)
            if (t.id == reportTypeId)
                return &d;
    }
    return nullptr;
}

} // namespace tallow
