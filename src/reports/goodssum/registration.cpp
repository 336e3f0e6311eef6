// 存货收发汇总表 in the report registry, with the bill summary its dialog opens.
#include "reports/goodssum/goodsbillsum.h"
#include "reports/goodssum/goodssum.h"
#include "reports/goodssum/headlessgoodssum.h"
#include "reports/reportregistry.h"

namespace tallow {
namespace {

const RegisterReports registration([] {
    return QList<ReportDescriptor>{
        {.key = ReportKey::GoodsInOutSum,
         .name = "goodsInOutSum",
         .title = GoodsSum::title,
         .menuCaption = GoodsSum::title,
         .menuGroup = 1,
         .gridPrintId = GoodsSum::reportTypeId,
         .makeHeadless = headless<HeadlessGoodsSum>(false)},
        // Opened from the goods summary's dialog, not a method of its own.
        {.key = ReportKey::GoodsBillSum,
         .name = "goodsBillSum",
         .title = GoodsBillSum::title,
         .menuCaption = QString(),
         .menuGroup = 1,
         .gridPrintId = GoodsBillSum::reportTypeId,
         .makeHeadless = headless<HeadlessGoodsSum>(true)},
    };
});

} // namespace
} // namespace tallow
