#include "templateprintreports.h"

#include "../print/templatestore.h"
#include "../session/filewrite.h"
#include "inventory/timestock.h"
#include "money/moneyage.h"
#include "money/moneyinfo.h"

namespace tallow::TemplatePrint {

std::optional<Report> report(qint16 reportTypeId)
{
    const Report reports[] = {
        {TimeStock::reportTypeId(false), TimeStock::title, 1, false},
        {TimeStock::reportTypeId(true), TimeStock::title, 1, false},
        {MoneyInfo::customers().reportTypeId, MoneyInfo::customers().title, 1, true},
        {MoneyInfo::suppliers().reportTypeId, MoneyInfo::suppliers().title, 1, true},
        {MoneyAge::customers().reportTypeId, MoneyAge::customers().title, 2, true},
        {MoneyAge::suppliers().reportTypeId, MoneyAge::suppliers().title, 2, true},
    };
    for (const Report &r : reports)
        if (r.id == reportTypeId)
            return r;
    return std::nullopt;
}

DbResult<Template> templateFor(Connection &connection, const Report &report, const FlexGrid &grid,
                               const QString &printFile)
{
    auto stored = TemplateStore::read(connection, report.id);
    if (!stored)
        return stored.error();
    if (!stored.value())
        return TemplateStore::defaultTemplate(grid, report.title, report.moneyTexts);
    if (printFile.isEmpty())
        return Template::load(*stored.value());
    if (DbStatus st = writeWholeFile(printFile, *stored.value()); !st)
        return st.error();
    return Template::loadFile(printFile);
}

TemplateReport fill(Template layout, const Report &report, const FlexGrid &grid, const Session &session)
{
    TemplateReport r(std::move(layout));
    const auto append = [&r](TemplateReport::Section section, int number, const QString &value) {
        if (TemplateText *t = r.textControl(section, number))
            t->text += u' ' + value;
    };
    if (report.moneyTexts) {
        append(TemplateReport::Section::ReportHeader, 2, session.cutoffDateText);
        append(TemplateReport::Section::ReportHeader, 3, session.codeRangeText);
    }
    append(TemplateReport::Section::ReportFooter, 2, session.settings().gLoginUserName);
    r.setTitle(report.title);
    TemplateStore::fetchRecords(r, grid, report.firstDataRow);
    return r;
}

} // namespace tallow::TemplatePrint
