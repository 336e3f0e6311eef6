/*
 * Shows a report's results: a FlexGridView over m_grid, with a title, optional criteria lines, a
 * find bar and status labels for the row count and the selection's summary, surrounded by a
 * toolbar and menus. A refill arrives through takeGrid: beginLayout first saves the widths of the
 * column layout being left, and gridFilled then refreshes the view, the print template id and the
 * row count. Column widths are read from and written to the database under layoutKey(): on first
 * activation, after a layout switch, on restoring the defaults and on close. Toolbar keys dispatch
 * through Toolbar1_ButtonClick to the criteria dialog, refresh, grid or template printing, a chart
 * window and closing.
 */
#include "view/widgets/resultwindow.h"

#include "view/widgets/componentlocale.h"

#include "controls/gridselection.h"
#include "controls/widgets/flexgridview.h"
#include "session/columnlayoutstore.h"
#include "session/profile.h"
#include "session/sharedconnection.h"
#include "view/widgets/chartwindow.h"
#include "view/widgets/criteriadialog.h"
#include "view/widgets/gridfindbar.h"
#include "view/widgets/windowplace.h"
#include "view/xlsxexport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallow {

ResultWindow::ResultWindow(ReportContext &context, Config config, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_config(std::move(config))
{
    useComponentLocale(*this);
    setObjectName(m_config.formName);
    // The report's title in the user's language: the window, its heading, chart, workbook and pages.
    m_config.caption = QCoreApplication::translate("Report", m_config.caption.toUtf8().constData());
    setWindowTitle(m_config.caption);
    // The window is deleted once it closes, after closeEvent has stored the column widths.
    setAttribute(Qt::WA_DeleteOnClose);
    fitToScreen(*this, QSize(1100, 640));
    rememberPlace(*this, Profile::pathInFolder(m_context.session.settings().gAppPath));

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button that shows what a narrow window's toolbar cannot: a screen reader says what it is.
    if (auto *more = Toolbar1->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("更多按钮"));
    addButton(QStringLiteral("Refresh"), tr("刷新"), true);
    addButton(QStringLiteral("Filter"), tr("过滤"), true);
    addButton(QStringLiteral("Check"), tr("审核"), true);
    // The Check button is made but stays hidden; its action can still be found in m_buttons.
    m_buttons.value(QStringLiteral("Check"))->setVisible(false);
    Toolbar1->addSeparator();
    // Preview and Print are enabled only when a grid print type id or template printing is
    // configured.
    const bool gridPrinting = m_config.printTypeId != 0;
    const bool printing = gridPrinting || m_config.templatePrinting;
    addButton(QStringLiteral("Preview"), tr("预览"), printing);
    addButton(QStringLiteral("Print"), tr("打印"), printing);
    // The separator is stored under a key like the buttons, so it can be looked up in m_buttons by
    // name.
    m_buttons.insert(QStringLiteral("PrintSeparator"), Toolbar1->addSeparator());
    // Without a chart kind there is no Chart entry in m_buttons, so the F9 binding below is
    // skipped.
    if (m_config.chart != 0) {
        addButton(QStringLiteral("Chart"), tr("图表"), true);
        Toolbar1->addSeparator();
    }
    addButton(QStringLiteral("Exit"), tr("关闭"), true);

    QMenu *file = menuBar()->addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("MenuFile"));
    // Template printing takes precedence over grid printing here, just as it does in
    // Toolbar1_ButtonClick.
    if (m_config.templatePrinting) {
        QAction *preview = file->addAction(tr(m_config.previewCaption.toUtf8().constData()), this,
                                           &ResultWindow::MenuPreview_Click);
        preview->setObjectName(QStringLiteral("MenuPreview"));
        preview->setShortcut(previewKeys());
        QAction *print = file->addAction(tr("打印"), this, &ResultWindow::MenuPrint_Click);
        print->setObjectName(QStringLiteral("MenuPrint"));
        print->setShortcut(QKeySequence::Print);
        file->addAction(tr("打印模板设计"), this, &ResultWindow::MenuPrintModle_Click)
            ->setObjectName(QStringLiteral("MenuPrintModle"));
        file->addSeparator();
    } else if (gridPrinting) {
        QAction *preview = file->addAction(tr("打印预览"), this, [this] { printGrid(true); });
        preview->setObjectName(QStringLiteral("MenuPreview"));
        preview->setShortcut(previewKeys());
        QAction *print = file->addAction(tr("打印"), this, [this] { printGrid(false); });
        print->setObjectName(QStringLiteral("MenuPrint"));
        print->setShortcut(QKeySequence::Print);
        file->addSeparator();
    }
    file->addAction(tr(m_config.closeCaption.toUtf8().constData()), this, &QWidget::close)
        ->setShortcut(QKeySequence::Close);
    // The toolbar's own actions with their keys, so that a menu shows them and the keys reach them.
    QMenu *view = menuBar()->addMenu(tr("查看(&V)"));
    view->setObjectName(QStringLiteral("MenuView"));
    const std::pair<const char *, QKeySequence> keyed[] = {{"Refresh", QKeySequence(Qt::Key_F5)},
                                                           {"Filter", QKeySequence(Qt::Key_F8)},
                                                           {"Chart", QKeySequence(Qt::Key_F9)}};
    for (const auto &[key, keys] : keyed) {
        // m_buttons.value gives null for a key that was never added, so a missing Chart button is
        // simply passed over.
        if (QAction *a = m_buttons.value(QLatin1String(key))) {
            a->setShortcut(keys);
            // For example, a button captioned with its text gets a tooltip of that text followed
            // by its key in the platform's notation, such as F5, in full-width parentheses.
            a->setToolTip(tr("%1（%2）").arg(a->text(), keys.toString(QKeySequence::NativeText)));
            view->addAction(a);
        }
    }
    QMenu *edit = menuBar()->addMenu(tr("编辑(&E)"));
    edit->setObjectName(QStringLiteral("MenuEdit"));
    if (m_config.restoreAndExport) {
        edit->addAction(tr("恢复预设列宽"), this, &ResultWindow::MenuRestoreWidth_Click);
        edit->addAction(tr("导出到Excel"), this, &ResultWindow::MenuEditExcel_Click);
        edit->addSeparator();
    }

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    Label1 = new QLabel(m_config.caption, central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont titleFont = Label1->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    Label1->setFont(titleFont);
    vsf1 = new FlexGridView(central);
    vsf1->setObjectName(QStringLiteral("vsf1"));
    vsf1->setGrid(&m_grid);
    layout->addWidget(Label1);
    // lblTip exists only when the configuration asks for it, and criteriaLineText falls back to
    // it.
    if (m_config.criteriaLine) {
        lblTip = new QLabel(central);
        lblTip->setObjectName(QStringLiteral("lblTip"));
        layout->addWidget(lblTip);
    }
    // The run's criteria, once a dialog sets them; a window with a line of its own may have them too.
    m_criteria = new QLabel(central);
    m_criteria->setObjectName(QStringLiteral("lblCriteria"));
    m_criteria->setWordWrap(true);
    m_criteria->hide();
    layout->addWidget(m_criteria);
    // The stretch factor of 1 gives the grid all spare height; the labels keep their natural size.
    layout->addWidget(vsf1, 1);
    findBar = new GridFindBar(vsf1, central);
    layout->addWidget(findBar);
    setCentralWidget(central);
    // The keys work from anywhere in the window; a text box with the focus keeps its own Ctrl+C and Ctrl+A.
    QAction *copy = edit->addAction(tr("复制"), vsf1, &FlexGridView::copySelection);
    copy->setObjectName(QStringLiteral("MenuCopy"));
    copy->setShortcut(QKeySequence::Copy);
    QAction *all = edit->addAction(tr("全选"), vsf1, &FlexGridView::selectAll);
    all->setObjectName(QStringLiteral("MenuSelectAll"));
    all->setShortcut(QKeySequence::SelectAll);
    QAction *find = edit->addAction(tr("查找"), findBar, &GridFindBar::open);
    find->setObjectName(QStringLiteral("MenuFind"));
    find->setShortcut(QKeySequence::Find);
    // The summary is recomputed from m_grid over the selected block each time the selection
    // changes.
    connect(vsf1, &FlexGridView::selectionChanged, this, [this] {
        const QRect block = vsf1->selection();
        m_selection->setText(GridSelection::summaryText(GridSelection::summarize(m_grid, block), block));
    });
    connect(vsf1, &FlexGridView::cellDoubleClicked, this, [this](int row, int) { rowDoubleClicked(row); });
    // The grid's menu (right button, the Menu key, Shift+F10): the row's detail, copy and export.
    m_rowDetail = new QAction(tr("打开明细"), this);
    m_rowDetail->setObjectName(QStringLiteral("MenuRowDetail"));
    m_rowDetail->setShortcut(QKeySequence(Qt::Key_Return));
    m_rowDetail->setShortcutContext(Qt::WidgetShortcut); // the grid's own Enter does it; shown in the menu
    connect(m_rowDetail, &QAction::triggered, this, [this] {
        // Rows above fixedRows are headings, so nothing opens for them.
        if (vsf1->currentRow() >= m_grid.fixedRows())
            rowDoubleClicked(vsf1->currentRow());
    });
    vsf1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vsf1, &QWidget::customContextMenuRequested, this, [this, copy, all](QPoint at) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("gridMenu"));
        if (hasRowDetail()) {
            // Detail is offered only for a data row that is not a subtotal or total row.
            m_rowDetail->setEnabled(vsf1->currentRow() >= m_grid.fixedRows() &&
                                    !m_grid.isSummaryRow(vsf1->currentRow()));
            menu.addAction(m_rowDetail);
            menu.addSeparator();
        }
        menu.addAction(copy);
        menu.addAction(all);
        if (m_config.restoreAndExport)
            menu.addAction(tr("导出到Excel"), this, &ResultWindow::MenuEditExcel_Click);
        menu.exec(vsf1->viewport()->mapToGlobal(at));
    });
    statusBar()->setObjectName(QStringLiteral("stb1"));
    m_rowCount = new QLabel(this);
    m_rowCount->setObjectName(QStringLiteral("rowCount"));
    statusBar()->addWidget(m_rowCount);
    m_selection = new QLabel(this);
    m_selection->setObjectName(QStringLiteral("selectionSum"));
    // A permanent widget sits at the right and is not covered by temporary status messages.
    statusBar()->addPermanentWidget(m_selection);
}

