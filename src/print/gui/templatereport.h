// The template engine: a loaded template, the texts and title a window fills
// in, the records it delivers, and the pages they make. Records land in a
// FlexGrid laid out from the template's detail columns, and the pages come
// from the same paginator as grid printing, with the template's report header
// on the first page, its report footer after the last row and its page text.
#pragma once

#include <tallowreport/global.h>

#include "print/gui/paginator.h"
#include "print/gui/template.h"

#include <QDate>

namespace tallow {

class TALLOW_PRINT_EXPORT TemplateReport
{
public:
    enum class Section
    {
        ReportHeader,
        ReportFooter
    };

    explicit TemplateReport(Template layout);
    static DbResult<TemplateReport> fromBytes(const QByteArray &bytes);
    static DbResult<TemplateReport> fromFile(const QString &path);

    const Template &layout() const { return m_layout; }
    const QString &title() const { return m_layout.title; }
    void setTitle(const QString &title) { m_layout.title = title; }
    // The run's criteria line, for "{criteria}" in a text control.
    const QString &criteriaLine() const { return m_criteriaLine; }
    void setCriteriaLine(const QString &line) { m_criteriaLine = line; }
    // Text control `number` (from 1) of the section, or nullptr when it has none.
    TemplateText *textControl(Section section, int number);
    // The type code of the record field, or 0 when the template has no such field.
    int fieldType(const QString &name) const;
    // Width of detail column j (from 1), in twips; columns beyond the template's are ignored.
    void setColumnWidth(int column, int twips);

    // Records: append one, then set its fields; fields no column shows are ignored.
    void appendRecord();
    void setFieldText(const QString &field, const QString &text);
    void setFieldNumber(const QString &field, double value);
    void setFieldDate(const QString &field, const QDate &date);
    int recordCount() const { return m_grid->rows() - m_grid->fixedRows(); }

    // The pages, with the template's page setup unless another is given.
    std::shared_ptr<const Paginator> layOut(qreal dpi = 600) const;
    std::shared_ptr<const Paginator> layOut(const PageSetup &setup, const QPageSize &paper,
                                            qreal dpi = 600) const;

private:
    void layoutGrid();

    Template m_layout;
    QString m_criteriaLine;
    std::shared_ptr<FlexGrid> m_grid;
    QHash<QString, QList<int>> m_columnsOfField; // grid columns showing each field
};

} // namespace tallow
