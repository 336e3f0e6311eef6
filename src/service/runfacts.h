// What a run of a report is, beside its rows: the report type id it prints under (its template or its
// page setup) and the texts the money reports' templates print. They follow from the run's criteria;
// the run carries them to its window, its pages and, once it is over, to the session fields a host
// reads.
#pragma once

#include <QString>

namespace tallow {

struct RunFacts
{
    qint16 reportTypeId = 0;
    QString cutoffDateText = {}; // the money reports' cut-off date (yyyy-MM-dd) and code range
    QString codeRangeText = {};
};

} // namespace tallow
