// The receivables and payables statements run from control values.
#pragma once

#include "../headlessreport.h"
#include "moneyinfo.h"

namespace tallow {

class HeadlessMoneyInfo final : public HeadlessReport
{
public:
    explicit HeadlessMoneyInfo(const MoneyInfo::Kind &kind)
        : m_kind(kind)
    {}

    QString name() const override;
    QStringList controls() const override;
    std::optional<QString> set(const QString &control, const QString &value) override;
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;

private:
    const MoneyInfo::Kind &m_kind;
    QString m_codes[2];
    QDate m_cutoff = QDate::currentDate();
};

} // namespace tallow
