// 销售毛利润统计表 in the report registry.
#include "reports/reportregistry.h"
#include "reports/salegets/headlesssalegets.h"
#include "reports/salegets/salegets.h"

namespace tallow {
namespace {

// With no aliases, the entry is found only as goodsSaleGets, in any case. It sits in menu group 0
// and prints from its grid under SaleGets::reportTypeId.
const RegisterReports registration([] {
    return QList<ReportDescriptor>{
        {.key = ReportKey::GoodsSaleGets,
         .name = "goodsSaleGets",
         .title = SaleGets::title,
         .menuCaption = SaleGets::title,
         .gridPrintId = SaleGets::reportTypeId,
         .makeHeadless = headless<HeadlessSaleGets>()},
    };
});

} // namespace
} // namespace tallow
