// A report run without its dialog: the criteria are set by control name as
// the dialog holds them, then the same condition text and fill run as from
// the window. The command-line runner and the tests use this.
#pragma once

#include "../controls/flexgrid.h"
#include "../criteria/codeditem.h"
#include "../service/session.h"

#include <memory>
#include <optional>

namespace tallow {

class HeadlessReport
{
public:
    virtual ~HeadlessReport() = default;
    virtual QString name() const = 0;
    // The controls that can be set, with what they take.
    virtual QStringList controls() const = 0;
    // Sets a control (name as in the dialog, any case); an error text when the control or value is bad.
    virtual std::optional<QString> set(const QString &control, const QString &value) = 0;
    // Options beyond the controls (a saved scheme, a host's condition); an error text when not taken.
    virtual std::optional<QString> setOption(const QString &key, const QString &value)
    {
        return QStringLiteral("报表 %1 不接受 --%2 %3").arg(name(), key, value);
    }
    // The condition text the dialog's addMainSql builds.
    virtual DbResult<QString> criteriaText(Session &session) = 0;
    // Lays out the grid and fills it as the dialog's OK does.
    virtual DbStatus run(Session &session, FlexGrid &grid) = 0;
};

// The reports by their clsReport method name; nullptr for an unknown one.
std::unique_ptr<HeadlessReport> makeHeadlessReport(const QString &name);
QStringList headlessReportNames();

// Helpers for set(): control values as the dialogs take them.
namespace ControlValue {
std::optional<QDate> date(const QString &value); // yyyy-MM-dd
std::optional<bool> check(const QString &value); // 0 or 1
// A coded list entry chosen by caption or by code.
std::optional<qint16> coded(const QList<CodedItem> &items, const QString &value);
// "txt(3)" -> 3 when the control is txt with an index in [0, count).
std::optional<int> index(const QString &control, const QString &array, int count);
} // namespace ControlValue

} // namespace tallow
