#include "view/xlsxexport.h"

#include "view/xlsxcheck.h"

#include "controls/calendardate.h"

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

#include "view/libxlsx.h"

namespace tallow {

namespace {

// The library's functions, once the writer has loaded it.
const LibXlsx &xlsx()
{
    return *libXlsx(nullptr);
}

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
    QString why = QString::fromUtf8(xlsx().lxw_strerror(error));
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
            f = xlsx().workbook_add_format(m_workbook);
            if (f)
                xlsx().format_set_num_format(f, numFormat.constData());
        }
        return f;
    }
    lxw_workbook *m_workbook;
    QHash<QByteArray, lxw_format *> m_made;
};

// One cell with values: a number or a date where the column holds them and the cell parses, nothing
// for a blank, else the shown text.
lxw_error writeValue(lxw_worksheet *sheet, lxw_row_t r, lxw_col_t c, const QString &shown, ColumnKind kind,
                     const QString &stored, Formats &formats)
{
    if (shown.isEmpty())
        return LXW_NO_ERROR;
    if (kind == ColumnKind::Number) {
        bool ok = false;
        const double value = stored.toDouble(&ok);
        if (ok && std::isfinite(value))
            return xlsx().worksheet_write_number(sheet, r, c, value, formats.number(shown));
    } else if (kind == ColumnKind::Date) {
        const QString date = stored.trimmed();
        if (isCalendarDate(date)) {
            const QDate d = QDate::fromString(date, Qt::ISODate);
            lxw_datetime when = {d.year(), d.month(), d.day(), 0, 0, 0.0};
            return xlsx().worksheet_write_datetime(sheet, r, c, &when, formats.date());
        }
    }
    const QByteArray text = cellText(shown);
    return xlsx().worksheet_write_string(sheet, r, c, text.constData(), formats.text());
}

// The grid's widths (twips; a character of the default font is about 105) and hidden columns.
lxw_error setColumns(lxw_worksheet *sheet, const FlexGrid &grid)
{
    for (int col = 1; col < grid.cols(); ++col) {
        lxw_row_col_options hidden = {};
        hidden.hidden = grid.colHidden(col) ? LXW_TRUE : LXW_FALSE;
        const int twips = grid.colWidth(col) > 0 ? grid.colWidth(col) : FlexGrid::defaultColWidth;
        if (const lxw_error e = xlsx().worksheet_set_column_opt(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1),
                                                                twips / 105.0, nullptr, &hidden);
            e != LXW_NO_ERROR)
            return e;
    }
    return LXW_NO_ERROR;
}

} // namespace

QString worksheetName(const QString &title, int number)
{
    QString name;
    for (QChar c : title.simplified())
        name += QStringView(u"[]:*?/\\").contains(c) ? QChar(u' ') : c;
    const QString suffix = number > 1 ? QStringLiteral(" %1").arg(number) : QString();
    const auto codePoints = [](const QString &t) { return t.toUcs4().size(); };
    while (!name.isEmpty() && codePoints(name + suffix) > 31)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    while (name.startsWith(u'\'') || name.endsWith(u'\''))
        name = name.startsWith(u'\'') ? name.mid(1) : name.chopped(1);
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Sheet%1").arg(number) : name + suffix;
}

// Rows into worksheets of at most rowsPerSheet rows, the heading rows at the top of each: the
// heading rows are kept to start each later worksheet with.
struct XlsxWriter::Sheets
{
    lxw_workbook *workbook;
    XlsxCells cells;
    int rowsPerSheet;
    QString title;
    Formats formats{workbook};
    int sheets = 0;
    lxw_worksheet *sheet = nullptr;
    int sheetRow = 0;
    int dataRows = 0; // on this worksheet
    QList<QStringList> headings = {};

