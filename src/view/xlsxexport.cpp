#include "xlsxexport.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <xlsxwriter.h>

namespace tallow {

namespace {

// libxlsxwriter writes "[ERROR] …" lines of its own on stderr; our message says
// what failed instead. Standard error goes to /dev/null while it works.
class QuietStderr
{
public:
    QuietStderr()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (m_saved >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStderr()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

private:
    int m_saved = -1;
};

// The library's words, and the system's reason where a write of the zip failed (a full disk).
DbError writeError(const QString &path, lxw_error error, int systemError = 0)
{
    QString why = QString::fromUtf8(lxw_strerror(error));
    if (systemError != 0)
        why = QStringLiteral("%1（%2）").arg(QString::fromLocal8Bit(strerror(systemError)), why);
    return DbError{QStringLiteral("无法写入 Excel 文件 %1：%2").arg(path, why), QString()};
}

// A cell holds at most 32,767 characters in a workbook: a longer text is cut and ends with a mark.
QByteArray cellText(const QString &shown)
{
    constexpr qsizetype limit = 32767;
    static const QString mark = QStringLiteral("…（超长，已截断）");
    if (shown.size() <= limit) // UTF-16 units: never fewer than the characters
        return shown.toUtf8();
    QString cut = shown.left(limit - mark.size());
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return (cut + mark).toUtf8();
}

// The formats of one workbook: text, date, and a number format per shown shape, each made once.
class Formats
{
public:
    explicit Formats(lxw_workbook *workbook)
        : m_workbook(workbook)
    {}
    lxw_format *text() { return make("@"); }
    lxw_format *date() { return make("yyyy-mm-dd"); }
    lxw_format *number(const QString &shown) { return make(spreadsheetFormat(shown)); }

private:
    lxw_format *make(const QByteArray &numFormat)
    {
        lxw_format *&f = m_made[numFormat];
        if (!f) {
            f = workbook_add_format(m_workbook);
            if (f)
                format_set_num_format(f, numFormat.constData());
        }
        return f;
    }
    lxw_workbook *m_workbook;
    QHash<QByteArray, lxw_format *> m_made;
};

// One cell with values: a number or a date where the column holds them and the cell parses, nothing
// for a blank, else the shown text.
lxw_error writeValue(lxw_worksheet *sheet, lxw_row_t r, lxw_col_t c, const FlexGrid &grid, int row, int col,
                     Formats &formats)
{
    const QString shown = grid.shownText(row, col);
    if (shown.isEmpty())
        return LXW_NO_ERROR;
    const ColumnKind kind = row < grid.fixedRows() ? ColumnKind::Text : grid.colKind(col);
    const QString stored = grid.text(row, col).trimmed();
    if (kind == ColumnKind::Number) {
        bool ok = false;
        const double value = stored.toDouble(&ok);
        if (ok && std::isfinite(value))
            return worksheet_write_number(sheet, r, c, value, formats.number(shown));
    } else if (kind == ColumnKind::Date) {
        const QDate d = QDate::fromString(stored.left(10), Qt::ISODate);
        if (d.isValid()) {
            lxw_datetime when = {d.year(), d.month(), d.day(), 0, 0, 0.0};
            return worksheet_write_datetime(sheet, r, c, &when, formats.date());
        }
    }
    const QByteArray text = cellText(shown);
    return worksheet_write_string(sheet, r, c, text.constData(), formats.text());
}

// The grid's widths (twips; a character of the default font is about 105) and hidden columns.
lxw_error setColumns(lxw_worksheet *sheet, const FlexGrid &grid)
{
    for (int col = 1; col < grid.cols(); ++col) {
        lxw_row_col_options hidden = {};
        hidden.hidden = grid.colHidden(col) ? LXW_TRUE : LXW_FALSE;
        const int twips = grid.colWidth(col) > 0 ? grid.colWidth(col) : FlexGrid::defaultColWidth;
        if (const lxw_error e = worksheet_set_column_opt(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1),
                                                         twips / 105.0, nullptr, &hidden);
            e != LXW_NO_ERROR)
            return e;
    }
    return LXW_NO_ERROR;
}

// Rows into worksheets of at most rowsPerSheet rows, the heading rows at the top of each.
lxw_error writeSheets(lxw_workbook *workbook, const FlexGrid &grid, XlsxCells cells, int rowsPerSheet)
{
    Formats formats(workbook);
    lxw_format *asText = formats.text();
    if (!asText)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    const bool values = cells == XlsxCells::Values;
    const int headings = std::min(grid.fixedRows(), grid.rows());
    const int perSheet = std::max(1, rowsPerSheet - headings);
    lxw_worksheet *sheet = nullptr;
    int sheetRow = 0;
    const auto writeRow = [&](int row) {
        for (int col = 1; col < grid.cols(); ++col) {
            lxw_error e = LXW_NO_ERROR;
            if (values) {
                e = writeValue(sheet, lxw_row_t(sheetRow), lxw_col_t(col - 1), grid, row, col, formats);
            } else {
                const QByteArray text = cellText(grid.shownText(row, col));
                e = worksheet_write_string(sheet, lxw_row_t(sheetRow), lxw_col_t(col - 1), text.constData(),
                                           asText);
            }
            if (e != LXW_NO_ERROR)
                return e;
        }
        ++sheetRow;
        return LXW_NO_ERROR;
    };
    int row = headings;
    do {
        sheet = workbook_add_worksheet(workbook, nullptr);
        if (!sheet)
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
        if (values) {
            if (const lxw_error e = setColumns(sheet, grid); e != LXW_NO_ERROR)
                return e;
            worksheet_freeze_panes(sheet, lxw_row_t(headings), 0);
        }
        sheetRow = 0;
        for (int h = 0; h < headings; ++h)
            if (const lxw_error e = writeRow(h); e != LXW_NO_ERROR)
                return e;
        for (int n = 0; n < perSheet && row < grid.rows(); ++n, ++row)
            if (const lxw_error e = writeRow(row); e != LXW_NO_ERROR)
                return e;
    } while (row < grid.rows());
    return LXW_NO_ERROR;
}

} // namespace

QByteArray spreadsheetFormat(const QString &shown)
{
    QString s = shown.trimmed();
    const bool percent = s.endsWith(u'%');
    if (percent)
        s.chop(1);
    const qsizetype dot = s.indexOf(u'.');
    const qsizetype decimals = dot < 0 ? 0 : s.size() - dot - 1;
    QByteArray format = s.contains(u',') ? "#,##0" : "0";
    if (decimals > 0)
        format += '.' + QByteArray(decimals, '0');
    if (percent)
        format += '%';
    return format;
}

DbStatus exportToXlsx(const FlexGrid &grid, const QString &path, XlsxCells cells, int rowsPerSheet)
{
    // The workbook is written beside the name and takes its place only when whole:
    // a failed export never destroys the file that was there. Only a file is replaced.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return DbError{QStringLiteral("无法写入 Excel 文件 %1：不是一个普通文件。").arg(path), QString()};
    // Where the file system allows it the workbook is written into a file without a name
    // (O_TMPFILE), named only when whole: a process killed half-way leaves nothing behind.
    // Elsewhere a temporary file beside the name is used.
    const QString folder = QFileInfo(path).absolutePath();
    const int unnamed = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    const auto closeUnnamed = qScopeGuard([unnamed] {
        if (unnamed >= 0)
            ::close(unnamed);
    });
    QTemporaryFile partial(path + QStringLiteral(".XXXXXX"));
    QByteArray file;
    if (unnamed >= 0) {
        file = "/proc/self/fd/" + QByteArray::number(unnamed);
    } else {
        if (!partial.open())
            return DbError{QStringLiteral("无法创建 Excel 文件 %1：%2").arg(path, partial.errorString()),
                           QString()};
        partial.close();
        partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
        file = QFile::encodeName(partial.fileName());
    }
    const QByteArray tmp = QFile::encodeName(QDir::tempPath());
    const QuietStderr quiet;
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE; // rows go out in order: memory stays flat for big grids
    options.tmpdir = const_cast<char *>(tmp.constData());
    lxw_workbook *workbook = workbook_new_opt(file.constData(), &options);
    if (!workbook)
        return DbError{QStringLiteral("无法创建 Excel 文件 %1。").arg(path), QString()};
    const lxw_error written = writeSheets(workbook, grid, cells, rowsPerSheet);
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    const int closeErrno = errno;
    if (written != LXW_NO_ERROR)
        return writeError(path, written);
    if (closed != LXW_NO_ERROR)
        return writeError(path, closed, closeErrno);
    if (unnamed >= 0) {
        // A name beside the target for the instant between linking and renaming.
        const QByteArray linked =
            QFile::encodeName(path) + ".part" + QByteArray::number(QCoreApplication::applicationPid());
        if (::linkat(AT_FDCWD, file.constData(), AT_FDCWD, linked.constData(), AT_SYMLINK_FOLLOW) != 0)
            return DbError{QStringLiteral("无法写入 Excel 文件 %1：%2")
                               .arg(path, QString::fromLocal8Bit(strerror(errno))),
                           QString()};
        file = linked;
    }
    if (std::rename(file.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(strerror(errno));
        if (unnamed >= 0)
            ::unlink(file.constData());
        return DbError{QStringLiteral("无法写入 Excel 文件 %1：%2").arg(path, why), QString()};
    }
    partial.setAutoRemove(false); // it is the workbook now
    return DbStatus::success();
}

} // namespace tallow
