// Stock on hand run from control values: the condition grid's rows as
// fps1(row,col), a saved scheme by name, the batch tick and the order
// options; timeStock2 takes the host's condition text instead.
#pragma once

#include <tallowreport/global.h>

#include "criteria/conditionrows.h"
#include "reports/headlessreport.h"
#include "reports/timestock/timestock.h"

namespace tallow {

class TALLOW_CORE_EXPORT HeadlessTimeStock final : public HeadlessReport
{
public:
    explicit HeadlessTimeStock(bool embedded);

    std::optional<QString> setOption(const QString &key, const QString &value) override;
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;
    RunFacts facts(const Session &session) const override;
    // As the window shows it: the rows set here (a scheme's own rows are not listed) or the host's condition.
    QString criteriaLine() const override;

protected:
    QStringList optionHelp() const override;

private:
    bool batch(const Session &session) const;
    void setOrder(TimeStock::Order order, bool ticked);

    bool m_embedded;
    QList<ConditionRow> m_rows = QList<ConditionRow>(10);
    QString m_scheme;
    QString m_condition; // timeStock2
    std::optional<bool> m_batch;
    TimeStock::Order m_order = TimeStock::Order::ByItem;
};

} // namespace tallow