    lxw_error addSheet(const FlexGrid &grid)
    {
        ++sheets;
        const QByteArray name = title.isEmpty() ? QByteArray() : worksheetName(title, sheets).toUtf8();
        sheet = xlsx().workbook_add_worksheet(workbook, name.isEmpty() ? nullptr : name.constData());
        if (!sheet)
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
        sheetRow = 0;
        dataRows = 0;
        // The window's widths, its hidden columns hidden, in either form.
        if (const lxw_error e = setColumns(sheet, grid); e != LXW_NO_ERROR)
            return e;
        if (cells == XlsxCells::Values)
            xlsx().worksheet_freeze_panes(sheet, lxw_row_t(std::min(grid.fixedRows(), grid.rows())), 0);
        for (const QStringList &heading : std::as_const(headings))
            if (const lxw_error e = writeRow(grid, heading.size(), [&](int col) { return heading[col]; });
                e != LXW_NO_ERROR)
                return e;
        return LXW_NO_ERROR;
    }
    // A row of shown texts; a data row's cells (stored: as kept) by their kind where values are
    // asked for.
    lxw_error writeRow(const FlexGrid &grid, int cols, const std::function<QString(int)> &shown,
                       int dataRow = -1, const QStringList &stored = {})
    {
        lxw_format *asText = formats.text();
        if (!asText)
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
        for (int col = 1; col < cols; ++col) {
            const lxw_row_t r = lxw_row_t(sheetRow);
            const lxw_col_t c = lxw_col_t(col - 1);
            lxw_error e = LXW_NO_ERROR;
            if (cells == XlsxCells::Values) {
                const QString text = shown(col);
                e = dataRow < 0 ? writeValue(sheet, r, c, text, ColumnKind::Text, text, formats)
                                : writeValue(sheet, r, c, text, grid.colKind(col),
                                             stored.value(col).trimmed(), formats);
            } else {
                const QByteArray text = cellText(shown(col));
                e = xlsx().worksheet_write_string(sheet, r, c, text.constData(), asText);
            }
            if (e != LXW_NO_ERROR)
                return e;
        }
        ++sheetRow;
        return LXW_NO_ERROR;
    }
    lxw_error take(const FlexGrid &grid, int row)
    {
        const bool heading = row < grid.fixedRows();
        const int perSheet = std::max(1, rowsPerSheet - int(headings.size()));
        if (!sheet || (!heading && dataRows == perSheet))
            if (const lxw_error e = addSheet(grid); e != LXW_NO_ERROR)
                return e;
        if (heading)
            headings << grid.rowTexts(row);
        else
            ++dataRows;
        // The row's cells read once: each through its column's format.
        const QStringList texts = grid.rowTexts(row);
        return writeRow(
            grid, grid.cols(), [&](int col) { return grid.shownText(row, col, texts.value(col)); },
            heading ? -1 : row, texts);
    }
};

XlsxWriter::XlsxWriter(const QString &path, XlsxCells cells, int rowsPerSheet, const XlsxBook &book)
    : m_path(path)
{
    if (QString why; !libXlsx(&why)) {
        m_error = DbError{QStringLiteral("无法写入 Excel 文件 %1：%2").arg(path, why), QString()};
        return;
    }
    // The workbook is written beside the name and takes its place only when whole:
    // a failed export never destroys the file that was there. Only a file is replaced.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        m_error = DbError{QStringLiteral("无法写入 Excel 文件 %1：不是一个普通文件。").arg(path), QString()};
        return;
    }
    // Where the file system allows it the workbook is written into a file without a name
    // (O_TMPFILE), named only when whole: a process killed half-way leaves nothing behind.
    // Elsewhere a temporary file beside the name is used.
    const QString folder = QFileInfo(path).absolutePath();
    m_unnamed = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (m_unnamed >= 0) {
        m_file = "/proc/self/fd/" + QByteArray::number(m_unnamed);
    } else {
        m_partial = std::make_unique<QTemporaryFile>(path + QStringLiteral(".XXXXXX"));
        if (!m_partial->open()) {
            m_error = DbError{
                QStringLiteral("无法创建 Excel 文件 %1：%2").arg(path, m_partial->errorString()), QString()};
            return;
        }
        m_partial->close();
        m_partial->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                  QFileDevice::ReadOther);
        m_file = QFile::encodeName(m_partial->fileName());
    }
    const QByteArray tmp = QFile::encodeName(QDir::tempPath());
    const QuietStderr quiet;
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE; // rows go out in order: memory stays flat for big grids
    options.tmpdir = const_cast<char *>(tmp.constData());
    lxw_workbook *workbook = xlsx().workbook_new_opt(m_file.constData(), &options);
    if (!workbook) {
        m_error = DbError{QStringLiteral("无法创建 Excel 文件 %1。").arg(path), QString()};
        return;
    }
    if (!book.title.isEmpty() || !book.criteria.isEmpty()) {
        QByteArray title = book.title.toUtf8(), subject = book.criteria.toUtf8();
        lxw_doc_properties properties = {};
        properties.title = title.data();
        properties.subject = subject.data();
        xlsx().workbook_set_properties(workbook, &properties); // copied by the library
    }
    m_sheets = std::make_unique<Sheets>(
        Sheets{.workbook = workbook, .cells = cells, .rowsPerSheet = rowsPerSheet, .title = book.title});
}

