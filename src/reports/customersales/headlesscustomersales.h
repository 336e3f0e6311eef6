// The two customer sales reports run from control values.
#pragma once

#include <tallowreport/global.h>

#include "reports/customersales/customersalecriteria.h"
#include "reports/headlessreport.h"

namespace tallow {

class TALLOW_CORE_EXPORT HeadlessCustomerSales final : public HeadlessReport
{
public:
    explicit HeadlessCustomerSales(bool detail);

    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;
    RunFacts facts(const Session &session) const override;

private:
    // The sales method is a list read from the database: resolved when the text is built.
    DbStatus resolveSaleMethod(Connection &connection);

    bool m_detail;
    CustomerSaleCriteria m_criteria;
    QString m_saleMethod; // PC(2) as given, caption or code
};

} // namespace tallow
