// Every report of the component, described once: the name its clsReport method
// and the runner share, the titles, the report type ids it prints under, and
// how its headless run is made. The component's class, the runner, the stand-in
// host's menu, the print tables and the template command all read this list.
// Each report's folder adds its own entries (its registration.cpp).
#pragma once

#include <tallowreport/global.h>

#include "service/reportkey.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tallow {

class HeadlessReport;

// A report printed through a template: its report type id and how the grid fills it.
struct TALLOW_CORE_EXPORT TemplatePrinting
{
    qint16 id = 0;
    int firstDataRow = 1;    // the agings have two heading rows
    bool moneyTexts = false; // the cut-off and code range texts go into header controls 2 and 3
    QList<std::pair<QString, QString>> runWith = {}; // the controls of a run that prints under this id
};

struct TALLOW_CORE_EXPORT ReportDescriptor
{
    ReportKey key = {};
    QString name = {};                      // the clsReport method and the runner's name
    QStringList aliases = {};               // older runner names that are still taken
    QString title = {};                     // the result window's title, printed above the rows
    QString menuCaption = {};               // the stand-in host's menu entry; empty: not on the menu
    int menuGroup = 0;                      // entries of one group stand together between separators
    qint16 gridPrintId = 0;                 // printed from its grid under this report type id; 0: not
    QList<TemplatePrinting> templates = {}; // printed through these templates instead
    std::function<std::unique_ptr<HeadlessReport>()> makeHeadless = {};
};

// A report folder's entries, added when the library loads: its registration.cpp holds one of these.
// The registry calls the function at its first use, when every title it reads has been made.
struct TALLOW_CORE_EXPORT RegisterReports
{
    explicit RegisterReports(QList<ReportDescriptor> (*entries)());
};

// How a registration makes a report's headless run.
template <class Report, class... Args> std::function<std::unique_ptr<HeadlessReport>()> headless(Args... args)
{
    return [=] { return std::unique_ptr<HeadlessReport>(std::make_unique<Report>(args...)); };
}

// The reports in the order of their keys (the order of the component's methods). A registry that gives a key,
// a name (or alias, any case) or a report type id to two reports stops the program at its first use.
TALLOW_CORE_EXPORT const QList<ReportDescriptor> &reportRegistry();
// What such a list repeats, one text each; empty for a sound one.
TALLOW_CORE_EXPORT QStringList registryProblems(const QList<ReportDescriptor> &list);
TALLOW_CORE_EXPORT const ReportDescriptor &reportDescriptor(ReportKey key);
// By name or alias, any case; nullptr for none.
TALLOW_CORE_EXPORT const ReportDescriptor *findReport(const QString &name);
// The report that prints under a report type id (grid or template); nullptr for none.
TALLOW_CORE_EXPORT const ReportDescriptor *reportPrintingUnder(qint16 reportTypeId);

} // namespace tallow
