/*
 * Builds the print preview window: a toolbar with page navigation, a zoom box and a fit-width
 * toggle, a file menu, and a PagePreview in the middle. Each document, a grid report or a filled
 * template, is held as a layout function in m_layout. layOut calls it with the page setup and
 * paper in force, and the resulting Paginator feeds the preview, the page box and the printer. A
 * change of page setup goes through applyPageSetup, which checks it and lays the document out
 * again. For a grid report, the setup is written to the database under its report type id when a
 * different document takes its place or when the window closes.
 */
#include "view/widgets/reportprint.h"

#include "view/widgets/componentlocale.h"

#include "print/gui/pageoutput.h"
#include "print/gui/printinfostore.h"
#include "print/gui/templatereport.h"
#include "session/profile.h"
#include "view/widgets/pagepreview.h"
#include "view/widgets/windowplace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>

namespace tallow {

namespace {

// Each entry's value is stored as the item's data. The zoom box's activated handler in the
// constructor reads it back: 0 means fit the width, a negative value means the whole page, and
// anything else goes to setZoom. The captions are marked with QT_TRANSLATE_NOOP in the ReportPrint
// context so that the constructor's tr() finds them. The percentages are passed through
// untranslated.
const QList<std::pair<QString, double>> &zoomChoices()
{
    // 0: fit the width, -1: the whole page, else a factor.
    static const QList<std::pair<QString, double>> choices = {
        {QStringLiteral(QT_TRANSLATE_NOOP("tallow::ReportPrint", "适合宽度")), 0},
        {QStringLiteral(QT_TRANSLATE_NOOP("tallow::ReportPrint", "整页")), -1},
        {QStringLiteral("50%"), 0.5},
        {QStringLiteral("75%"), 0.75},
        {QStringLiteral("100%"), 1.0},
        {QStringLiteral("150%"), 1.5},
        {QStringLiteral("200%"), 2.0},
    };
    return choices;
}

} // namespace

namespace {

// The print window kept in a slot of the context, made the first time it is asked for.
ReportPrint &kept(ReportContext &context, QPointer<QObject> &slot)
{
    // The cast yields null when the slot is empty, when its window has been destroyed, or when it
    // holds another kind of object; in each of these cases a new window is made.
    if (auto *existing = qobject_cast<ReportPrint *>(slot.data()))
        return *existing;
    // It is made without a parent, so it is a top-level window, and the slot only points at it.
    auto *created = new ReportPrint(context);
    slot = created;
    return *created;
}

} // namespace

// This uses a slot of its own, apart from forTemplates, so a grid report and a template never
// replace each other's document.
ReportPrint &ReportPrint::of(ReportContext &context)
{
    return kept(context, context.reportPrintWindow);
}

ReportPrint &ReportPrint::forTemplates(ReportContext &context)
{
    return kept(context, context.templatePrintWindow);
}

ReportPrint::ReportPrint(ReportContext &context, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
{
    useComponentLocale(*this);
    // With a parent the widget would otherwise be embedded in it; the flag makes it a separate
    // window.
    if (parent)
        setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("frmReportPrint"));
    setWindowTitle(tr("报表打印"));
    fitToScreen(*this, QSize(900, 760));
    rememberPlace(*this, Profile::pathInFolder(m_context.session.settings().gAppPath));

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each button sends its key to Toolbar1_ButtonClick. The key is also the action's object name,
    // which is how the fit-width action is later placed just before Exit.
    const auto button = [this](const QString &key, const QString &caption) {
        QAction *a = Toolbar1->addAction(caption, this, [this, key] { Toolbar1_ButtonClick(key); });
        a->setObjectName(key);
        return a;
    };
    button(QStringLiteral("Print"), tr("打印"));
    Toolbar1->addSeparator();
    button(QStringLiteral("First"), tr("首页"));
    button(QStringLiteral("Previous"), tr("上一页"));
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    m_pageBox->setMinimum(1);
    // With keyboard tracking off, valueChanged fires only when editing ends. Typing "12" therefore
    // goes to page 12 rather than first jumping to page 1.
    m_pageBox->setKeyboardTracking(false);
    Toolbar1->addWidget(m_pageBox);
    m_pageCount = new QLabel(this);
    Toolbar1->addWidget(m_pageCount);
    button(QStringLiteral("Next"), tr("下一页"));
    button(QStringLiteral("Last"), tr("末页"));
    Toolbar1->addSeparator();
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("zoomBox"));
    for (const auto &[caption, value] : zoomChoices())
        m_zoomBox->addItem(tr(caption.toUtf8().constData()), value);
    Toolbar1->addWidget(m_zoomBox);
    Toolbar1->addSeparator();
    button(QStringLiteral("Exit"), tr("关闭"));

