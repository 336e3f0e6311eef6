// The dialog of 存货收发明细表.
#include "reports/goodsdetail/widgets/goodsdetailfind.h"
#include "reports/widgets/dialogregistry.h"

namespace tallow {
namespace {

const RegisterDialogs dialogs{
    {ReportKey::GoodsInOutDetail, [](ReportContext &c) { return loadDialog<GoodsDetailFind>(c); }},
};

} // namespace
} // namespace tallow
