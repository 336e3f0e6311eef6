// 存货存量比较表 in the report registry.
#include "reports/notice/headlessnotice.h"
#include "reports/notice/notice.h"
#include "reports/reportregistry.h"

namespace tallow {
namespace {

// The lambda runs at the registry's first use, not at load. The entry is found as "stockNotice" or
// "notice" in any case and prints from its grid under Notice::reportTypeId.
const RegisterReports registration([] {
    return QList<ReportDescriptor>{
        {.key = ReportKey::StockNotice,
         .name = "stockNotice",
         .aliases = {"notice"},
         .title = Notice::title,
         .menuCaption = Notice::title,
         .menuGroup = 1,
         .gridPrintId = Notice::reportTypeId,
         .makeHeadless = headless<HeadlessNotice>()},
    };
});

} // namespace
} // namespace tallow
