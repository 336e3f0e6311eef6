// 收发存汇总表 and 收发存日报表 in the report registry.
#include "reports/inoutsum/headlessinoutsum.h"
#include "reports/inoutsum/inoutsum.h"
#include "reports/reportregistry.h"

namespace tallow {
namespace {

// Builds one registry entry from a kind: its title serves as both title and menu caption, and its
// reportTypeId as the grid print id. std::cref makes each headless report bind to the static Kind
// instance, not a copy.
ReportDescriptor entry(const char *name, const InOutSum::Kind &kind)
{
    return {.key = kind.key,
            .name = name,
            .title = kind.title,
            .menuCaption = kind.title,
            .menuGroup = 1,
            .gridPrintId = kind.reportTypeId,
            .makeHeadless = headless<HeadlessInOutSum>(std::cref(kind))};
}

// Registers both reports, summary first, when this static object is initialised.
const RegisterReports registration([] {
    return QList<ReportDescriptor>{entry("inOutSum", InOutSum::summary()),
                                   entry("inOutDaily", InOutSum::daily())};
});

} // namespace
} // namespace tallow
