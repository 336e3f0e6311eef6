// The aging reports run from control values.
#pragma once

#include "../headlessreport.h"
#include "moneyage.h"

namespace tallow {

class HeadlessMoneyAge final : public HeadlessReport
{
public:
    explicit HeadlessMoneyAge(const MoneyAge::Kind &kind)
        : m_kind(kind)
    {}

    QString name() const override;
    QStringList controls() const override;
    std::optional<QString> set(const QString &control, const QString &value) override;
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;

private:
    // This is held by reference, so the kind must outlive the report. customers() and suppliers()
    // return static kinds, which do.
    const MoneyAge::Kind &m_kind;
    QString m_codes[2];
    // The cut-off defaults to the day the report object is made.
    QDate m_cutoff = QDate::currentDate();
};

} // namespace tallow