QKeySequence ResultWindow::previewKeys()
{
    return QKeySequence(Qt::CTRL | Qt::Key_F2);
}

void ResultWindow::addButton(const QString &key, const QString &caption, bool enabled)
{
    QAction *a = Toolbar1->addAction(caption, this, [this, key] { Toolbar1_ButtonClick(key); });
    a->setObjectName(key);
    a->setEnabled(enabled);
    m_buttons.insert(key, a);
}

void ResultWindow::beginLayout()
{
    // Nothing happens before the first activation, or when the layout key has not changed.
    // Otherwise the widths are saved under the old key and cleared, and gridFilled applies the
    // stored widths for the new key.
    if (m_tag.isEmpty() || layoutKey() == m_widthKey)
        return; // before the first activation, Form_Activate applies the stored widths
    storeWidths(m_widthKey);
    m_grid.clearColWidths();
    m_layoutSwitched = true;
}

FlexGrid ResultWindow::gridForRefill() const
{
    FlexGrid copy = m_grid; // the rows are shared, and dropped when the fill lays the grid out
    // The condition is the same as in beginLayout, so the refill is laid out without the old
    // layout's widths.
    if (!m_tag.isEmpty() && layoutKey() != m_widthKey)
        copy.clearColWidths(); // as beginLayout does for the window's grid
    return copy;
}

