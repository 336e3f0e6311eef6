#include "reports/reportregistry.h"

#include "reports/headlessreport.h"
#include "reports/goodssum/goodsbillsum.h"
#include "reports/goodsdetail/goodsdetail.h"
#include "reports/goodssum/goodssum.h"
#include "reports/goodsdetail/headlessgoodsdetail.h"
#include "reports/goodssum/headlessgoodssum.h"
#include "reports/inoutsum/headlessinoutsum.h"
#include "reports/notice/headlessnotice.h"
#include "reports/timestock/headlesstimestock.h"
#include "reports/notice/notice.h"
#include "reports/timestock/timestock.h"
#include "reports/money/headlessmoneyinfo.h"
#include "reports/customersales/customersaledetail.h"
#include "reports/customersales/customersalesum.h"
#include "reports/customersales/headlesscustomersales.h"
#include "reports/salegets/headlesssalegets.h"
#include "reports/salegets/salegets.h"

#include <QHash>

#include <set>

namespace tallow {

namespace {

template <class Report, class... Args> std::function<std::unique_ptr<HeadlessReport>()> headless(Args... args)
{
    return [=] { return std::unique_ptr<HeadlessReport>(std::make_unique<Report>(args...)); };
}

QList<ReportDescriptor> makeRegistry()
{
    using K = ReportKey;
    const auto stockTemplates =
        QList<TemplatePrinting>{{.id = TimeStock::reportTypeId(false)},
                                {.id = TimeStock::reportTypeId(true), .runWith = {{"chkBatch", "1"}}}};
    const auto money = [](const auto &kind, int firstDataRow) {
        return QList<TemplatePrinting>{
            {.id = kind.reportTypeId, .firstDataRow = firstDataRow, .moneyTexts = true}};
    };
    QList<ReportDescriptor> list = {
        {.key = K::CustomerSaleDetail,
         .name = "customerSaleDetail",
         .title = CustomerSaleDetail::title,
         .menuCaption = CustomerSaleDetail::title,
         .gridPrintId = CustomerSaleDetail::reportTypeId,
         .makeHeadless = headless<HeadlessCustomerSales>(true)},
        {.key = K::CustomerSaleSum,
         .name = "customerSaleSum",
         .title = CustomerSaleSum::title,
         .menuCaption = CustomerSaleSum::title,
         .gridPrintId = CustomerSaleSum::reportTypeId,
         .makeHeadless = headless<HeadlessCustomerSales>(false)},
        {.key = K::GoodsSaleGets,
         .name = "goodsSaleGets",
         .title = SaleGets::title,
         .menuCaption = SaleGets::title,
         .gridPrintId = SaleGets::reportTypeId,
         .makeHeadless = headless<HeadlessSaleGets>()},
        {.key = K::TimeStock,
         .name = "timeStock",
         .title = TimeStock::title,
         .menuCaption = TimeStock::findCaption,
         .menuGroup = 1,
         .templates = stockTemplates,
         .makeHeadless = headless<HeadlessTimeStock>(false)},
        {.key = K::TimeStock2,
         .name = "timeStock2",
         .title = TimeStock::title,
         .menuCaption = QStringLiteral("即时库存（按条件直接查询）…"),
         .menuGroup = 1,
         .templates = stockTemplates,
         .makeHeadless = headless<HeadlessTimeStock>(true)},
        {.key = K::InOutSum,
         .name = "inOutSum",
         .title = InOutSum::summary().title,
         .menuCaption = InOutSum::summary().title,
         .menuGroup = 1,
         .gridPrintId = InOutSum::summary().reportTypeId,
         .makeHeadless = headless<HeadlessInOutSum>(std::cref(InOutSum::summary()))},
        {.key = K::InOutDaily,
         .name = "inOutDaily",
         .title = InOutSum::daily().title,
         .menuCaption = InOutSum::daily().title,
         .menuGroup = 1,
         .gridPrintId = InOutSum::daily().reportTypeId,
         .makeHeadless = headless<HeadlessInOutSum>(std::cref(InOutSum::daily()))},
        {.key = K::StockNotice,
         .name = "stockNotice",
         .aliases = {"notice"},
         .title = Notice::title,
         .menuCaption = Notice::title,
         .menuGroup = 1,
         .gridPrintId = Notice::reportTypeId,
         .makeHeadless = headless<HeadlessNotice>()},
        {.key = K::GoodsInOutDetail,
         .name = "goodsInOutDetail",
         .title = GoodsDetail::title,
         .menuCaption = GoodsDetail::title,
         .menuGroup = 1,
         .gridPrintId = GoodsDetail::reportTypeId,
         .makeHeadless = headless<HeadlessGoodsDetail>()},
        {.key = K::GoodsInOutSum,
         .name = "goodsInOutSum",
         .title = GoodsSum::title,
         .menuCaption = GoodsSum::title,
         .menuGroup = 1,
         .gridPrintId = GoodsSum::reportTypeId,
         .makeHeadless = headless<HeadlessGoodsSum>(false)},
        // Opened from the goods summary's dialog, not a method of its own.
        {.key = K::GoodsBillSum,
         .name = "goodsBillSum",
         .title = GoodsBillSum::title,
         .menuCaption = QString(),
         .menuGroup = 1,
         .gridPrintId = GoodsBillSum::reportTypeId,
         .makeHeadless = headless<HeadlessGoodsSum>(true)},
        {.key = K::CustMoneyInfo,
         .name = "custMoneyInfo",
         .title = MoneyInfo::customers().title,
         .menuCaption = MoneyInfo::customers().title,
         .menuGroup = 2,
         .templates = money(MoneyInfo::customers(), 1),
         .makeHeadless = headless<HeadlessMoneyReport>(std::cref(MoneyInfo::customers()))},
        {.key = K::SuppMoneyInfo,
         .name = "suppMoneyInfo",
         .title = MoneyInfo::suppliers().title,
         .menuCaption = MoneyInfo::suppliers().title,
         .menuGroup = 2,
         .templates = money(MoneyInfo::suppliers(), 1),
         .makeHeadless = headless<HeadlessMoneyReport>(std::cref(MoneyInfo::suppliers()))},
        {.key = K::MoneyAge,
         .name = "moneyAge",
         .title = MoneyAge::customers().title,
         .menuCaption = MoneyAge::customers().title,
         .menuGroup = 2,
         .templates = money(MoneyAge::customers(), 2),
         .makeHeadless = headless<HeadlessMoneyReport>(std::cref(MoneyAge::customers()))},
        {.key = K::SuppMoneyAge,
         .name = "suppMoneyAge",
         .title = MoneyAge::suppliers().title,
         .menuCaption = MoneyAge::suppliers().title,
         .menuGroup = 2,
         .templates = money(MoneyAge::suppliers(), 2),
         .makeHeadless = headless<HeadlessMoneyReport>(std::cref(MoneyAge::suppliers()))},
    };
    return list;
}

} // namespace

QStringList registryProblems(const QList<ReportDescriptor> &list)
{
    QStringList problems;
    QHash<QString, QString> names;               // lower-case name or alias: the report that has it
    QHash<qint16, const ReportDescriptor *> ids; // report type id: the report printing under it
    std::set<ReportKey> keys;
    for (const ReportDescriptor &d : list) {
        if (keys.count(d.key))
            problems << QStringLiteral("报表 %1 的键已由另一个报表使用").arg(d.name);
        keys.insert(d.key);
        for (const QString &name : QStringList{d.name} + d.aliases) {
            if (const QString other = names.value(name.toLower()); !other.isNull())
                problems << QStringLiteral("名称“%1”同时属于报表 %2 和 %3").arg(name, other, d.name);
            names.insert(name.toLower(), d.name);
        }
        QList<qint16> own;
        if (d.gridPrintId != 0)
            own << d.gridPrintId;
        for (const TemplatePrinting &t : d.templates)
            own << t.id;
        // One report's two entries (stock on hand with its dialog and with the host's condition)
        // print alike, under one title and page setup; two reports never share an id.
        for (qint16 id : std::as_const(own)) {
            if (const ReportDescriptor *other = ids.value(id); other && other->title != d.title)
                problems
                    << QStringLiteral("报表类型号 %1 同时属于报表 %2 和 %3").arg(id).arg(other->name, d.name);
            ids.insert(id, &d);
        }
    }
    return problems;
}

const QList<ReportDescriptor> &reportRegistry()
{
    static const QList<ReportDescriptor> list = [] {
        QList<ReportDescriptor> made = makeRegistry();
        // A name or report type id taken twice would run or print one report as another.
        if (const QStringList problems = registryProblems(made); !problems.isEmpty())
            qFatal("%s", qPrintable(problems.join(u'\n')));
        return made;
    }();
    return list;
}

const ReportDescriptor &reportDescriptor(ReportKey key)
{
    const auto &list = reportRegistry();
    for (const ReportDescriptor &d : list)
        if (d.key == key)
            return d;
    Q_UNREACHABLE();
    return list.front();
}

const ReportDescriptor *findReport(const QString &name)
{
    for (const ReportDescriptor &d : reportRegistry()) {
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
        for (const QString &alias : d.aliases)
            if (alias.compare(name, Qt::CaseInsensitive) == 0)
                return &d;
    }
    return nullptr;
}

const ReportDescriptor *reportPrintingUnder(qint16 reportTypeId)
{
    for (const ReportDescriptor &d : reportRegistry()) {
        if (d.gridPrintId == reportTypeId)
            return &d;
        for (const TemplatePrinting &t : d.templates)
            if (t.id == reportTypeId)
                return &d;
    }
    return nullptr;
}

} // namespace tallow
