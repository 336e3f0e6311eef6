// A print template: the page, a title, a report header and a report footer of
// numbered text controls, a page footer with the page-number text, and a
// detail grid whose columns show record fields f1, f2, … with their type
// codes. Kept as UTF-8 JSON (docs/templates.md) in tblReportPrint and in
// .grf files; the loader refuses what it does not understand with a message.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "print/pagesetup.h"
#include "session/dbresult.h"

#include <QByteArray>
#include <QList>
#include <QPageSize>
#include <QString>

namespace tallow {

struct TALLOW_PRINT_EXPORT TemplateText
{
    QString text;
    int x = 0, y = 0, width = 2000, height = 300; // twips, within the section, x from the left margin
    qreal points = 10;
    bool bold = false;
    CellAlignment alignment = CellAlignment::Left;
    bool frame = false;

    bool operator==(const TemplateText &) const = default;
};

struct TALLOW_PRINT_EXPORT TemplateSection
{
    int height = 0;            // twips
    QList<TemplateText> texts; // numbered from 1
    bool everyPage = false;    // a report header that heads every page, not only the first

    bool operator==(const TemplateSection &) const = default;
};

struct TALLOW_PRINT_EXPORT TemplateField
{
    enum Type : int
    {
        Text = 1,
        Integer = 5,
        Number = 6,
        Date = 8
    };
    QString name; // "f1", "f2", …
    int type = Text;

    bool operator==(const TemplateField &) const = default;
};

struct TALLOW_PRINT_EXPORT TemplateColumn
{
    QString group; // an upper heading shared by neighbouring columns, or empty
    QString heading;
    QString field;
    int width = 1200; // twips
    CellAlignment alignment = CellAlignment::Left;
    QString format;      // a display format such as "#,###0.00", or empty
    bool repeat = false; // names the row: printed again at the left of every later column band

    bool operator==(const TemplateColumn &) const = default;
};

struct TALLOW_PRINT_EXPORT Template
{
    static constexpr const char *formatName = "TallowReport print template";
    static constexpr int version = 1;
    static constexpr qsizetype maxBytes = 8 * 1024 * 1024;

    QString paper = QStringLiteral("A4"); // a QPageSize key: A4, A3, Letter, …
    PageSetup page;                       // margins and orientation
    QString title;
    TemplateSection reportHeader, reportFooter;
    QString pageFooter = QStringLiteral("第 {page} 页  共 {pages} 页");
    QList<TemplateField> fields;
    QList<TemplateColumn> columns;

    bool operator==(const Template &) const = default;

    QPageSize pageSize() const;
    // The field of that name, or nullptr.
    const TemplateField *field(const QString &name) const;

    // Refuses bytes that are not a template of this version, with the reason.
    static DbResult<Template> load(const QByteArray &bytes);
    static DbResult<Template> loadFile(const QString &path);
    QByteArray save() const;
    // Through a temporary file renamed over the name: a failure leaves the old file.
    DbStatus saveFile(const QString &path) const;
};

} // namespace tallow
