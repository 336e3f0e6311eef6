/*
 * Reads and saves print templates, builds a default one from a grid, and copies grid rows into a
 * filled report. read and save work on tblReportPrint rows keyed by finterid. defaultTemplate
 * numbers the grid's visible columns f1, f2, … in order, and fetchRecords walks the same visible
 * columns, so field fj of a record is the j-th visible cell. printProblem lays a template out once
 * at 96 dpi to report why it cannot print.
 */
#include "print/gui/templatestore.h"
#include "print/gui/paper.h"

namespace tallow::TemplateStore {

DbResult<std::optional<QByteArray>> read(Connection &connection, qint16 reportTypeId)
{
    auto rs = connection.query(QStringLiteral("select * from tblReportPrint where finterid=") +
                               QString::number(reportTypeId));
    if (!rs)
        return rs.error();
    const auto content = rs->field(u"fcontent");
    if (!content)
        return content.error();
    std::optional<QByteArray> bytes;
    // With several rows for the id the last one's content wins; with none the optional stays
    // empty.
    while (rs->next())
        bytes = rs->bytes(content.value());
    if (rs->failed())
        return rs->error();
    return bytes;
}

std::optional<QString> printProblem(const Template &layout)
{
    if (auto why = TemplateReport(layout).layOut(96)->error())
        return QStringLiteral("打印模板无法打印，没有保存：%1").arg(*why);
    return std::nullopt;
}

DbStatus save(Connection &connection, qint16 reportTypeId, const QByteArray &bytes)
{
    const QString id = QString::number(reportTypeId);
    return inTransaction(connection, [&]() -> DbStatus {
        auto rs = connection.query(QStringLiteral("select * from tblReportprint where finterid=") + id);
        if (!rs)
            return rs.status();
        QString fileName, reportName;
        // The file and report names are read before the delete so the inserted row carries them
        // over; with no existing row they stay empty.
        while (rs->next()) {
            fileName = rs->text(u"ffilename");
            reportName = rs->text(u"fReportname");
        }
        if (rs->failed())
            return rs->error();
        if (auto r = connection.execute(QStringLiteral("delete from tblReportprint where finterid=") + id);
            !r)
            return r.status();
        return connection
            .execute(
                QStringLiteral(
                    "insert into tblReportPrint(finterid,fFileName,fReportName,fcontent) values(?,?,?,?)"),
                {int(reportTypeId), fileName, reportName, bytes})
            .status();
    });
}

Template defaultTemplate(const FlexGrid &grid, const QString &title, bool moneyTexts)
{
    Template t;
    t.title = title;
    int j = 0, width = 0;
    // The last fixed row holds the heading. With two fixed rows, row 0 becomes the column's group
    // when its text differs from that heading.
    const int headingRow = std::max(0, grid.fixedRows() - 1);
    for (int c = 0; c < grid.cols(); ++c) {
        if (grid.colHidden(c))
            continue;
        const QString field = QStringLiteral("f%1").arg(++j);
        // Any display format marks a column as a number, which only decides Right alignment when
        // the grid's alignment is General.
        const bool number = !grid.colFormat(c).isEmpty();
        // Text fields: a cell the window leaves blank (a total's price, a percentage row) prints blank,
        // not as the "0" a number field would give it.
        t.fields << TemplateField{field, TemplateField::Text};
        TemplateColumn column;
        column.heading = grid.text(headingRow, c);
        if (headingRow > 0 && grid.text(0, c) != column.heading)
            column.group = grid.text(0, c);
        column.field = field;
        column.width = grid.colWidth(c) > 0 ? grid.colWidth(c) : FlexGrid::defaultColWidth;
        column.alignment = grid.colAlignment(c) == CellAlignment::General
                               ? (number ? CellAlignment::Right : CellAlignment::Left)
                               : grid.colAlignment(c);
        column.format = grid.colFormat(c);
        column.repeat = grid.colRepeat(c);
        t.columns << column;
        width += column.width;
    }
    // Portrait when the columns fit its printable width, else landscape; wider still, they shrink to
    // the width (down to the floor) before they continue on a band led by the row's codes and names.
    const double portraitWidth = paperTwips(t.page, t.pageSize()).width() - t.page.left - t.page.right;
    // Orientation is judged on the portrait width, and printable is measured after it is set, so
    // the header and footer controls span the landscape width when the page turns.
    if (width > portraitWidth)
        t.page.orientation = PageSetup::Landscape;
    t.page.fitWidth = true;
    const int printable = int(paperTwips(t.page, t.pageSize()).width()) - t.page.left - t.page.right;
    // The second side-by-side control starts at half and takes printable - half, so an odd width
    // loses nothing: printable 9999 gives 4999 and 5000.
    const int half = printable / 2;

    // The title and the run's texts head every page.
    t.reportHeader.height = 1100;
    t.reportHeader.everyPage = true;
    // Control 1 is the title. Controls 2 and 3 are the ones fill() appends the cut-off date and
    // code range to, so their order matters. Without moneyTexts, control 2 prints the criteria
    // line and control 3 is empty.
    t.reportHeader.texts = {
        TemplateText{QStringLiteral("{title}"), 0, 0, printable, 560, 16, true, CellAlignment::Center, false},
        TemplateText{moneyTexts ? QStringLiteral("截止日期：") : QStringLiteral("{criteria}"), 0, 680,
                     moneyTexts ? half : printable, 300, 10, false, CellAlignment::Left, false},
        TemplateText{moneyTexts ? QStringLiteral("代码范围：") : QString(), half, 680, printable - half, 300,
                     10, false, CellAlignment::Right, false},
    };
    t.reportFooter.height = 500;
    t.reportFooter.texts = {
        TemplateText{QStringLiteral("审核："), 0, 120, half, 300, 10, false, CellAlignment::Left, false},
        TemplateText{QStringLiteral("制表人："), half, 120, printable - half, 300, 10, false,
                     CellAlignment::Right, false},
    };
    return t;
}

void fetchRecords(TemplateReport &report, const FlexGrid &grid, int firstDataRow)
{
    QList<int> visible;
    for (int c = 0; c < grid.cols(); ++c)
        if (!grid.colHidden(c))
            visible << c;
    // Widths come from the live grid, so resized columns print at their current width; visible
    // columns beyond the template's are ignored by setColumnWidth.
    for (int j = 1; j <= visible.size(); ++j)
        report.setColumnWidth(j, grid.colWidth(visible[j - 1]) > 0 ? grid.colWidth(visible[j - 1])
                                                                   : FlexGrid::defaultColWidth);
    QList<int> types;
    for (int j = 1; j <= visible.size(); ++j)
        types << report.fieldType(QStringLiteral("f%1").arg(j));
    for (int row = firstDataRow; row < grid.rows(); ++row) {
        report.appendRecord();
        const QStringList cells = grid.rowTexts(row);
        for (int j = 1; j <= visible.size(); ++j) {
            const QString field = QStringLiteral("f%1").arg(j);
            const QString text = cells.value(visible[j - 1]);
            switch (types[j - 1]) {
            case TemplateField::Text:
                report.setFieldText(field, text);
                break;
            case TemplateField::Date:
                // Text that is not an ISO date after trimming gives an invalid QDate, which
                // setFieldDate prints as an empty cell.
                report.setFieldDate(field, QDate::fromString(text.trimmed(), Qt::ISODate));
                break;
            case TemplateField::Integer:
            case TemplateField::Number:
                // An empty numeric cell prints as "0"; other text passes through unparsed.
                report.setFieldText(field, text.isEmpty() ? QStringLiteral("0") : text);
                break;
            default:
                break; // a field of another kind stays unset
            }
        }
    }
}

} // namespace tallow::TemplateStore