    QMenu *file = menuBar()->addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("MenuFile"));
    file->addAction(tr("页面设置"), this, &ReportPrint::MenuPageSetup_Click)
        ->setObjectName(QStringLiteral("MenuPageSetup"));
    // Kept with the report's page setup, as the margins are.
    m_fitWidth = file->addAction(tr("缩放到页宽"));
    m_fitWidth->setObjectName(QStringLiteral("MenuFitWidth"));
    m_fitWidth->setCheckable(true);
    // The one action sits in both the menu and the toolbar, so its check mark shows in both
    // places.
    Toolbar1->insertAction(Toolbar1->findChild<QAction *>(QStringLiteral("Exit")), m_fitWidth);
    // The setup is changed on a copy, so m_setup changes only if applyPageSetup accepts the new
    // setup.
    connect(m_fitWidth, &QAction::triggered, this, [this](bool fit) {
        PageSetup next = m_setup;
        next.fitWidth = fit;
        applyPageSetup(next, m_paper);
    });
    QAction *print = file->addAction(tr("打印"), this, &ReportPrint::MenuPrint_Click);
    print->setObjectName(QStringLiteral("MenuPrint"));
    print->setShortcut(QKeySequence::Print);
    file->addSeparator();
    // The menu's 关闭 closes the window as the toolbar's does.
    file->addAction(tr("关闭"), this, &QWidget::close)->setObjectName(QStringLiteral("MenuFileExit"));

    vp1 = new PagePreview(this);
    vp1->setObjectName(QStringLiteral("vp1"));
    setCentralWidget(vp1);
    statusBar()->setObjectName(QStringLiteral("stb1"));

    connect(vp1, &PagePreview::currentPageChanged, this, &ReportPrint::showPosition);
    // The spin box counts from 1 and the preview from 0. showPosition blocks this signal, so the
    // preview moving the box does not call back into it.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int page) { vp1->setCurrentPage(page - 1); });
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) {
        const double value = m_zoomBox->itemData(index).toDouble();
        if (value == 0)
            vp1->setFit(PagePreview::Fit::Width);
        else if (value < 0)
            vp1->setFit(PagePreview::Fit::Page);
        else
            vp1->setZoom(value);
    });
}

bool ReportPrint::printReport(const FlexGrid &grid, const QString &title, qint16 reportTypeId,
                              const PageSetup &pageSetup, const QString &criteriaLine)
{
    // The report shown so far gives way: its page setup goes under its own id first.
    if (m_storesSetup && m_layout && m_reportTypeId != 0 && m_reportTypeId != reportTypeId)
        storeSetup();
    // The grid is copied once into shared ownership. Every later layout, from printBill or a page
    // setup change, works from the grid as it was at this call.
    auto snapshot = std::make_shared<const FlexGrid>(grid);
    m_layout = [snapshot, title, criteriaLine](const PageSetup &setup, const QPageSize &paper) {
        PageSections sections;
        sections.criteriaLine = criteriaLine;
        return std::make_shared<const Paginator>(snapshot, title, setup, paper, 600, std::move(sections));
    };
    // These assignments come after the store above, so that store still used the previous report's
    // id and setup.
    m_storesSetup = true;
    m_reportTypeId = reportTypeId;
    m_setup = pageSetup;
    m_title = title;
    setWindowTitle(title);
    return layOut();
}