void ResultWindow::takeGrid(FlexGrid &&filled)
{
    // This must run before the move, so the widths saved are those of the grid being replaced.
    beginLayout();
    m_grid = std::move(filled);
    gridFilled();
}

void ResultWindow::setRun(Run run)
{
    m_run = std::move(run);
    // A run without an id takes the only template's id when exactly one template exists; otherwise
    // it takes the grid print type id.
    if (m_run.facts.reportTypeId == 0)
        m_run.facts.reportTypeId =
            m_config.templates.size() == 1 ? m_config.templates.front().id : m_config.printTypeId;
    Session &session = m_context.session;
    session.reportTypeId = m_run.facts.reportTypeId;
    // The texts stay those of the last money report until another one runs.
    if (!m_run.facts.cutoffDateText.isEmpty() || !m_run.facts.codeRangeText.isEmpty()) {
        session.cutoffDateText = m_run.facts.cutoffDateText;
        session.codeRangeText = m_run.facts.codeRangeText;
    }
}

void ResultWindow::gridFilled()
{
    if (m_layoutSwitched) {
        m_layoutSwitched = false;
        // This applies the user's widths for the new layout key, which was recorded by
        // beginLayout's switch.
        applyStoredWidths(ColumnLayout::User);
    }
    // The template of the layout just filled: the one id the window prints under, or the one the fill
    // set when the layout decides (stock on hand by batch or not); never another report's.
    for (const TemplatePrint::Report &t : std::as_const(m_config.templates))
        if (m_config.templates.size() == 1 || t.id == m_run.facts.reportTypeId)
            m_templateTypeId = t.id;
    vsf1->gridChanged();
    // The view is notified first so that it takes the new rows before its position is reset.
    vsf1->resetPosition(); // a refill starts at the top, with no row of the old rows highlighted
    m_selection->clear();
    const int dataRows = m_grid.dataRowCount(); // subtotals and totals are not rows found
    // In a label of its own: a menu's hints would wipe a status message.
    m_rowCount->setText(dataRows == 0 ? tr("没有符合条件的记录") : tr("共 %1 行").arg(dataRows));
}

