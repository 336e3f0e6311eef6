/*
 * Chooses the template a report prints with and fills it for one run. templateFor takes the stored
 * bytes for the report's type id, or the grid-built default when none are stored. fill appends the
 * run's texts to header and footer controls, sets the title and criteria line, then copies the
 * grid's rows in as records.
 */
#include "print/gui/templateprint.h"

#include "print/gui/templatestore.h"
#include "session/filewrite.h"

namespace tallow::TemplatePrint {

DbResult<Template> templateFor(Connection &connection, const Report &report, const FlexGrid &grid,
                               const QString &printFile)
{
    auto stored = TemplateStore::read(connection, report.id);
    if (!stored)
        return stored.error();
    // A successful read that found no row gives an empty optional, and only that case selects the
    // default.
    if (!stored.value())
        return TemplateStore::defaultTemplate(grid, report.title, report.moneyTexts);
    if (printFile.isEmpty())
        return Template::load(*stored.value());
    // A failed write returns its error before anything is loaded from the file.
    if (DbStatus st = writeWholeFile(printFile, *stored.value()); !st)
        return st.error();
    return Template::loadFile(printFile);
}

TemplateReport fill(Template layout, const Report &report, const FlexGrid &grid, const Texts &texts)
{
    TemplateReport r(std::move(layout));
    const auto append = [&r](TemplateReport::Section section, int number, const QString &value) {
        if (TemplateText *t = r.textControl(section, number))
            t->text += u' ' + value;
    };
    if (report.moneyTexts) {
        append(TemplateReport::Section::ReportHeader, 2, texts.cutoffDate);
        append(TemplateReport::Section::ReportHeader, 3, texts.codeRange);
    }
    append(TemplateReport::Section::ReportFooter, 2, texts.userName);
    r.setTitle(report.title);
    r.setCriteriaLine(texts.criteriaLine);
    TemplateStore::fetchRecords(r, grid, report.firstDataRow);
    return r;
}

} // namespace tallow::TemplatePrint