bool ReportPrint::printTemplate(const TemplateReport &report)
{
    // Unlike printReport, any grid report's setup is stored here, whatever its id.
    if (m_storesSetup && m_layout && m_reportTypeId != 0)
        storeSetup(); // a template in a grid's preview (the designer's own one never holds a grid)
    m_layout = [report](const PageSetup &setup, const QPageSize &paper) {
        return report.layOut(setup, paper);
    };
    // From here on, page setup changes are no longer written to the session's pageSetup, and
    // closeEvent stores nothing.
    m_storesSetup = false;
    m_setup = report.layout().page;
    // The template brings its own paper. A grid report keeps whatever paper was in force.
    m_paper = report.layout().pageSize();
    m_title = report.title();
    setWindowTitle(m_title);
    return layOut();
}

bool ReportPrint::printBill()
{
    // Before any document has been given, there is nothing to lay out, and the result is false.
    return m_layout ? layOut() : false;
}

bool ReportPrint::layOut()
{
    if (auto why = printProblem(m_setup, m_paper)) {
        // A row edited by hand must not keep the report from the paper.
        m_context.messenger.message(tr("页面设置无效：%1\n本次改用默认页面设置。").arg(*why),
                                    MessageIcon::Exclamation, m_context.title());
        // The default setup replaces the one that failed. For a grid report it also replaces the
        // session's setup, so the broken one is not used again.
        m_setup = PageSetup();
        if (m_storesSetup)
            m_context.session.pageSetup = m_setup;
    }
    // The cursor is restored before any message box, so a failed layout does not leave the
    // hourglass showing over the message.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto pages = m_layout(m_setup, m_paper);
    QApplication::restoreOverrideCursor();
    // On failure the previous pages stay in the preview, and m_pages is left unchanged.
    if (pages->error()) {
        m_context.messenger.message(*pages->error(), MessageIcon::Critical, m_context.title());
        return false;
    }
    m_pages = pages;
    m_fitWidth->setChecked(m_setup.fitWidth);
    vp1->setPages(m_pages);
    // The spin box minimum is 1, so a document with 0 pages still gets the range 1..1 rather than
    // an empty one.
    m_pageBox->setMaximum(std::max(1, m_pages->pageCount()));
    m_pageCount->setText(tr(" / %1 页 ").arg(m_pages->pageCount()));
    statusBar()->showMessage(m_pages->warnings().join(u' '));
    showPosition();
    return true;
}

void ReportPrint::showPosition()
{
    // This prevents the feedback loop through the valueChanged handler: the preview moving the box
    // must not set the preview's page again.
    const QSignalBlocker block(m_pageBox);
    m_pageBox->setValue(vp1->currentPage() + 1);
}

void ReportPrint::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Exit"))
        close();
    else if (key == QLatin1String("Print"))
        MenuPrint_Click();
    else if (key == QLatin1String("First"))
        vp1->setCurrentPage(0);
    else if (key == QLatin1String("Previous"))
        vp1->setCurrentPage(vp1->currentPage() - 1);
    else if (key == QLatin1String("Next"))
        vp1->setCurrentPage(vp1->currentPage() + 1);
    else if (key == QLatin1String("Last"))
        vp1->setCurrentPage(vp1->pageCount() - 1);
}