QString ResultWindow::rowCountText() const
{
    return m_rowCount->text();
}

void ResultWindow::setCriteriaLine(const QString &text)
{
    m_criteria->setText(text);
    // An empty text hides the label, so it takes no space in the layout.
    m_criteria->setVisible(!text.isEmpty());
}

QString ResultWindow::criteriaLineText() const
{
    // The criteria label wins when it has text. Otherwise lblTip's text is used, or an empty
    // string when there is no lblTip.
    if (!m_criteria->text().isEmpty() || !lblTip)
        return m_criteria->text();
    return lblTip->text();
}

QString ResultWindow::selectionText() const
{
    return m_selection->text();
}

void ResultWindow::refreshAsFilled()
{
    // The run's criteria are put back into the dialog before refreshing. If that fails, the error
    // is shown, but the refresh still runs.
    if (m_dialog && !m_run.criteria.isEmpty())
        if (const auto error = m_dialog->setCriteria(m_run.criteria))
            m_context.messenger.message(*error, MessageIcon::Critical, m_context.title());
    refresh();
}

bool ResultWindow::hasRowDetail() const
{
    // Every function is checked before hasRowDetail is called, so an unset std::function is never
    // invoked.
    return m_config.report && m_context.openRowDetail && m_context.hasRowDetail &&
           m_context.hasRowDetail(*m_config.report);
}

void ResultWindow::rowDoubleClicked(int row)
{
    if (m_config.report && m_context.openRowDetail)
        m_context.openRowDetail(*m_config.report, m_grid, row, m_run.criteria);
}

void ResultWindow::Toolbar1_ButtonClick(const QString &key)
{
    // Template printing is checked before grid printing. When both are configured, Preview and
    // Print go to the template.
    if (key == QLatin1String("Exit"))
        close();
    else if (key == QLatin1String("Filter"))
        filter();
    else if (key == QLatin1String("Refresh"))
        refreshAsFilled();
    else if (key == QLatin1String("Preview") && m_config.templatePrinting)
        MenuPreview_Click();
    else if (key == QLatin1String("Print") && m_config.templatePrinting)
        MenuPrint_Click();
    else if (key == QLatin1String("Chart"))
        showChart();
    else if ((key == QLatin1String("Preview") || key == QLatin1String("Print")) && m_config.printTypeId != 0)
        printGrid(key == QLatin1String("Preview"));
}

void ResultWindow::showChart()
{
    // Only one chart is open at a time; the old one is closed before the new one is built.
    if (m_chart)
        m_chart->close();
    QHash<QString, QString> groups;
    if (m_config.chartGroups) {
        ConnectionScope scope(m_context.session.db);
        if (auto read = m_config.chartGroups(scope.connection()))
            groups = *read; // without them the groups are named by their codes
    }
    m_chart = new ChartWindow(m_context, ChartWindow::Kind(m_config.chart), m_grid, m_config.caption,
                              m_config.printTypeId != 0 ? m_config.printTypeId : m_templateTypeId,
                              criteriaLineText(), groups, this);
    // The chart keeps this window as its parent but is shown as a window of its own.
    m_chart->setWindowFlag(Qt::Window);
    m_chart->show();
    m_chart->raise();
    m_chart->activateWindow();
}

void ResultWindow::filter()
{
    if (!m_dialog)
        return;
    // A modal filter dialog blocks here until it closes. A modeless one is shown and brought to
    // the front.
    if (m_config.filterModal) {
        m_dialog->exec();
    } else {
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
    }
}

