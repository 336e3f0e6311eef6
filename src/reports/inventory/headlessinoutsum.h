// The receive/issue/balance summary run from control values.
#pragma once

#include "../headlessreport.h"
#include "inoutsum.h"

namespace tallow {

// Holds the control values until `run` reads them.
class HeadlessInOutSum final : public HeadlessReport
{
public:
    QString name() const override { return QStringLiteral("inOutSum"); }
    QStringList controls() const override;
    std::optional<QString> set(const QString &control, const QString &value) override;
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;

private:
    // The `Te(0..3)` texts as given: indices 0 and 1 are the item range, 3 and 2 the warehouse
    // start and end.
    QString m_te[4];
    // The `DTPicker1` date; today unless set.
    QDate m_date = QDate::currentDate();
    InOutSum::Options m_options;
};

} // namespace tallow
