// Putting a result window on paper: grid windows through the paginator with
// the page setup stored for their report type id, template windows through
// their report's template, and the template designer.
#include "view/widgets/resultwindow.h"

#include "print/gui/printinfostore.h"
#include "print/gui/templateprint.h"
#include "print/gui/templatestore.h"
#include "view/widgets/reportprint.h"
#include "view/widgets/userdesign.h"

#include <QDir>

namespace tallow {

// Before printing, the session takes this window's report type id and the page setup that was
// read, so the host sees both even when the margins could not be read; the setup then falls back
// to a default-constructed PageSetup. A non-empty warning from getMargin is shown as well, apart
// from any failure. When printReport refuses the grid, nothing is shown or printed. Otherwise a
// preview brings the print window to the front, and a print runs that window's own print action.
void ResultWindow::printGrid(bool preview)
{
    Session &session = m_context.session;
    session.reportTypeId = m_config.printTypeId; // for the host; the preview keeps its own
    // getMargin: a failure is reported, and printing goes on with the default page setup.
    QString warning;
    auto setup = withConnection(
        session.db, [&](Connection &c) { return PrintInfo::getMargin(c, m_config.printTypeId, &warning); });
    PageSetup pageSetup;
    if (setup)
        pageSetup = setup.value();
    else
        m_context.report(setup.error(), MessageIcon::Critical);
    session.pageSetup = pageSetup;
    if (!warning.isEmpty())
        m_context.messenger.message(warning, MessageIcon::Exclamation, m_context.title());
    ReportPrint &print = ReportPrint::of(m_context);
    if (!print.printReport(m_grid, m_config.caption, m_config.printTypeId, pageSetup, criteriaLineText()))
        return;
    if (preview) {
        print.show();
        print.raise();
        print.activateWindow();
    } else {
        print.MenuPrint_Click();
    }
}

// The first configured template whose id equals the report type id the grid was last filled under;
// with no match, filledTemplate and the designer both stop without a message.
std::optional<TemplatePrint::Report> ResultWindow::templateReport() const
{
    for (const TemplatePrint::Report &r : m_config.templates)
        if (r.id == m_templateTypeId)
            return r;
    return std::nullopt;
}

TemplatePrint::Texts ResultWindow::templateTexts() const
{
    // The fields go in the order TemplatePrint::Texts declares them: cutoff date text, code range
    // text, the logged-in user's name, then the criteria line.
    return {m_run.facts.cutoffDateText, m_run.facts.codeRangeText, m_context.session.settings().gLoginUserName,
            criteriaLineText()};
}

std::optional<TemplateReport> ResultWindow::filledTemplate()
{
    Session &session = m_context.session;
    // The session takes the id before the lookup, so it is set even when no template matches.
    session.reportTypeId = m_templateTypeId;
    const auto report = templateReport();
    if (!report)
        return std::nullopt;
    // The engine reads its template from PrintTempBill.grf in the host's folder, as the host expects.
    const QString &folder = session.settings().gAppPath;
    // With no application folder the path stays empty, and templateFor gets an empty file name.
    const QString printFile =
        folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("PrintTempBill.grf"));
    auto layout = withConnection(
        session.db, [&](Connection &c) { return TemplatePrint::templateFor(c, *report, m_grid, printFile); });
    if (!layout) {
        m_context.report(layout.error(), MessageIcon::Critical);
        return std::nullopt;
    }
    return TemplatePrint::fill(std::move(layout.value()), *report, m_grid, templateTexts());
}

void ResultWindow::MenuPreview_Click()
{
    auto report = filledTemplate();
    if (!report)
        return;
    ReportPrint &print = ReportPrint::forTemplates(m_context);
    if (!print.printTemplate(*report))
        return;
    print.show();
    print.raise();
    print.activateWindow();
}

void ResultWindow::MenuPrint_Click()
{
    auto report = filledTemplate();
    // Printing runs only when a template was filled and the template print window accepted it;
    // either failure ends here without showing a window.
    if (report && ReportPrint::forTemplates(m_context).printTemplate(*report))
        ReportPrint::forTemplates(m_context).MenuPrint_Click();
}

// Reading the template for the designer reports a failure as an exclamation rather than a critical
// error, and passes no print file. The grid and the texts are copied into the filler when the
// designer opens, so its previews use the rows and texts as they were at that moment. The designer
// runs modally, so this method returns only when it closes.
void ResultWindow::MenuPrintModle_Click()
{
    Session &session = m_context.session;
    session.reportTypeId = m_templateTypeId;
    const auto report = templateReport();
    if (!report)
        return;
    auto layout = withConnection(
        session.db, [&](Connection &c) { return TemplatePrint::templateFor(c, *report, m_grid); });
    if (!layout) {
        m_context.report(layout.error(), MessageIcon::Exclamation);
        return;
    }
    const FlexGrid grid = m_grid;
    UserDesign designer(
        m_context, report->id, layout.value(),
        [grid, r = *report, texts = templateTexts()](const Template &t) {
            return TemplatePrint::fill(t, r, grid, texts);
        },
        this);
    designer.exec();
}

} // namespace tallow
