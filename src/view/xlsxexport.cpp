#include "xlsxexport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <xlsxwriter.h>

namespace tallow {

DbStatus exportToXlsx(const FlexGrid &grid, const QString &path)
{
    // The workbook is written beside the name and takes its place only when whole:
    // a failed export never destroys the file that was there. Only a file is replaced.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return DbError{QStringLiteral("无法写入 Excel 文件 %1：不是一个普通文件。").arg(path), QString()};
    QTemporaryFile partial(path + QStringLiteral(".XXXXXX"));
    if (!partial.open())
        return DbError{QStringLiteral("无法创建 Excel 文件 %1：%2").arg(path, partial.errorString()),
                       QString()};
    partial.close();
    partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
    const QByteArray file = QFile::encodeName(partial.fileName());
    const QByteArray tmp = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE; // rows go out in order: memory stays flat for big grids
    options.tmpdir = const_cast<char *>(tmp.constData());
    lxw_workbook *workbook = workbook_new_opt(file.constData(), &options);
    if (!workbook)
        return DbError{QStringLiteral("无法创建 Excel 文件 %1。").arg(path), QString()};
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format *asText = workbook_add_format(workbook);
    format_set_num_format(asText, "@");
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 1; col < grid.cols(); ++col) {
            const QByteArray text = grid.shownText(row, col).toUtf8();
            worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(col - 1), text.constData(), asText);
        }
    }
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR)
        return DbError{
            QStringLiteral("无法写入 Excel 文件 %1：%2").arg(path, QString::fromUtf8(lxw_strerror(closed))),
            QString()};
    if (std::rename(file.constData(), QFile::encodeName(path).constData()) != 0)
        return DbError{
            QStringLiteral("无法写入 Excel 文件 %1：%2").arg(path, QString::fromLocal8Bit(strerror(errno))),
            QString()};
    partial.setAutoRemove(false); // it is the workbook now
    return DbStatus::success();
}

} // namespace tallow