bool ResultWindow::event(QEvent *event)
{
    // Every activation reaches Form_Activate, but only the first one does any work there.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

void ResultWindow::Form_Activate()
{
    if (!m_tag.isEmpty())
        return;
    // Setting the tag marks the first activation as done. beginLayout and gridForRefill also check
    // it to tell whether widths have been applied yet.
    m_tag = m_config.formName;
    applyStoredWidths(ColumnLayout::User);
}

void ResultWindow::MenuRestoreWidth_Click()
{
    applyStoredWidths(ColumnLayout::Default);
}

void ResultWindow::applyStoredWidths(qint16 kind)
{
    // The column-width store speaks in plain message boxes: no icon, no title.
    ConnectionScope scope(m_context.session.db);
    if (!scope.ok()) {
        m_context.messenger.message(scope.status().error().userText(), MessageIcon::None, QString());
        return;
    }
    // The key is recorded before reading, even if the read fails, so later saves go under this
    // same key.
    m_widthKey = layoutKey();
    auto got = ColumnLayout::getWidth(scope.connection(), m_widthKey, m_grid, kind);
    if (!got)
        m_context.messenger.message(got.error().userText(), MessageIcon::None, QString());
    vsf1->gridChanged();
}

void ResultWindow::MenuEditExcel_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool exported = exportToExcel();
    QApplication::restoreOverrideCursor();
    if (exported)
        m_context.messenger.message(tr("导出成功!"), MessageIcon::Information, m_context.title());
}

bool ResultWindow::exportToExcel()
{
    // Whether figures go out as numbers: the user's last choice, kept in SetupInfo.ini per user.
    const SessionSettings &settings = m_context.session.settings();
    Profile profile;
    profile.setPath(Profile::pathInFolder(settings.gAppPath));
    const QString section = QStringLiteral("ExcelExport");
    const QString key = QStringLiteral("values%1").arg(settings.gLoginUserId);
    // Numbers are exported only when the profile path is known and the stored value is "1"; every
    // other value means text.
    bool values =
        !profile.path().isEmpty() && profile.get(section, key, QStringLiteral("0")) == QLatin1String("1");
    // The first time, the report's title and today's date as the name; then the name last chosen.
    const QString suggested =
        m_exportName.isEmpty()
            ? QStringLiteral("%1 %2.xlsx").arg(windowTitle(), QDate::currentDate().toString(Qt::ISODate))
            : m_exportName;
    const auto name = m_context.messenger.saveFileName(tr("导出到Excel"), tr("Excel文件(*.xlsx)"), suggested,
                                                       &values, tr("数值导出为数字"));
    // A cancelled dialog or an empty name ends the export silently, with no message.
    if (!name || name->isEmpty())
        return false;
    // The checkbox choice is saved only after a name has been accepted.
    if (!profile.path().isEmpty())
        profile.set(section, key, values ? QStringLiteral("1") : QStringLiteral("0"));
    m_exportName = *name;
    QString path = *name;
    // For example, "sales.xls" becomes "sales.xlsx", "sales" becomes "sales.xlsx", and
    // "sales.XLSX" is left as it is.
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        path += u'x'; // a workbook is written as .xlsx, not as x.xls.xlsx
    else if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    // The check runs on the final path, after the extension has been added.
    if (m_context.refusedOverBook(path))
        return false;
    const XlsxBook book{.title = m_config.caption, .criteria = criteriaLineText()};
    if (DbStatus st =
            exportToXlsx(m_grid, path, values ? XlsxCells::Values : XlsxCells::Texts, xlsxMaxRows, book);
        !st) {
        m_context.report(st.error(), MessageIcon::Critical);
        return false;
    }
    return true;
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    // The criteria dialog goes first, so the next report call starts afresh.
    if (m_dialog)
        m_dialog->unload();
    // The widths are saved under the key they were last read or switched under. If none was ever
    // read, the current layout key is used.
    storeWidths(m_widthKey.isEmpty() ? layoutKey() : m_widthKey);
    event->accept();
}

void ResultWindow::storeWidths(const QString &key)
{
    ConnectionScope scope(m_context.session.db);
    // A connection failure and a save failure are both shown as plain messages, with no icon and
    // no title, as applyStoredWidths does.
    if (!scope.ok()) {
        m_context.messenger.message(scope.status().error().userText(), MessageIcon::None, QString());
    } else if (DbStatus st = ColumnLayout::saveWidth(scope.connection(), key, m_grid, ColumnLayout::User);
               !st) {
        m_context.messenger.message(st.error().userText(), MessageIcon::None, QString());
    }
}

} // namespace tallow
