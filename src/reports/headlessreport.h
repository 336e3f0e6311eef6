// A report run without its dialog: the criteria are set by control name as
// the dialog holds them, then the same condition text and fill run as from
// the window. The command-line runner and the tests use this.
#pragma once

#include <tallowreport/global.h>

#include "controls/codeditem.h"
#include "controls/flexgrid.h"
#include "criteria/controldecl.h"
#include "criteria/criteria.h"
#include "service/runfacts.h"
#include "service/session.h"

#include <memory>
#include <optional>

namespace tallow {

class TALLOW_CORE_EXPORT HeadlessReport
{
public:
    HeadlessReport() = default;
    HeadlessReport(const HeadlessReport &) = delete; // the declarations set this object's fields
    HeadlessReport &operator=(const HeadlessReport &) = delete;
    virtual ~HeadlessReport() = default;
    // The report's name in the registry (its clsReport method, the runner's name).
    const QString &name() const { return m_name; }
    // The controls that can be set, with what they take, then the options.
    QStringList controls() const { return m_controls.help() + optionHelp(); }
    const QList<ControlDecl> &declarations() const { return m_controls.declarations(); }
    // Sets a control (name as in the dialog, any case); an error text when the control or value is bad.
    std::optional<QString> set(const QString &control, const QString &value)
    {
        auto error = m_controls.set(name(), control, value);
        if (!error)
            m_given.set(control, value);
        return error;
    }
    // Sets every control the value holds, in its order; the first error text.
    std::optional<QString> setCriteria(const Criteria &criteria)
    {
        for (const auto &[control, value] : criteria.entries())
            if (auto error = set(control, value))
                return error;
        return std::nullopt;
    }
    // Options beyond the controls (a saved scheme, a host's condition); an error text when not taken.
    virtual std::optional<QString> setOption(const QString &key, const QString &value)
    {
        return QStringLiteral("报表 %1 不接受 --%2 %3").arg(name(), key, value);
    }
    // The condition text the dialog's addMainSql builds.
    virtual DbResult<QString> criteriaText(Session &session) = 0;
    // Lays out the grid and fills it as the dialog's OK does.
    virtual DbStatus run(Session &session, FlexGrid &grid) = 0;
    // What a run on the criteria set is: the report type id it prints under, a template's texts.
    virtual RunFacts facts(const Session &session) const = 0;
    // The criteria printed under the title: each control that was set, by its caption, in the
    // order the report declares them ("起始日期：2026-01-01　截止日期：2026-01-31"); empty when none was.
    virtual QString criteriaLine() const;

protected:
    // The report's constructor declares each of its controls once.
    void declare(ControlDecl control) { m_controls.declare(std::move(control)); }
    // Help lines for the options setOption takes.
    virtual QStringList optionHelp() const { return {}; }

private:
    friend std::unique_ptr<HeadlessReport> makeHeadlessReport(const QString &name);
    ControlSet m_controls;
    Criteria m_given; // the controls set, by name
    QString m_name;
};

// A report by its registry name or an alias (any case); nullptr for an unknown one.
TALLOW_CORE_EXPORT std::unique_ptr<HeadlessReport> makeHeadlessReport(const QString &name);
// The names the runner takes, in the registry's order.
TALLOW_CORE_EXPORT QStringList headlessReportNames();

} // namespace tallow
