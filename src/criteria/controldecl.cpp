/*
 * Defines how each criteria control takes a value given as text and turns it into the typed value
 * that its apply callback stores. parseControlValue checks and converts the text according to
 * ControlType. The dateControl, codeControl, checkControl and choiceControl helpers build
 * declarations whose apply writes into a caller's field through a reference, so that field must
 * outlive every call to apply. ControlSet::set keys the wanted name through Criteria::controlKey,
 * then sends grid cells through readCellName and all other controls through parseControlValue.
 * When nothing matches, set returns an error built from help(), which describes each control with
 * takes.
 */
#include "criteria/controldecl.h"

#include "criteria/criteria.h"
#include "session/sqltext.h"

namespace tallow {

namespace {

// Both the wanted name and each declared name go through this key, so "Te ( 0 )" matches a control
// declared as "te(0)".
QString normalName(const QString &name)
{
    return Criteria::controlKey(name);
}

// Describes the values a control accepts, for help lines and Choice errors. A Choice lists its
// captions joined by "|".
QString takes(const ControlDecl &control)
{
    switch (control.type) {
    case ControlType::Text:
        return QStringLiteral("文本");
    case ControlType::Code:
        return QStringLiteral("代码");
    case ControlType::Date:
        return QStringLiteral("yyyy-MM-dd");
    case ControlType::Check:
        return QStringLiteral("0|1");
    case ControlType::Option:
        return QStringLiteral("1");
    case ControlType::Integer:
        return QStringLiteral("整数");
    case ControlType::Choice: {
        QStringList captions;
        for (const CodedItem &item : control.choices)
            captions << item.caption;
        return captions.join(u'|');
    }
    case ControlType::GridCell:
        return QStringLiteral("值");
    }
    // Reached only for a type value outside the enum's listed values.
    return QString();
}

// A grid cell's name as the runner takes it: "grid(row,column)", the name of ASCII letters, digits
// and underscores.
struct CellName
{
    QString grid;
    int row = 0;
    int column = 0;
};

// Expects a name that is already keyed. "fps1(2,7)" gives grid fps1, row 2, column 7, while
// "fps1(2)", "(2,7)", "fps1(a,7)" and "fps1(2,7" give nothing. Ranges are checked by the caller.
std::optional<CellName> readCellName(QStringView name)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype open = name.indexOf(u'(');
    // open <= 0 rejects both a missing bracket and an empty grid name.
    if (open <= 0 || !name.endsWith(u')') || !std::all_of(name.begin(), name.begin() + open, isAsciiWordChar))
        return std::nullopt;
    // The slice drops both brackets. With no comma, row becomes an empty view and column the whole
    // inside, and the comma test below then refuses the name.
    const QStringView inside = name.sliced(open + 1, name.size() - open - 2);
    const qsizetype comma = inside.indexOf(u',');
    // std::max keeps first() from receiving -1 when there is no comma.
    const QStringView row = inside.first(std::max<qsizetype>(comma, 0)), column = inside.sliced(comma + 1);
    const auto number = [&](QStringView digits) {
        return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), isDigit);
    };
    if (comma < 0 || !number(row) || !number(column))
        return std::nullopt;
    // toInt returns 0 for a digit run too long for an int, and set's range check then refuses it.
    return CellName{name.first(open).toString(), row.toInt(), column.toInt()};
}

} // namespace

bool isIsoDate(QStringView text)
{
    // A 'd' position must hold an ASCII digit, and every other position must hold '-'.
    static constexpr char shape[] = "dddd-dd-dd";
    if (text.size() != 10)
        return false;
    for (int i = 0; i < 10; ++i)
        if (shape[i] == 'd' ? !(text[i] >= u'0' && text[i] <= u'9') : text[i] != u'-')
            return false;
    return true;
}

