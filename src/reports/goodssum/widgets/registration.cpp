// The dialog of 存货收发汇总表 (its bill summary opens from it).
#include "reports/goodssum/widgets/goodssumfind.h"
#include "reports/widgets/dialogregistry.h"

namespace tallow {
namespace {

const RegisterDialogs dialogs{
    {ReportKey::GoodsInOutSum, [](ReportContext &c) { return loadDialog<GoodsSumFind>(c); }},
};

} // namespace
} // namespace tallow
