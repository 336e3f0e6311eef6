// What every result window shares: the grid, the toolbar keyed by "Refresh",
// "Filter", "Preview", "Print" and "Exit", the file and edit menus, the
// stored column widths (restored on the first activation, stored when the
// window unloads) and the unload order: the criteria dialog is unloaded
// first, then the widths are stored.
#pragma once

#include <functional>
#include <optional>

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "print/gui/templateprint.h"
#include "service/reportcontext.h"
#include "service/reportkey.h"
#include "service/runfacts.h"
#include "view/widgets/criteriadialog.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QToolBar;

namespace tallow {

class CriteriaDialog;
class FlexGridView;
class GridFindBar;

class TALLOW_WIDGETS_EXPORT ResultWindow : public QMainWindow
{
    Q_OBJECT

public:
    struct Config
    {
        QString formName;                // the window's name (its Tag after the first activation)
        std::optional<ReportKey> report; // the report whose rows it shows, where a row opens a detail
        QString layoutKey;               // key of its stored column widths
        QString caption;                 // caption and title label
        QString closeCaption = QStringLiteral(QT_TRANSLATE_NOOP("tallow::ResultWindow", "关闭"));
        bool filterModal = false;               // Filter shows the dialog modally
        bool restoreAndExport = true;           // the edit menu with 恢复预设列宽 and 导出到Excel
        bool templatePrinting = false;          // printing through the report's template, and its design
        QList<TemplatePrint::Report> templates; // the templates, by the report type id a fill sets
        QString previewCaption = QStringLiteral(
            QT_TRANSLATE_NOOP("tallow::ResultWindow", "打印预览")); // of the template windows' file menu
        bool criteriaLine = false; // a label (lblTip) between the title and the grid
        qint16 printTypeId = 0;    // grid printing under this report type id; 0: none
        int chart = 0;             // a 图表 button showing ChartWindow::Kind of the grid; 0: none
        // The parties' group labels for a chart by group (by code), read from the book when it opens.
        std::function<DbResult<QHash<QString, QString>>(Connection &)> chartGroups = {};

        // A window of the report whose column widths are stored under its own name.
        static Config named(ReportKey report, const QString &formName, const QString &caption,
                            qint16 printTypeId = 0)
        {
            Config c = named(formName, caption, printTypeId);
            c.report = report;
            return c;
        }
        // A window of no report (its rows open nothing).
        static Config named(const QString &formName, const QString &caption, qint16 printTypeId = 0)
        {
            Config c;
            c.formName = formName;
            c.layoutKey = formName;
            c.caption = caption;
            c.printTypeId = printTypeId;
            return c;
        }
    };

    ResultWindow(ReportContext &context, Config config, QWidget *parent = nullptr);

    FlexGrid &grid() { return m_grid; }
    FlexGridView *vsf1 = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblTip = nullptr; // only with Config::criteriaLine
    GridFindBar *findBar = nullptr;
    // A toolbar button by its key ("PrintSeparator" is the separator after Print).
    QAction *button(const QString &key) const { return m_buttons.value(key); }
    const QString &tag() const { return m_tag; }
    // The criteria the grid was filled with, under the title (windows with a line of their own keep it).
    void setCriteriaLine(const QString &text);
    QString criteriaLineText() const;
    // What the status bar says of the rows, and of the selected block (count and sum).
    QString rowCountText() const;
    QString selectionText() const;

    // What the grid was last filled with: the criteria, and the texts a template prints above the rows.
    struct Run
    {
        Criteria criteria;
        RunFacts facts; // a report type id of 0: the one the window prints under
    };
    const Run &run() const { return m_run; }
    // The run the window shows (set before its grid). What a host reads of the last run (the session's
    // report type id and the money reports' texts) is written here, and nowhere else.
    void setRun(Run run);

    // The criteria dialog this window unloads with itself.
    void setCriteriaDialog(CriteriaDialog *dialog) { m_dialog = dialog; }
    CriteriaDialog *criteriaDialog() const { return m_dialog; }
    // A grid to fill aside, so that a query stopped half-way leaves the rows
    // shown: the window's set-up and widths (none when the layout changes).
    FlexGrid gridForRefill() const;
    // The grid filled aside replaces the window's (beginLayout, the swap, gridFilled).
    void takeGrid(FlexGrid &&filled);
    // Call before the grid is laid out again. When the layout changes (another
    // layoutKey), the old layout's widths are stored under its key and the grid
    // forgets them: the new layout starts from its own defaults, and gridFilled
    // then applies the widths stored for the new key.
    void beginLayout();
    // Call after the grid was filled.
    void gridFilled();

    void Toolbar1_ButtonClick(const QString &key);
    void MenuRestoreWidth_Click();
    // Hourglass, the export, and "导出成功!" when it ran to the end.
    void MenuEditExcel_Click();
    // The grid into a workbook under a name the user picks (the last one offered
    // again); false when the user cancelled or the file could not be written.
    bool exportToExcel();
    // Grid windows: sets the report type id, reads its page setup, lays the grid
    // out on the print window, then shows the preview or offers the print dialog.
    void printGrid(bool preview);
    // Template windows: the template of the report type id the grid was filled
    // under, filled with the grid (filledTemplate), previewed or offered to the printer.
    void MenuPreview_Click();
    // The template this window prints, filled with its grid and the texts of its own run; nothing when
    // the window does not print through a template or the template could not be read (a message said so).
    std::optional<class TemplateReport> filledTemplate();
    void MenuPrint_Click();
    // The designer, modal, on the stored template or the default one.
    void MenuPrintModle_Click();
    // 图表: the chart window of the grid, opened anew each time (the grid may have been refilled).
    void showChart();
    QMainWindow *chartWindow() const { return m_chart; }
    // The report type id the grid was last filled under (template windows).
    qint16 templateTypeId() const { return m_templateTypeId; }

protected:
    // The key of the stored column widths; a window whose grid has several layouts keys each.
    virtual QString layoutKey() const { return m_config.layoutKey; }
    virtual void filter();
    virtual void refresh() {}
    // Refresh: the dialog is reset to the criteria the grid was filled with, then refresh runs.
    void refreshAsFilled();
    // A double-click on a data row; summaries open the row's detail from here.
    virtual void rowDoubleClicked(int row);
    // Whether a data row opens a detail (the grid's menu offers it).
    virtual bool hasRowDetail() const;
    void Form_Activate();
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    ReportContext &m_context;
    Config m_config;

private:
    void addButton(const QString &key, const QString &caption, bool enabled);
    static QKeySequence previewKeys();
    std::optional<TemplatePrint::Report> templateReport() const;
    TemplatePrint::Texts templateTexts() const;
    void applyStoredWidths(qint16 kind);
    void storeWidths(const QString &key);

    FlexGrid m_grid;
    QString m_tag;
    QString m_widthKey; // the key whose widths the grid shows
    bool m_layoutSwitched = false;
    QString m_exportName;
    QLabel *m_rowCount = nullptr;  // 共 N 行, or that nothing was found
    QLabel *m_selection = nullptr; // count and sum of the selected block
    QLabel *m_criteria = nullptr;  // the run's criteria line
    qint16 m_templateTypeId = 0;
    Run m_run;
    QPointer<CriteriaDialog> m_dialog;
    QPointer<QMainWindow> m_chart;
    QHash<QString, QAction *> m_buttons;
    QAction *m_rowDetail = nullptr; // the grid menu's 打开明细
};

} // namespace tallow
