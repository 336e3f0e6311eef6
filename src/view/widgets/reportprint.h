// frmReportPrint (报表打印): the preview of a report laid out on pages, with
// page setup and printing. One per component for grid reports and one for
// templates, created on first use and kept; each layout replaces its document.
// A grid report's preview owns its report type id and page setup: closing it,
// or laying out another report in it, stores the page setup in force under
// that id, changed or not. A template report keeps its page in the template,
// and page setup here lasts for this preview only.
#pragma once

#include <tallowreport/global.h>

#include "print/gui/paginator.h"
#include "print/gui/paper.h"
#include "service/reportcontext.h"

#include <functional>

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QComboBox;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace tallow {

class PagePreview;

class TALLOW_WIDGETS_EXPORT ReportPrint : public QMainWindow
{
    Q_OBJECT

public:
    // The component's print window for grid reports, made the first time it is asked for.
    static ReportPrint &of(ReportContext &context);
    // The component's print window for templates, apart from the grid reports' one.
    static ReportPrint &forTemplates(ReportContext &context);
    // A print window of its own, such as the designer's preview (a window, not a child widget).
    explicit ReportPrint(ReportContext &context, QWidget *parent = nullptr);

    // printReport: lays the grid out with the page setup under the title and
    // the run's criteria line (the window's caption becomes the title); the
    // setup is stored under the report type id when this document gives way.
    // A grid that cannot be laid out is reported; false then.
    bool printReport(const FlexGrid &grid, const QString &title, qint16 reportTypeId, const PageSetup &setup,
                     const QString &criteriaLine = QString());
    // A filled template, with the template's own page.
    bool printTemplate(const class TemplateReport &report);
    // printBill: the same report laid out again, with the page setup in force.
    bool printBill();

    // Page setup dialog; what it hands back is applied as applyPageSetup does.
    void MenuPageSetup_Click();
    // Takes new margins and orientation (and paper), and lays the report out again.
    void applyPageSetup(const PageSetup &setup, const QPageSize &paper);
    // Offers the print dialog and prints what it names; nothing when there are no pages.
    void MenuPrint_Click();
    // Prints pages [from, to] (from 0; -1 for the last) on a printer set up
    // by the caller; reports a failure. Nothing when there are no pages.
    bool printTo(QPrinter &printer, int from = 0, int to = -1);
    void Toolbar1_ButtonClick(const QString &key);

    const Paginator *pages() const { return m_pages.get(); }
    // The grid report's type id this preview stores its page setup under; 0 for a template.
    qint16 reportTypeId() const { return m_storesSetup ? m_reportTypeId : 0; }
    const PageSetup &pageSetup() const { return m_setup; }
    PagePreview *vp1 = nullptr;
    QToolBar *Toolbar1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool layOut();
    // Stores the grid report's page setup under its id; reported when it cannot be.
    void storeSetup();
    void showPosition();

    ReportContext &m_context;
    // Lays the current document out for a page setup and paper.
    std::function<std::shared_ptr<const Paginator>(const PageSetup &, const QPageSize &)> m_layout;
    bool m_storesSetup = true;
    qint16 m_reportTypeId = 0;
    PageSetup m_setup;
    std::shared_ptr<const Paginator> m_pages;
    QString m_title;
    QPageSize m_paper = defaultPaper();
    QSpinBox *m_pageBox = nullptr;
    QLabel *m_pageCount = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QAction *m_fitWidth = nullptr;
};

} // namespace tallow