std::optional<QVariant> parseControlValue(const ControlDecl &control, const QString &value, QString *error)
{
    // Most types read the trimmed text. Code, GridCell and Text store the value exactly as given,
    // though Code measures the trimmed length.
    const QString v = value.trimmed();
    // error may be null, in which case nullopt is the only sign of a refusal. Values longer than
    // 40 code units are cut in the message and end with an ellipsis.
    auto refuse = [&](const QString &why) -> std::optional<QVariant> {
        if (error)
            *error = QStringLiteral("%1 不接受值“%2”：%3")
                         .arg(control.name, value.size() > 40 ? value.left(40) + u'…' : value, why);
        return std::nullopt;
    };
    switch (control.type) {
    case ControlType::Code:
        if (characterCount(v) > maxCodeLength)
            return refuse(QStringLiteral("%1最多 %2 个字符，这里有 %3 个。")
                              .arg(control.caption)
                              .arg(maxCodeLength)
                              .arg(characterCount(v)));
        return QVariant(value);
    case ControlType::GridCell:
        if (characterCount(value) > maxConditionValueLength)
            return refuse(QStringLiteral("条件的值最多 %1 个字符，这里有 %2 个。")
                              .arg(maxConditionValueLength)
                              .arg(characterCount(value)));
        return QVariant(value);
    case ControlType::Text:
        return QVariant(value);
    case ControlType::Date: {
        // Exactly yyyy-MM-dd: nothing before or after it, no other separators, no time.
        const QDate d = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
        // Both checks are needed: the shape test rejects "2024-3-5", and fromString's validity
        // rejects "2024-02-30".
        if (!isIsoDate(v) || !d.isValid())
            return refuse(QStringLiteral("日期请写成 yyyy-MM-dd。"));
        return QVariant(d);
    }
    case ControlType::Check:
        // Only the exact texts "0" and "1" pass, so "true" or "yes" is refused.
        if (v == QLatin1String("1") || v == QLatin1String("0"))
            return QVariant(v == QLatin1String("1"));
        return refuse(QStringLiteral("复选框请给 0 或 1。"));
    case ControlType::Option:
        // An option can only be chosen, never cleared, so "0" is refused.
        if (v == QLatin1String("1"))
            return QVariant(true);
        return refuse(QStringLiteral("单选按钮只能给 1（选中它）。"));
    case ControlType::Integer: {
        bool ok = false;
        // toInt accepts a sign, so "-3" gives -3. Text such as "3.5", or a number outside the int
        // range, fails.
        const int n = v.toInt(&ok);
        if (!ok)
            return refuse(QStringLiteral("请给整数。"));
        return QVariant(n);
    }
    case ControlType::Choice:
        // Captions are tried before codes, so a caption that equals another entry's code selects
        // the caption's entry. Either way, the stored value is that entry's code as a qint16.
        for (const CodedItem &item : control.choices)
            if (item.caption == v)
                return QVariant(qint16(item.code.toShort()));
        for (const CodedItem &item : control.choices)
            if (item.code == v)
                return QVariant(qint16(item.code.toShort()));
        return refuse(QStringLiteral("请给 %1 之一（名称或代码）。").arg(takes(control)));
    }
    return std::nullopt;
}

// The lambda captures field by reference, so the field must still exist whenever apply is called.
ControlDecl dateControl(const QString &name, const QString &caption, QDate &field, const QString &byDefault)
{
    return {.name = name,
            .caption = caption,
            .type = ControlType::Date,
            .byDefault = byDefault,
            .apply = [&field](const QVariant &v) { field = v.toDate(); }};
}

ControlDecl codeControl(const QString &name, const QString &caption, QString &field)
{
    return {.name = name,
            .caption = caption,
            .type = ControlType::Code,
            .apply = [&field](const QVariant &v) { field = v.toString(); }};
}

ControlDecl checkControl(const QString &name, const QString &caption, bool &field)
{
    // The default shown in help is the field's value at declaration time; later changes to the
    // field do not update it.
    return {.name = name,
            .caption = caption,
            .type = ControlType::Check,
            .byDefault = QString(field ? u'1' : u'0'),
            .apply = [&field](const QVariant &v) { field = v.toBool(); }};
}

ControlDecl choiceControl(const QString &name, const QString &caption, const QList<CodedItem> &choices,
                          qint16 &field)
{
    // The default is the caption of the last entry whose code text equals the field's number. With
    // no match, help shows no default.
    QString byDefault;
    for (const CodedItem &item : choices)
        if (item.code == QString::number(field))
            byDefault = item.caption;
    return {.name = name,
            .caption = caption,
            .type = ControlType::Choice,
            .byDefault = byDefault,
            .choices = choices,
            .apply = [&field](const QVariant &code) { field = qint16(code.toInt()); }};
}

std::optional<QString> ControlSet::set(const QString &report, const QString &name, const QString &value) const
{
    // The name is keyed once. readCellName gives nothing for plain control names.
    const QString wanted = normalName(name);
    const std::optional<CellName> cellName = readCellName(wanted);
    // Declarations are searched in order and the first match wins, so a grid cell and a plain
    // control that key alike resolve to whichever was declared first.
    for (const ControlDecl &control : m_controls) {
        if (control.type == ControlType::GridCell) {
            if (!cellName || cellName->grid != normalName(control.name))
                continue;
            const int row = cellName->row, column = cellName->column;
            // Rows and columns are 1-based, so a GridCell declared with 0 rows accepts no cell.
            if (row < 1 || row > control.rows || column < 1 || column > control.columns)
                return QStringLiteral("%1 不在条件表格中：行 1-%2，列 1-%3。")
                    .arg(name)
                    .arg(control.rows)
                    .arg(control.columns);
            // The cell's apply receives the row, the column and the raw text together as one
            // QVariantList.
            control.apply(QVariantList{row, column, value});
            return std::nullopt;
        }
        if (normalName(control.name) != wanted)
            continue;
        QString error;
        const auto parsed = parseControlValue(control, value, &error);
        if (!parsed)
            return error;
        control.apply(*parsed);
        return std::nullopt;
    }
    // The error lists every declared control through help, so the caller can see which names
    // exist.
    return QStringLiteral("报表 %1 没有控件 %2。可用的控件：%3")
        .arg(report, name, help().join(QStringLiteral("；")));
}

QStringList ControlSet::help() const
{
    QStringList lines;
    for (const ControlDecl &control : m_controls) {
        // Grid cells are shown with a row and column placeholder after their name.
        const QString name = control.type == ControlType::GridCell
                                 ? QStringLiteral("%1(行,列)").arg(control.name)
                                 : control.name;
        QString line = QStringLiteral("%1=%2  %3").arg(name, takes(control), control.caption);
        if (!control.byDefault.isEmpty())
            line += QStringLiteral("（默认：%1）").arg(control.byDefault);
        lines << line;
    }
    return lines;
}

} // namespace tallow
