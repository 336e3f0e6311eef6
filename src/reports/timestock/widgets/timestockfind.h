// frmTimeStockFind (即时库存查询): the condition grid with its saved query
// schemes, the batch tick remembered in SetupInfo.ini and the order options.
#pragma once

#include <tallowreport/global.h>

#include "criteria/queryschemes.h"
#include "reports/timestock/timestock.h"
#include "reports/timestock/widgets/timestockresult.h"
#include "view/widgets/criteriadialog.h"

#include <QPointer>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace tallow {

class ConditionGrid;
class TimeStockResult;

class TALLOW_WIDGETS_EXPORT TimeStockFind : public CriteriaDialog
{
    Q_OBJECT

public:
    explicit TimeStockFind(ReportContext &context, QWidget *parent = nullptr);
    ~TimeStockFind() override;

    // Form_Load: condition set 3000, the pickers, the batch tick from the INI
    // file, the grid's fields, the schemes, the default scheme's rows.
    void Form_Load();

    qint16 IntType = 0;
    ConditionGrid *fps1 = nullptr;
    QListWidget *lv = nullptr;
    QCheckBox *chkBatch = nullptr;
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option4 = nullptr;
    QPushButton *Pic1[3] = {};

    // The condition text; nothing when it cannot be built (the reason was shown).
    std::optional<QString> addMainSql();
    bool cFind(const QString &strSql, qint16 intType);
    // Fills a window with the condition and this dialog's ticks; the window's refresh runs it again.
    bool fillWindow(TimeStockResult *window, const QString &strSql);
    void cmdXPOK_Click();
    QString criteriaLine() const override;
    // The window prints under the template of its layout, by batch or not.
    RunFacts runFacts() const override;
    TimeStockResult *result() const;
    TimeStockResult *ensureResult();
    // While set, OK fills that window (the host's own condition window's Filter) instead of this dialog's.
    void setTarget(TimeStockResult *window) { m_target = window; }

    bool getProject();
    bool getProjectInfoById(qint64 id);
    bool saveProject(bool isDefault);
    bool deleteProject(qint64 id);
    qint64 defaultSchemeId() const { return m_defaultId; }

private:
    QPointer<TimeStockResult> m_target;
    void pickValue(int row, int col);
    void Pic1_Click(int index);
    void lv_DblClick(QListWidgetItem *item);
    void writeBatchTick();

    std::unique_ptr<BasicInfoPicker> m_pickers[3]; // basic, second and third chooser components
    qint64 m_defaultId = 0;
};

} // namespace tallow
