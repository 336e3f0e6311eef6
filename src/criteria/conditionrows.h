// The rows of the condition grid as texts (columns 1 to 10: and/or, caption,
// field name, type, operator name, operator symbol, value, item class, number
// name, item type) and the condition text buildSeekSQL makes of them.
#pragma once

#include <tallowreport/global.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tallow {

struct TALLOW_CORE_EXPORT ConditionRow
{
    std::array<QString, 11> col; // col[1]..col[10]; col[0] unused
    bool isEmpty() const;
};

namespace ConditionOperators {
// Operator names and symbols by value type ("1" numeric, "2" text, "3" date), in list order.
TALLOW_CORE_EXPORT QStringList names(const QString &type);
TALLOW_CORE_EXPORT QStringList symbols(const QString &type);
inline const QString andText = QStringLiteral("与");
inline const QString orText = QStringLiteral("或");
} // namespace ConditionOperators

struct TALLOW_CORE_EXPORT SeekResult
{
    QString text;  // the condition, starting with " and ( " when any row is used
    QString error; // a row whose value does not fit its type; the text is then not to be used
};

// Rows 1 to the last holding data; values pass through sqlEscape, numbers must
// be numbers and dates dates (the error names the row).
TALLOW_CORE_EXPORT SeekResult buildSeekSQL(const QList<ConditionRow> &rows);

} // namespace tallow
