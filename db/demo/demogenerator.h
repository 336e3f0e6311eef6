// The demo database: realistic master data and a year of bills, generated
// from a seed so the same options always give the same database.
#pragma once

#include <tallowreport/global.h>

#include "session/dbresult.h"

#include <QDate>
#include <QString>

#include <functional>

namespace tallow {

struct TALLOW_CORE_EXPORT DemoOptions
{
    int scale = 1; // about 20,000 stock bill lines per unit of scale
    quint64 seed = 20261212;
    QDate until = QDate::currentDate(); // the bills end on this day
    int years = 1;                      // of bills, each year as many as the scale makes
};

struct TALLOW_CORE_EXPORT DemoSummary
{
    int items = 0;
    int customers = 0;
    int suppliers = 0;
    qint64 stockBills = 0;
    qint64 stockLines = 0;
    qint64 saleLines = 0;
    qint64 moneyDocuments = 0;
};

class Connection;

// Creates FILE with the schema and the demo data. An existing file is refused.
TALLOW_CORE_EXPORT DbResult<DemoSummary>
createDemoDatabase(const QString &path, const DemoOptions &options,
                   const std::function<void(const QString &)> &progress = {});

// Writes the schema and the demo data into an empty database.
TALLOW_CORE_EXPORT DbResult<DemoSummary>
fillDemoDatabase(Connection &db, const DemoOptions &options,
                 const std::function<void(const QString &)> &progress = {});

} // namespace tallow
