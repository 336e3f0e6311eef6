/*
 * Turns the condition grid's rows into a text that is appended to a where clause. buildSeekSQL
 * walks the rows up to the last non-empty one and skips rows that lack a join word, a field or an
 * operator. It checks the join word and field name of each remaining row and asks comparison for
 * the text after the field name. The first error stops the build and comes back with the text
 * built so far. ConditionOperators gives each value type its operator names and symbols in
 * matching order, which the grid's operator lists and the date branch of comparison both rely on.
 */
#include "criteria/conditionrows.h"

#include "controls/numberformat.h"
#include "criteria/controldecl.h"
#include "session/sqltext.h"

#include <QDate>

namespace tallow {

// A row counts as empty only when every element of col is empty, including the unused col[0].
// buildSeekSQL and QuerySchemes::save use this to drop trailing rows.
bool ConditionRow::isEmpty() const
{
    for (const QString &c : col)
        if (!c.isEmpty())
            return false;
    return true;
}

namespace ConditionOperators {

// Any other type, including an empty one, gets an empty list, so a row with no field chosen has no
// operators.
QStringList names(const QString &type)
{
    if (type == QStringLiteral("1"))
        return {"大于", "大于等于", "等于", "小于", "小于等于", "不等于"};
    if (type == QStringLiteral("2"))
        return {"等于", "包含", "不包含", "不等于", "为空", "不为空", "大于等于", "小于等于"};
    if (type == QStringLiteral("3"))
        return {"等于", "不等于", "大于", "大于等于", "小于", "小于等于"};
    return {};
}

// Each list lines up position by position with names for the same type. The date branch of
// comparison accepts a row only when its col[6] appears here.
QStringList symbols(const QString &type)
{
    if (type == QStringLiteral("1"))
        return {">", ">=", "=", "<", "<=", "<>"};
    if (type == QStringLiteral("2"))
        return {"=", "Like", "Not like", "<>", "Is null", " is not  null", ">=", "<="};
    if (type == QStringLiteral("3"))
        return {"=", "<>", ">", ">=", "<", "<="};
    return {};
}

} // namespace ConditionOperators

namespace {

// The piece after the field name, or nothing when the row cannot be written.
std::optional<QString> comparison(const ConditionRow &r, int line, QString *error)
{
    const QString &type = r.col[4];
    const QString &op = r.col[5];
    const QString v = r.col[7];
    // The length limit is checked first for every type, so an overlong value is reported even when
    // its type or operator is also wrong.
    if (characterCount(v) > maxConditionValueLength) {
        *error = QStringLiteral("第 %1 行“%2”的值有 %3 个字符，最多 %4 个。")
                     .arg(line)
                     .arg(r.col[2])
                     .arg(characterCount(v))
                     .arg(maxConditionValueLength);
        return std::nullopt;
    }
    if (v.contains(QChar(0))) {
        *error = QStringLiteral("第 %1 行“%2”的值含有空字符（NUL），不能查询。").arg(line).arg(r.col[2]);
        return std::nullopt;
    }
    if (type == QStringLiteral("1")) {
        // A blank numeric value is read as 0, so 大于 with no value becomes " >0". The trimmed text
        // goes into the SQL unquoted, which is why it must pass isNumericText.
        const QString number = v.trimmed().isEmpty() ? QStringLiteral("0") : v.trimmed();
        if (!isNumericText(number)) {
            *error = QStringLiteral("第 %1 行“%2”的值“%3”不是数字。").arg(line).arg(r.col[2], v);
            return std::nullopt;
        }
        static const QHash<QString, QString> pieces{{"大于", " >"}, {"大于等于", " >="}, {"等于", " ="},
                                                    {"小于", " <"}, {"小于等于", " <="}, {"不等于", " <>"}};
        // An operator missing from this table falls through to the shared error at the end.
        if (pieces.contains(op))
            return pieces.value(op) + number;
    } else if (type == QStringLiteral("2")) {
        // Every text operator except the two null tests wraps the escaped value in quotes. For
        // example, 包含 with ab becomes " like '%ab%' ".
        const QString e = sqlEscape(v);
        if (op == QStringLiteral("包含"))
            return " like '%" + e + "%' ";
        if (op == QStringLiteral("不包含"))
            return " not like '%" + e + "%' ";
        if (op == QStringLiteral("为空"))
            return QStringLiteral("  is null ");
        if (op == QStringLiteral("不为空"))
            return QStringLiteral("  is not null ");
        if (op == QStringLiteral("等于"))
            return "='" + e + "'";
        if (op == QStringLiteral("不等于"))
            return "<>'" + e + "'";
        if (op == QStringLiteral("大于等于"))
            return ">='" + e + "'";
        if (op == QStringLiteral("小于等于"))
            return "<='" + e + "'";
    } else if (type == QStringLiteral("3")) {
        // Exactly a date, nothing before or after it; written through the literal helper like any value.
        const QDate date = QDate::fromString(v.trimmed(), QStringLiteral("yyyy-MM-dd"));
        // Both checks must pass: the shape test rejects "2024-3-5", and the validity test rejects
        // "2024-02-30".
        if (!isIsoDate(v.trimmed()) || !date.isValid()) {
            *error =
                QStringLiteral("第 %1 行“%2”的值“%3”不是日期（yyyy-MM-dd）。").arg(line).arg(r.col[2], v);
            return std::nullopt;
        }
        // The date piece takes its symbol from col[6] instead of a table keyed by name, so the row
        // needs both a known name and a known symbol. The date is written again in ISO form, so "
        // 2024-03-05 " with ">=" gives ">='2024-03-05'".
        if (ConditionOperators::names(type).contains(op) &&
            ConditionOperators::symbols(type).contains(r.col[6]))
            return r.col[6] + "'" + sqlEscape(date.toString(Qt::ISODate)) + "'";
    } else {
        *error = QStringLiteral("第 %1 行“%2”的字段类型“%3”未知：只能是 1（数字）、2（文本）或 3（日期）。")
                     .arg(line)
                     .arg(r.col[2], type);
        return std::nullopt;
    }
    *error = QStringLiteral("第 %1 行“%2”的比较方式“%3”不适用于这个字段。").arg(line).arg(r.col[2], op);
    return std::nullopt;
}

} // namespace

SeekResult buildSeekSQL(const QList<ConditionRow> &rows)
{
    SeekResult out;
    // Only rows up to the last non-empty one are walked.
    int last = int(rows.size());
    while (last > 0 && rows[last - 1].isEmpty())
        --last;
    for (int i = 0; i < last; ++i) {
        const ConditionRow &r = rows[i];
        // Row 1 has no join cell and is treated as 与. No join word is ever written for the first
        // used row, because that row opens the bracket instead.
        const QString andOr = i == 0 ? ConditionOperators::andText : r.col[1]; // row 1 counts as present
        // Incomplete rows and rows whose field is 无 are skipped silently, not reported.
        if (andOr.isEmpty() || r.col[2].isEmpty() || r.col[5].isEmpty() || r.col[2] == QStringLiteral("无"))
            continue;
        if (andOr != ConditionOperators::andText && andOr != ConditionOperators::orText) {
            out.error = QStringLiteral("第 %1 行的“%2”只能是“与”或“或”。").arg(i + 1).arg(andOr);
            return out;
        }
        // col[3] is the database field name behind the caption. A used row without one is an error
        // rather than a skip.
        if (r.col[3].isEmpty()) {
            out.error = QStringLiteral("第 %1 行的字段“%2”不在条件字段表中。").arg(i + 1).arg(r.col[2]);
            return out;
        }
        const auto piece = comparison(r, i + 1, &out.error);
        if (!piece)
            return out;
        // The first used row opens " and ( ", and later rows join with " and " or " or ". Two rows
        // therefore give text such as " and ( f1 >1 or f2='x'".
        if (out.text.isEmpty())
            out.text += QStringLiteral(" and ( ");
        else
            out.text +=
                andOr == ConditionOperators::andText ? QStringLiteral(" and ") : QStringLiteral(" or ");
        out.text += r.col[3] + *piece;
    }
    return out;
}

} // namespace tallow
