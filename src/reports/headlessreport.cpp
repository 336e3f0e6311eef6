#include "headlessreport.h"

#include "inventory/headlessgoodsdetail.h"
#include "inventory/headlessgoodssum.h"
#include "inventory/headlessinoutsum.h"
#include "inventory/headlessnotice.h"
#include "inventory/headlesstimestock.h"
#include "money/headlessmoneyinfo.h"
#include "sales/customersalecriteria.h"
#include "sales/headlesscustomersales.h"
#include "sales/headlesssalegets.h"

#include <QRegularExpression>

#include <functional>

namespace tallow {

namespace {

// Every report by its clsReport method name, in the order of the class's methods.
const QList<std::pair<QString, std::function<std::unique_ptr<HeadlessReport>()>>> &reports()
{
    static const QList<std::pair<QString, std::function<std::unique_ptr<HeadlessReport>()>>> list = {
        {QStringLiteral("customerSaleDetail"), [] { return std::make_unique<HeadlessCustomerSales>(true); }},
        {QStringLiteral("customerSaleSum"), [] { return std::make_unique<HeadlessCustomerSales>(false); }},
        {QStringLiteral("timeStock"), [] { return std::make_unique<HeadlessTimeStock>(false); }},
        {QStringLiteral("timeStock2"), [] { return std::make_unique<HeadlessTimeStock>(true); }},
        {QStringLiteral("inOutSum"), [] { return std::make_unique<HeadlessInOutSum>(InOutSum::summary()); }},
        {QStringLiteral("inOutDaily"), [] { return std::make_unique<HeadlessInOutSum>(InOutSum::daily()); }},
        {QStringLiteral("notice"), [] { return std::make_unique<HeadlessNotice>(); }},
        {QStringLiteral("goodsInOutDetail"), [] { return std::make_unique<HeadlessGoodsDetail>(); }},
        {QStringLiteral("goodsInOutSum"), [] { return std::make_unique<HeadlessGoodsSum>(); }},
        {QStringLiteral("goodsBillSum"), [] { return std::make_unique<HeadlessGoodsSum>(true); }},
        {QStringLiteral("goodsSaleGets"), [] { return std::make_unique<HeadlessSaleGets>(); }},
        {QStringLiteral("suppMoneyInfo"),
         [] { return std::make_unique<HeadlessMoneyReport>(MoneyInfo::suppliers()); }},
        {QStringLiteral("custMoneyInfo"),
         [] { return std::make_unique<HeadlessMoneyReport>(MoneyInfo::customers()); }},
        {QStringLiteral("moneyAge"),
         [] { return std::make_unique<HeadlessMoneyReport>(MoneyAge::customers()); }},
        {QStringLiteral("suppMoneyAge"),
         [] { return std::make_unique<HeadlessMoneyReport>(MoneyAge::suppliers()); }},
    };
    return list;
}

} // namespace

std::unique_ptr<HeadlessReport> makeHeadlessReport(const QString &name)
{
    for (const auto &[reportName, make] : reports())
        if (reportName.compare(name, Qt::CaseInsensitive) == 0)
            return make();
    return nullptr;
}

QStringList headlessReportNames()
{
    QStringList names;
    for (const auto &entry : reports())
        names << entry.first;
    return names;
}

namespace ControlValue {

std::optional<QDate> date(const QString &value)
{
    // Exactly yyyy-MM-dd: nothing before or after it, no other separators, no time.
    static const QRegularExpression dateOnly(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!dateOnly.match(value.trimmed()).hasMatch())
        return std::nullopt;
    const QDate d = QDate::fromString(value.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<bool> check(const QString &value)
{
    const QString v = value.trimmed();
    if (v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<qint16> coded(const QList<CodedItem> &items, const QString &value)
{
    for (const CodedItem &item : items)
        if (item.caption == value.trimmed())
            return qint16(item.code.toShort());
    for (const CodedItem &item : items)
        if (item.code == value.trimmed())
            return qint16(item.code.toShort());
    return std::nullopt;
}

std::optional<int> index(const QString &control, const QString &array, int count)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\w+)\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"));
    const auto m = re.match(control);
    if (!m.hasMatch() || m.captured(1).compare(array, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const int i = m.captured(2).toInt();
    if (i < 0 || i >= count)
        return std::nullopt;
    return i;
}

} // namespace ControlValue

} // namespace tallow
