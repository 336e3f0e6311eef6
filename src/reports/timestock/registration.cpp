// 即时库存 in the report registry: opened with its dialog, and by the host with a condition of its own.
#include "reports/reportregistry.h"
#include "reports/timestock/headlesstimestock.h"
#include "reports/timestock/timestock.h"

namespace tallow {
namespace {

const RegisterReports registration([] {
    const auto templates =
        QList<TemplatePrinting>{{.id = TimeStock::reportTypeId(false)},
                                {.id = TimeStock::reportTypeId(true), .runWith = {{"chkBatch", "1"}}}};
    return QList<ReportDescriptor>{
        {.key = ReportKey::TimeStock,
         .name = "timeStock",
         .title = TimeStock::title,
         .menuCaption = TimeStock::findCaption,
         .menuGroup = 1,
         .templates = templates,
         .makeHeadless = headless<HeadlessTimeStock>(false)},
        {.key = ReportKey::TimeStock2,
         .name = "timeStock2",
         .title = TimeStock::title,
         .menuCaption = QStringLiteral(QT_TRANSLATE_NOOP("Report", "即时库存（按条件直接查询）…")),
         .menuGroup = 1,
         .templates = templates,
         .makeHeadless = headless<HeadlessTimeStock>(true)},
    };
});

} // namespace
} // namespace tallow