void ReportPrint::MenuPageSetup_Click()
{
    const PageSetup &setup = m_setup;
    // In millimetres, the dialog's own unit: a layout in points would round each margin to a whole point.
    QPrinter printer;
    printer.setPageLayout(QPageLayout(m_paper,
                                      setup.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      setup.marginsMillimetres(), QPageLayout::Millimeter));
    QPageSetupDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("页面设置"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPageLayout chosen = printer.pageLayout();
    // Only margins, orientation and paper are taken from the dialog; every other field of the
    // setup is kept as it was.
    PageSetup next = setup.withMarginsMillimetres(chosen.margins(QPageLayout::Millimeter));
    next.orientation =
        chosen.orientation() == QPageLayout::Landscape ? PageSetup::Landscape : PageSetup::Portrait;
    applyPageSetup(next, chosen.pageSize());
}

void ReportPrint::applyPageSetup(const PageSetup &setup, const QPageSize &paper)
{
    // A setup that fails the check is reported, and the setup, the paper and the pages stay as
    // they were.
    if (auto why = printProblem(setup, paper)) {
        m_context.messenger.message(*why, MessageIcon::Exclamation, m_context.title());
        return;
    }
    m_setup = setup;
    if (m_storesSetup)
        m_context.session.pageSetup = setup;
    m_paper = paper;
    // printBill lays the current document out again with the new setup and paper.
    printBill();
}

void ReportPrint::MenuPrint_Click()
{
    if (!m_pages || m_pages->pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("打印"));
    // The dialog shows pages from 1, while printTo counts from 0; the conversion follows below.
    dialog.setMinMax(1, m_pages->pageCount());
    // Nothing is printed when the dialog is cancelled, or when the context refuses the output file
    // name.
    if (dialog.exec() != QDialog::Accepted || m_context.refusedOverBook(printer.outputFileName()))
        return;
    const bool range = printer.printRange() == QPrinter::PageRange;
    // For example, a range of pages 3–5 gives from 2 and to 4. "All pages" gives from 0 and to -1,
    // which printTo reads as the last page.
    const int from = range ? printer.fromPage() - 1 : 0, to = range ? printer.toPage() - 1 : -1;
    // A native-format job with a named printer goes to printOnQueue. Any other job, for example
    // output to a file, is painted directly through printTo.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
        // A print queue gets the pages as the runner's --printer sends them.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const DbStatus st = printOnQueue(*m_pages, QueueJob{.queue = printer.printerName(),
                                                            .title = m_title,
                                                            .copies = printer.copyCount(),
                                                            .from = from,
                                                            .to = to});
        QApplication::restoreOverrideCursor();
        if (!st)
            m_context.report(st.error(), MessageIcon::Critical);
        return;
    }
    printTo(printer, from, to);
}

bool ReportPrint::printTo(QPrinter &printer, int from, int to)
{
    if (!m_pages || m_pages->pageCount() == 0)
        return false;
    // With 10 pages, a value of -1 or 12 both become 9.
    if (to < 0 || to >= m_pages->pageCount())
        to = m_pages->pageCount() - 1;
    // Full-page mode puts the coordinate origin at the paper's edge. The page layout taken from
    // the Paginator supplies the paper size and the margins.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(*m_pages));
    printer.setDocName(m_title);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A negative from is clamped to 0. The end was already clamped above.
    const DbStatus st = paintPages(*m_pages, printer, std::max(0, from), to);
    QApplication::restoreOverrideCursor();
    if (!st)
        m_context.report(st.error(), MessageIcon::Critical);
    return st.ok();
}

void ReportPrint::closeEvent(QCloseEvent *event)
{
    // The page setup in force is stored for the grid report being printed, changed or not.
    if (!m_storesSetup || !m_layout) {
        event->accept();
        return;
    }
    // The setup is stored whether or not it was changed, as the header describes.
    storeSetup();
    event->accept();
}

void ReportPrint::storeSetup()
{
    // The save runs inside withConnection. A failure to connect or to save comes back in the
    // status and is reported.
    const DbStatus st = withConnection(m_context.session.db, [&](Connection &c) {
        return PrintInfo::saveSetupInfo(c, m_reportTypeId, m_setup);
    });
    if (!st)
        m_context.report(st.error(), MessageIcon::Critical);
}

} // namespace tallow
