// The grid into the first worksheet of a new workbook. By default every cell
// as the grid shows it, as text with the text number format "@". With values,
// the cells of number and date columns hold numbers and dates (the stored
// value, shown through a number format that gives the grid's text), texts and
// codes stay text cells, blank cells stay empty, the heading rows are frozen
// and the columns take the grid's widths. Grid row i lands in worksheet row
// i + 1 and grid column j in worksheet column j, so the narrow column 0 has no
// worksheet cell and column 1 is column A.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "session/dbresult.h"

#include <QTemporaryFile>

#include <memory>
#include <optional>

namespace tallow {

enum class XlsxCells
{
    Texts,  // every cell the grid's text
    Values, // numbers and dates as such
};

// What a workbook says of the report it holds: the worksheets are named after the title (the
// second "title 2" and so on; "Sheet1" without one), and the title and criteria are the workbook's
// title and subject.
struct XlsxBook
{
    QString title = {};
    QString criteria = {};
};

// A worksheet holds at most 1,048,576 rows.
inline constexpr int xlsxMaxRows = 1048576;
// Writes the workbook; an error names the file and the writer's reason. Rows
// beyond a worksheet's room continue on the next worksheet, which starts with
// the heading rows again.
TALLOW_CORE_EXPORT DbStatus exportToXlsx(const FlexGrid &grid, const QString &path,
                                         XlsxCells cells = XlsxCells::Texts, int rowsPerSheet = xlsxMaxRows,
                                         const XlsxBook &book = {});
// The same workbook written as the grid's rows come (FlexGrid::setRowSink), so that memory stays
// flat however many rows: each row goes to the workbook as it is handed on, and finish puts the
// workbook in the file's place. A writer never finished leaves the file as it was.
class TALLOW_CORE_EXPORT XlsxWriter : public GridRowSink
{
public:
    explicit XlsxWriter(const QString &path, XlsxCells cells = XlsxCells::Texts,
                        int rowsPerSheet = xlsxMaxRows, const XlsxBook &book = {});
    ~XlsxWriter() override;
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;
    bool takeRow(const FlexGrid &grid, int row) override;
    // An error names the file and the writer's reason, of whatever failed first.
    DbStatus finish(const FlexGrid &grid);

private:
    struct Sheets;
    QString m_path;
    std::optional<DbError> m_error;            // the workbook could not be begun
    int m_unnamed = -1;                        // the O_TMPFILE the workbook is written into
    std::unique_ptr<QTemporaryFile> m_partial; // where O_TMPFILE is not to be had
    QByteArray m_file;
    std::unique_ptr<Sheets> m_sheets;
    int m_written = 0; // the first write's error (lxw_error)
};

// The spreadsheet number format that shows a number as the grid's text does: its thousands
// separators, its decimals, a percent sign ("1,234.50" -> "#,##0.00", "26.67%" -> "0.00%").
TALLOW_CORE_EXPORT QByteArray spreadsheetFormat(const QString &shown);
// A worksheet's name from a title: at most 31 characters, none of []:*?/\ and no quote at either end.
TALLOW_CORE_EXPORT QString worksheetName(const QString &title, int number = 1);

} // namespace tallow
