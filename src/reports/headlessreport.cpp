#include "headlessreport.h"

#include "inventory/headlesstimestock.h"
#include "money/headlessmoneyinfo.h"
#include "sales/customersalecriteria.h"
#include "sales/headlesscustomersales.h"

#include <QRegularExpression>

namespace tallow {

std::unique_ptr<HeadlessReport> makeHeadlessReport(const QString &name)
{
    if (name.compare(QLatin1String("customerSaleDetail"), Qt::CaseInsensitive) == 0)
        return std::make_unique<HeadlessCustomerSales>(true);
    if (name.compare(QLatin1String("customerSaleSum"), Qt::CaseInsensitive) == 0)
        return std::make_unique<HeadlessCustomerSales>(false);
    if (name.compare(QLatin1String("timeStock"), Qt::CaseInsensitive) == 0)
        return std::make_unique<HeadlessTimeStock>(false);
    if (name.compare(QLatin1String("timeStock2"), Qt::CaseInsensitive) == 0)
        return std::make_unique<HeadlessTimeStock>(true);
    if (name.compare(QLatin1String("custMoneyInfo"), Qt::CaseInsensitive) == 0)
        return std::make_unique<HeadlessMoneyInfo>(MoneyInfo::customers());
    if (name.compare(QLatin1String("suppMoneyInfo"), Qt::CaseInsensitive) == 0)
        return std::make_unique<HeadlessMoneyInfo>(MoneyInfo::suppliers());
    return nullptr;
}

QStringList headlessReportNames()
{
    return {QStringLiteral("customerSaleDetail"), QStringLiteral("customerSaleSum"),
            QStringLiteral("timeStock"),          QStringLiteral("timeStock2"),
            QStringLiteral("suppMoneyInfo"),      QStringLiteral("custMoneyInfo")};
}

namespace ControlValue {

std::optional<QDate> date(const QString &value)
{
    const QDate d = QDate::fromString(value.trimmed(), Qt::ISODate);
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
