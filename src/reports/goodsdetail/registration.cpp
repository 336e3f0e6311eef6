// 存货收发明细表 in the report registry.
#include "reports/goodsdetail/goodsdetail.h"
#include "reports/goodsdetail/headlessgoodsdetail.h"
#include "reports/reportregistry.h"

namespace tallow {
namespace {

// Registers the detail under ReportKey::GoodsInOutDetail, printing with its reportTypeId and built
// headless through HeadlessGoodsDetail.
const RegisterReports registration([] {
    return QList<ReportDescriptor>{
        {.key = ReportKey::GoodsInOutDetail,
         .name = "goodsInOutDetail",
         .title = GoodsDetail::title,
         .menuCaption = GoodsDetail::title,
         .menuGroup = 1,
         .gridPrintId = GoodsDetail::reportTypeId,
         .makeHeadless = headless<HeadlessGoodsDetail>()},
    };
});

} // namespace
} // namespace tallow
