// The dialog of 存货存量比较表.
#include "reports/notice/widgets/noticefind.h"
#include "reports/widgets/dialogregistry.h"

namespace tallow {
namespace {

const RegisterDialogs dialogs{
    {ReportKey::StockNotice, [](ReportContext &c) { return loadDialog<NoticeFind>(c); }},
};

} // namespace
} // namespace tallow