XlsxWriter::~XlsxWriter()
{
    if (m_sheets) { // never finished: the workbook goes, unnamed or removed with its temporary file
        const QuietStderr quiet;
        xlsx().workbook_close(m_sheets->workbook);
    }
    if (m_unnamed >= 0)
        ::close(m_unnamed);
}

bool XlsxWriter::takeRow(const FlexGrid &grid, int row)
{
    if (!m_sheets || m_written != LXW_NO_ERROR)
        return false;
    m_written = m_sheets->take(grid, row);
    return m_written == LXW_NO_ERROR;
}

DbStatus XlsxWriter::finish(const FlexGrid &grid)
{
    if (!m_sheets)
        return m_error.value_or(DbError{QStringLiteral("无法写入 Excel 文件 %1。").arg(m_path), QString()});
    if (m_written == LXW_NO_ERROR && !m_sheets->sheet)
        m_written = m_sheets->addSheet(grid); // a grid without rows still makes a worksheet
    lxw_error closed = LXW_NO_ERROR;
    int closeErrno = 0;
    {
        const QuietStderr quiet;
        errno = 0;
        closed = xlsx().workbook_close(m_sheets->workbook);
        closeErrno = errno;
        m_sheets.reset();
    }
    if (m_written != LXW_NO_ERROR)
        return writeError(m_path, lxw_error(m_written));
    if (closed != LXW_NO_ERROR)
        return writeError(m_path, closed, closeErrno);
    // A write to libxlsxwriter's temporary files that failed (the folder full) went unnoticed: the
    // workbook is read back, and one cut short never takes the name.
    if (auto damage = xlsxDamage(QFile::decodeName(m_file)))
        return DbError{QStringLiteral("无法写入 Excel 文件 %1：工作簿不完整（%2）。Excel 写入库的临时文件"
                                      "写入失败，临时文件夹 %3 可能已满。")
                           .arg(m_path, *damage, QDir::tempPath()),
                       QString()};
    QByteArray file = m_file;
    if (m_unnamed >= 0) {
        // A name beside the target for the instant between linking and renaming.
        const QByteArray linked =
            QFile::encodeName(m_path) + ".part" + QByteArray::number(QCoreApplication::applicationPid());
        if (::linkat(AT_FDCWD, file.constData(), AT_FDCWD, linked.constData(), AT_SYMLINK_FOLLOW) != 0)
            return DbError{QStringLiteral("无法写入 Excel 文件 %1：%2")
                               .arg(m_path, QString::fromLocal8Bit(strerror(errno))),
                           QString()};
        file = linked;
    }
    if (std::rename(file.constData(), QFile::encodeName(m_path).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(strerror(errno));
        if (m_unnamed >= 0)
            ::unlink(file.constData());
        return DbError{QStringLiteral("无法写入 Excel 文件 %1：%2").arg(m_path, why), QString()};
    }
    if (m_partial)
        m_partial->setAutoRemove(false); // it is the workbook now
    return DbStatus::success();
}

namespace {} // namespace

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

DbStatus exportToXlsx(const FlexGrid &grid, const QString &path, XlsxCells cells, int rowsPerSheet,
                      const XlsxBook &book)
{
    XlsxWriter writer(path, cells, rowsPerSheet, book);
    for (int r = 0; r < grid.rows(); ++r)
        if (!writer.takeRow(grid, r))
            break;
    return writer.finish(grid);
}

} // namespace tallow
