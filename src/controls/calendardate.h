// What a date column's stored text must be to go out as a date (a record's date, a workbook's
// date cell): exactly yyyy-MM-dd, and a day of the calendar. "2026-03-031", "2026-02-30" and
// "2026-03-03 23:59" are texts, never turned into the date they begin with.
#pragma once

#include <QDate>
#include <QString>

namespace tallow {

inline bool isCalendarDate(const QString &text)
{
    return text.size() == 10 && QDate::fromString(text, Qt::ISODate).isValid();
}

} // namespace tallow
