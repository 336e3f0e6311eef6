// What all criteria dialogs share: code boxes where Enter moves on and F7 or
// the search button beside them opens the picker for exactly that box, the
// OK flow (hourglass, query, hide, show the result window) and the cancel
// flow (hide while the result window is visible, otherwise unload).
#pragma once

#include <tallowreport/global.h>

#include "criteria/controldecl.h"
#include "criteria/criteria.h"
#include "service/reportcontext.h"
#include "service/runfacts.h"

#include <QDialog>
#include <QPointer>
#include <QSet>

#include <functional>
#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tallow {

class Connection;
class FlexGrid;
class ResultWindow;

class TALLOW_WIDGETS_EXPORT CriteriaDialog : public QDialog
{
    Q_OBJECT

public:
    CriteriaDialog(ReportContext &context, QWidget *parent = nullptr);

    QPushButton *cmdXPOK = nullptr;
    QPushButton *cmdXPClose = nullptr;

    // The code box with that index (txt(i), Te(i)), or nullptr.
    QLineEdit *codeBox(int index) const { return m_boxes.value(index); }
    QToolButton *seekButton(int index) const { return m_seeks.value(index); }

    // The result window this dialog fills, once it exists.
    QWidget *resultWindow() const { return m_result; }

    // Unloads the dialog: it is hidden and deleted, and so is a result window
    // that was never shown.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    // The controls this dialog's report declares: criteria() reads them and setCriteria sets them.
    void bindControls(const QList<ControlDecl> &declarations);
    // The declared controls' values as the widgets hold them now.
    Criteria criteria() const;
    // Resets the declared controls the value holds to its values (the exact-codes mode too); an error
    // text for the first value a control does not take.
    std::optional<QString> setCriteria(const Criteria &criteria);
    // The declared controls this dialog has no widget for.
    QStringList missingControls() const;

    // A control by its name ("DTPicker1", "txt(2)", "chk(6)", "PC(0)"), as text:
    // dates yyyy-MM-dd, ticks 0 or 1, lists their caption; empty when there is none.
    // What to say of a condition the procedure refused as too long: the code box that made it so
    // and how long the whole condition may be; nothing for any other error.
    std::optional<DbError> conditionTooLong(const DbError &error) const;
    QString controlValue(const QString &name) const;
    // Sets a control by its name from such a text; an error text when there is no
    // such control or the value does not fit it.
    std::optional<QString> setControl(const QString &name, const QString &value);
    // Set by a drill-down ("exactCodes" = 1): a pair of code boxes that hold the same code
    // selects that code alone. Any change to a code box other than setControl's ends it.
    bool exactCodes() const { return m_exactCodes; }
    // The criteria as a line under the result window's title ("日期：… 物料：全部 …"); empty: none.
    virtual QString criteriaLine() const { return QString(); }
    // The texts a template prints above the rows: the cut-off date and the code range (money reports).
    // What a run from the dialog as it stands is, beside its criteria: the report type id where the
    // criteria decide it, the money reports' template texts. Its window keeps them with the run.
    virtual RunFacts runFacts() const { return {}; }

Q_SIGNALS:
    void unloaded();

protected:
    // A code box of the array named boxArray with its search button; item
    // class 0 means the box has no picker.
    QLineEdit *addCodeBox(const QString &boxArray, int index, int itemClass);
    // Whether entering a code box selects its whole text.
    void setSelectOnFocus(bool on) { m_selectOnFocus = on; }
    void setResultWindow(QWidget *w) { m_result = w; }

    // The picker call for a box; the dialogs of each picker kind override it.
    virtual void getBasicInfo(int index);
    // getHostBasicInfo of the dialogs that make a picker object for each pick:
    // the item class is the box's "Tag" property (none: no picker), errors
    // are critical and titled.
    void pickWithOwnPicker(int index);

    // The confirm flow around the report's query: hourglass, find, then hide
    // this dialog and show the result window when find returns true.
    void confirm(const std::function<bool()> &find);
    // The query step most dialogs share: opens the shared connection, runs
    // fill into the window's grid and tells the window it was filled. A
    // failure is shown with the given icon and gives false.
    bool fillResult(ResultWindow *window, const std::function<DbStatus(Connection &, FlexGrid &)> &fill,
                    MessageIcon failureIcon = MessageIcon::Critical);
    void cmdXPClose_Click();
    // Pieces of criteriaLine: "物料：A01 至 B01" (全部 when both boxes are empty) and "日期：a 至 b".
    QString codeRange(const QString &caption, int from, int to) const;
    static QString dateRange(const QString &caption, const QDateEdit *from, const QDateEdit *to);
    // Shows criteriaLine on the window this dialog fills.
    void showCriteriaLine();
    // A date range the wrong way round is refused with a message (the dialog stays); true when in order.
    bool checkDateOrder(const QDateEdit *from, const QDateEdit *to);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // On the first showing: Tab and Enter follow the boxes as they stand, left to
    // right and top to bottom, ending on 确定, whatever order they were made in.
    void showEvent(QShowEvent *event) override;
    // Esc and the window's close box act as the cancel button.
    void reject() override { cmdXPClose_Click(); }

    ReportContext &m_context;

    // Tab and Enter go to the next box as the boxes stand on the screen.
    bool focusNextPrevChild(bool next) override;

private:
    // Gives every field a name a screen reader says: the declared caption, the label before it or
    // its group's title; a search button "选择" and its box's name.
    void nameFields();
    // Whether every declared code box holds a code of a length the report takes; a message says
    // which does not, and the cursor goes there.
    bool codesFit();
    QList<QWidget *> tabStopsAsShown() const;
    void orderTabsAsShown();
    bool m_tabsOrdered = false;
    QSet<QObject *> m_enterMovesOn; // dates and lists where Enter moves on as Tab does
    QHash<int, QLineEdit *> m_boxes;
    QHash<int, QToolButton *> m_seeks;
    QHash<int, int> m_itemClass;
    QPointer<QWidget> m_result;
    bool m_selectOnFocus = false;
    bool m_unloaded = false;
    QList<ControlDecl> m_declared;
    bool m_exactCodes = false;
    bool m_settingControl = false;
};

} // namespace tallow
