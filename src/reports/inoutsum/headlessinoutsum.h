// The receive/issue/balance summary run from control values.
#pragma once

#include <tallowreport/global.h>

#include "reports/headlessreport.h"
#include "reports/inoutsum/inoutsum.h"

namespace tallow {

class TALLOW_CORE_EXPORT HeadlessInOutSum final : public HeadlessReport
{
public:
    explicit HeadlessInOutSum(const InOutSum::Kind &kind);
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;
    RunFacts facts(const Session &session) const override;

private:
    // Held by reference, so the kind must outlive this object; the registry passes the static
    // instance from summary() or daily().
    const InOutSum::Kind &m_kind;
    // Indexed like the Te(n) controls: 0 and 1 bound the item range, 3 and 2 the warehouse range.
    QString m_te[4];
    QDate m_date = QDate::currentDate();
    InOutSum::Options m_options;
};

} // namespace tallow
