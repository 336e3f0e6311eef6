/*
 * Turns a loaded template into pages. The constructor lays out a FlexGrid from the template's
 * detail columns and records which grid columns show each field. appendRecord adds a row at the
 * bottom and the setField calls write into that last row, so a record's fields are set only after
 * it is appended. layOut captures the header and footer sections, title and criteria line in
 * drawing callbacks and passes them with the grid to a Paginator.
 */
#include "print/gui/templatereport.h"

#include "controls/numberformat.h"

#include <QPainter>

namespace tallow {

namespace {

Qt::Alignment alignmentFlags(CellAlignment a)
{
    switch (a) {
    case CellAlignment::Center:
        return Qt::AlignHCenter;
    case CellAlignment::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Draws a section's text controls into its area; "{title}" in a text is the report's title,
// "{criteria}" the run's criteria line.
void drawSection(QPainter &p, const QRect &area, qreal dpi, const TemplateSection &section,
                 const QString &title, const QString &criteria)
{
    // Twips are 1/1440 inch: at 600 dpi a 2000-twip control is qRound(2000 * 600 / 1440) = 833
    // device pixels.
    const auto device = [dpi](int twips) { return qRound(twips * dpi / 1440.0); };
    // Pen, brush and font changes stay local to the section; restore returns the painter to the
    // paginator's own state.
    p.save();
    for (const TemplateText &t : section.texts) {
        const QRect r(area.left() + device(t.x), area.top() + device(t.y), device(t.width), device(t.height));
        if (t.frame) {
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
        p.setPen(Qt::black);
        p.setFont(Paginator::font(t.points, dpi, t.bold));
        const QString text = QString(t.text)
                                 .replace(QLatin1String("{title}"), title)
                                 .replace(QLatin1String("{criteria}"), criteria);
        // A framed control keeps 40 twips of padding inside each side so its text clears the
        // frame; unframed text uses the whole rect.
        const int pad = t.frame ? device(40) : 0;
        const QRect inner = r.adjusted(pad, 0, -pad, 0);
        // Cut to the control: a page holds no text it does not show.
        p.drawText(inner, int(alignmentFlags(t.alignment) | Qt::AlignVCenter),
                   p.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
    }
    p.restore();
}

} // namespace

TemplateReport::TemplateReport(Template layout)
    : m_layout(std::move(layout))
    , m_grid(std::make_shared<FlexGrid>())
{
    layoutGrid();
}

DbResult<TemplateReport> TemplateReport::fromBytes(const QByteArray &bytes)
{
    auto t = Template::load(bytes);
    if (!t)
        return t.error();
    return TemplateReport(std::move(t.value()));
}

DbResult<TemplateReport> TemplateReport::fromFile(const QString &path)
{
    auto t = Template::loadFile(path);
    if (!t)
        return t.error();
    return TemplateReport(std::move(t.value()));
}

void TemplateReport::layoutGrid()
{
    const QList<TemplateColumn> &columns = m_layout.columns;
    bool grouped = false;
    for (const TemplateColumn &c : columns)
        grouped = grouped || !c.group.isEmpty();
    FlexGrid &g = *m_grid;
    // Column 0 is a hidden leading column, so template column j (from 1) sits in grid column j.
    // With any group heading the grid gets two fixed heading rows, otherwise one.
    g = FlexGrid(grouped ? 2 : 1, int(columns.size()) + 1);
    g.setFixedRows(grouped ? 2 : 1);
    g.setColHidden(0, true);
    for (int j = 1; j <= columns.size(); ++j) {
        const TemplateColumn &c = columns[j - 1];
        // Row 0 shows the column's group when it has one, else its own heading. In a grouped grid
        // row 1 always holds the heading, and setMergeCol is on just for ungrouped columns, whose
        // two rows read the same.
        g.setText(0, j, grouped && !c.group.isEmpty() ? c.group : c.heading);
        if (grouped) {
            g.setText(1, j, c.heading);
            g.setMergeCol(j, c.group.isEmpty());
        }
        g.setColWidth(j, c.width);
        g.setColAlignment(j, c.alignment);
        g.setColFormat(j, c.format);
        g.setColRepeat(j, c.repeat);
        // A field may be shown by several columns; each of them receives every value written for
        // that field.
        m_columnsOfField[c.field] << j;
    }
    g.setMergeRow(0, grouped);
}

TemplateText *TemplateReport::textControl(Section section, int number)
{
    TemplateSection &s = section == Section::ReportHeader ? m_layout.reportHeader : m_layout.reportFooter;
    if (number < 1 || number > s.texts.size())
        return nullptr;
    return &s.texts[number - 1];
}

int TemplateReport::fieldType(const QString &name) const
{
    const TemplateField *f = m_layout.field(name);
    return f ? f->type : 0;
}

void TemplateReport::setColumnWidth(int column, int twips)
{
    if (column < 1 || column > m_layout.columns.size())
        return;
    m_layout.columns[column - 1].width = twips;
    m_grid->setColWidth(column, twips);
}

void TemplateReport::appendRecord()
{
    m_grid->setRows(m_grid->rows() + 1);
}

void TemplateReport::setFieldText(const QString &field, const QString &text)
{
    // With no record appended the last row is a heading row, so the write is skipped instead of
    // overwriting a heading.
    if (recordCount() == 0)
        return;
    for (int col : m_columnsOfField.value(field))
        m_grid->setText(m_grid->rows() - 1, col, text);
}

void TemplateReport::setFieldNumber(const QString &field, double value)
{
    setFieldText(field, numberToText(value));
}

void TemplateReport::setFieldDate(const QString &field, const QDate &date)
{
    setFieldText(field, date.isValid() ? date.toString(Qt::ISODate) : QString());
}

std::shared_ptr<const Paginator> TemplateReport::layOut(qreal dpi) const
{
    return layOut(m_layout.page, m_layout.pageSize(), dpi);
}

std::shared_ptr<const Paginator> TemplateReport::layOut(const PageSetup &setup, const QPageSize &paper,
                                                        qreal dpi) const
{
    PageSections sections;
    sections.runningTitle = false;
    sections.counterText = m_layout.pageFooter.isEmpty() ? QStringLiteral(" ") : m_layout.pageFooter;
    sections.headerHeight = m_layout.reportHeader.height;
    sections.headerOnEveryPage = m_layout.reportHeader.everyPage;
    sections.footerHeight = m_layout.reportFooter.height;
    const QString title = m_layout.title, criteria = m_criteriaLine;
    // Sections, title and criteria are captured by value, so the callbacks keep drawing what was
    // set at this call even after later setTitle or setCriteriaLine calls.
    const TemplateSection header = m_layout.reportHeader, footer = m_layout.reportFooter;
    sections.drawHeader = [header, title, criteria](QPainter &p, const QRect &area, qreal d) {
        drawSection(p, area, d, header, title, criteria);
    };
    sections.drawFooter = [footer, title, criteria](QPainter &p, const QRect &area, qreal d) {
        drawSection(p, area, d, footer, title, criteria);
    };
    // The grid is handed over as a copy that shares its rows: later records do not move these pages.
    return std::make_shared<const Paginator>(std::make_shared<const FlexGrid>(*m_grid), title, setup, paper,
                                             dpi, std::move(sections));
}

} // namespace tallow
