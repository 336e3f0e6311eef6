// A criteria control declared once: the name the dialog gives it ("DTPicker1",
// "Te(0)", "fps1"), what it holds, its type, its default, the values it
// allows, and the criteria field it sets. The headless runner's --set, its
// help and its errors all come from these declarations; the dialogs' drill-down
// parses values with the same parsers.
#pragma once

#include <tallowreport/global.h>

#include "controls/codeditem.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace tallow {

enum class ControlType
{
    Text,     // any text
    Code,     // a code box: its text goes into the condition as a literal
    Date,     // exactly yyyy-MM-dd
    Check,    // 0 or 1
    Option,   // a radio button: only 1 (choose it)
    Integer,  // a whole number
    Choice,   // a coded list: one of its captions or codes
    GridCell, // a cell of the condition grid: name(row,column)
};

// The longest code a code box takes, and the longest value of a condition grid row: longer ones
// are refused with a message that names the box, before any SQL is built.
inline constexpr int maxCodeLength = 40;
inline constexpr int maxConditionValueLength = 200;

struct TALLOW_CORE_EXPORT ControlDecl
{
    QString name = {};
    QString caption = {};
    ControlType type = ControlType::Text;
    QString byDefault = {};        // what the control holds until set, for the help
    QList<CodedItem> choices = {}; // Choice: the list's entries
    int rows = 0, columns = 0;     // GridCell: rows 1..rows, columns 1..columns
    // Sets the criteria field: a QString, QDate, bool, int, the chosen entry's
    // code (qint16) or, for a grid cell, QVariantList{row, column, text}.
    std::function<void(const QVariant &)> apply = {};
};

// Exactly yyyy-MM-dd in ASCII digits: nothing before or after it, no other separators, no time.
bool isIsoDate(QStringView text);

// The value as the control's type takes it, or an error text that names the
// control and says what it takes.
TALLOW_CORE_EXPORT std::optional<QVariant> parseControlValue(const ControlDecl &control, const QString &value,
                                                             QString *error);

// Declarations that set a field as it is. A check box's and a list's default
// is what the field holds when declared.
TALLOW_CORE_EXPORT ControlDecl dateControl(const QString &name, const QString &caption, QDate &field,
                                           const QString &byDefault = QStringLiteral("今天"));
TALLOW_CORE_EXPORT ControlDecl codeControl(const QString &name, const QString &caption, QString &field);
TALLOW_CORE_EXPORT ControlDecl checkControl(const QString &name, const QString &caption, bool &field);
TALLOW_CORE_EXPORT ControlDecl choiceControl(const QString &name, const QString &caption,
                                             const QList<CodedItem> &choices, qint16 &field);

class TALLOW_CORE_EXPORT ControlSet
{
public:
    void declare(ControlDecl control) { m_controls.append(std::move(control)); }
    const QList<ControlDecl> &declarations() const { return m_controls; }

    // Sets a control by name (any case, blanks around the brackets allowed):
    // an error text for an unknown control or a value it does not take.
    std::optional<QString> set(const QString &report, const QString &control, const QString &value) const;
    // One line per control for the help: "Check1=0|1  按仓库汇总（默认：0）".
    QStringList help() const;

private:
    QList<ControlDecl> m_controls;
};

} // namespace tallow
