#include "reportregistry.h"

#include "headlessreport.h"
#include "inventory/goodsbillsum.h"
#include "inventory/goodsdetail.h"
#include "inventory/goodssum.h"
#include "inventory/headlessgoodsdetail.h"
#include "inventory/headlessgoodssum.h"
#include "inventory/headlessinoutsum.h"
#include "inventory/headlessnotice.h"
#include "inventory/headlesstimestock.h"
#include "inventory/notice.h"
#include "inventory/timestock.h"
#include "money/headlessmoneyinfo.h"
#include "sales/customersaledetail.h"
#include "sales/customersalesum.h"
#include "sales/headlesscustomersales.h"
#include "sales/headlesssalegets.h"
#include "sales/salegets.h"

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
        QList<TemplatePrinting>{{TimeStock::reportTypeId(false), 1, false},
                                {TimeStock::reportTypeId(true), 1, false, {{"chkBatch", "1"}}}};
    const auto money = [](const auto &kind, int firstDataRow) {
        return QList<TemplatePrinting>{{kind.reportTypeId, firstDataRow, true}};
    };
    QList<ReportDescriptor> list = {
        {K::CustomerSaleDetail,
         "customerSaleDetail",
         {},
         CustomerSaleDetail::title,
         CustomerSaleDetail::title,
         0,
         CustomerSaleDetail::reportTypeId,
         {},
         headless<HeadlessCustomerSales>(true)},
        {K::CustomerSaleSum,
         "customerSaleSum",
         {},
         CustomerSaleSum::title,
         CustomerSaleSum::title,
         0,
         CustomerSaleSum::reportTypeId,
         {},
         headless<HeadlessCustomerSales>(false)},
        {K::GoodsSaleGets,
         "goodsSaleGets",
         {},
         SaleGets::title,
         SaleGets::title,
         0,
         SaleGets::reportTypeId,
         {},
         headless<HeadlessSaleGets>()},
        {K::TimeStock,
         "timeStock",
         {},
         TimeStock::title,
         TimeStock::findCaption,
         1,
         0,
         stockTemplates,
         headless<HeadlessTimeStock>(false)},
        {K::TimeStock2,
         "timeStock2",
         {},
         TimeStock::title,
         QStringLiteral("即时库存（按条件直接查询）…"),
         1,
         0,
         stockTemplates,
         headless<HeadlessTimeStock>(true)},
        {K::InOutSum,
         "inOutSum",
         {},
         InOutSum::summary().title,
         InOutSum::summary().title,
         1,
         InOutSum::summary().reportTypeId,
         {},
         headless<HeadlessInOutSum>(std::cref(InOutSum::summary()))},
        {K::InOutDaily,
         "inOutDaily",
         {},
         InOutSum::daily().title,
         InOutSum::daily().title,
         1,
         InOutSum::daily().reportTypeId,
         {},
         headless<HeadlessInOutSum>(std::cref(InOutSum::daily()))},
        {K::StockNotice,
         "stockNotice",
         {"notice"},
         Notice::title,
         Notice::title,
         1,
         Notice::reportTypeId,
         {},
         headless<HeadlessNotice>()},
        {K::GoodsInOutDetail,
         "goodsInOutDetail",
         {},
         GoodsDetail::title,
         GoodsDetail::title,
         1,
         GoodsDetail::reportTypeId,
         {},
         headless<HeadlessGoodsDetail>()},
        {K::GoodsInOutSum,
         "goodsInOutSum",
         {},
         GoodsSum::title,
         GoodsSum::title,
         1,
         GoodsSum::reportTypeId,
         {},
         headless<HeadlessGoodsSum>(false)},
        // Opened from the goods summary's dialog, not a method of its own.
        {K::GoodsBillSum,
         "goodsBillSum",
         {},
         GoodsBillSum::title,
         QString(),
         1,
         GoodsBillSum::reportTypeId,
         {},
         headless<HeadlessGoodsSum>(true)},
        {K::CustMoneyInfo,
         "custMoneyInfo",
         {},
         MoneyInfo::customers().title,
         MoneyInfo::customers().title,
         2,
         0,
         money(MoneyInfo::customers(), 1),
         headless<HeadlessMoneyReport>(std::cref(MoneyInfo::customers()))},
        {K::SuppMoneyInfo,
         "suppMoneyInfo",
         {},
         MoneyInfo::suppliers().title,
         MoneyInfo::suppliers().title,
         2,
         0,
         money(MoneyInfo::suppliers(), 1),
         headless<HeadlessMoneyReport>(std::cref(MoneyInfo::suppliers()))},
        {K::MoneyAge,
         "moneyAge",
         {},
         MoneyAge::customers().title,
         MoneyAge::customers().title,
         2,
         0,
         money(MoneyAge::customers(), 2),
         headless<HeadlessMoneyReport>(std::cref(MoneyAge::customers()))},
        {K::SuppMoneyAge,
         "suppMoneyAge",
         {},
         MoneyAge::suppliers().title,
         MoneyAge::suppliers().title,
         2,
         0,
         money(MoneyAge::suppliers(), 2),
         headless<HeadlessMoneyReport>(std::cref(MoneyAge::suppliers()))},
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
