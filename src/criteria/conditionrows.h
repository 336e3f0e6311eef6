// The rows of the condition grid as texts (columns 1 to 10: and/or, caption,
// field name, type, operator name, operator symbol, value, item class, number
// name, item type) and the condition text buildSeekSQL makes of them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tallow {

struct ConditionRow
{
    std::array<QString, 11> col; // col[1]..col[10]; col[0] unused
    bool isEmpty() const;
};

namespace ConditionOperators {
// Operator names and symbols by value type ("1" numeric, "2" text, "3" date), in list order.
QStringList names(const QString &type);
QStringList symbols(const QString &type);
inline const QString andText = QStringLiteral("与");
inline const QString orText = QStringLiteral("或");
} // namespace ConditionOperators

struct SeekResult
{
    QString text;  // the condition, starting with " and ( " when any row is used
    QString error; // a row whose value does not fit its type; the text is then not to be used
};

// Rows 1 to the last holding data; values pass through sqlEscape, numbers must
// be numbers and dates dates (the error names the row).
SeekResult buildSeekSQL(const QList<ConditionRow> &rows);

} // namespace tallow
