#include "xlsxexport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <cerrno>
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

// Rows into worksheets of at most rowsPerSheet rows, the heading rows at the top of each.
lxw_error writeSheets(lxw_workbook *workbook, const FlexGrid &grid, int rowsPerSheet)
{
    lxw_format *asText = workbook_add_format(workbook);
    if (!asText)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    format_set_num_format(asText, "@");
    const int headings = std::min(grid.fixedRows(), grid.rows());
    const int perSheet = std::max(1, rowsPerSheet - headings);
    lxw_worksheet *sheet = nullptr;
    int sheetRow = 0;
    const auto writeRow = [&](int row) {
        for (int col = 1; col < grid.cols(); ++col) {
            const QByteArray text = cellText(grid.shownText(row, col));
            if (const lxw_error e = worksheet_write_string(sheet, lxw_row_t(sheetRow), lxw_col_t(col - 1),
                                                           text.constData(), asText);
                e != LXW_NO_ERROR)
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

DbStatus exportToXlsx(const FlexGrid &grid, const QString &path, int rowsPerSheet)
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
    const lxw_error written = writeSheets(workbook, grid, rowsPerSheet);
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
