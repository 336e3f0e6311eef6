// The criteria of one report run as a value: each declared control's value as
// text, by the control's name (dates yyyy-MM-dd, ticks 0 or 1, lists their
// caption, code boxes their text). A dialog reads its widgets into one and can
// be reset to one; the runner's --set builds one; a drill-down builds one from
// the detail's defaults and the row's keys; a result window keeps the one it
// was filled with.
#pragma once

#include <tallowreport/global.h>

#include <QList>
#include <QString>

#include <utility>

namespace tallow {

class TALLOW_CORE_EXPORT Criteria
{
public:
    // The pseudo-control a drill-down sets: a pair of code boxes holding the same code selects it alone.
    static QString exactCodesName() { return QStringLiteral("exactCodes"); }
    // The one rule for naming a control, here and in its declaration: any case, blanks ignored
    // ("Te ( 0 )" is "te(0)").
    static QString controlKey(const QString &name)
    {
        QString out;
        for (QChar c : name)
            if (!c.isSpace())
                out += c.toLower();
        return out;
    }

    bool has(const QString &control) const { return indexOf(control) >= 0; }
    // The control's value; empty when the value has none.
    QString value(const QString &control) const
    {
        const qsizetype i = indexOf(control);
        return i < 0 ? QString() : m_entries[i].second;
    }
    // Sets a control's value, replacing one it had; a new control goes last.
    void set(const QString &control, const QString &value)
    {
        if (const qsizetype i = indexOf(control); i >= 0)
            m_entries[i].second = value;
        else
            m_entries.append({control, value});
    }
    const QList<std::pair<QString, QString>> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool operator==(const Criteria &other) const = default;

private:
    qsizetype indexOf(const QString &control) const
    {
        const QString key = controlKey(control);
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            if (controlKey(m_entries[i].first) == key)
                return i;
        return -1;
    }
    QList<std::pair<QString, QString>> m_entries;
};

} // namespace tallow
