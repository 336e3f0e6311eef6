/*
 * Turns a Paginator's laid-out pages into output. pageLayoutOf gives the paper and orientation
 * with zero margins, because the layout draws its own margins. paintPages draws a range of pages
 * onto any paged device. writePdf runs paintPages into a PDF through a QSaveFile, so the target is
 * replaced only once every page is written. A layout error is returned before any device or file
 * is touched.
 */
#include "pageoutput.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace tallow {

QPageLayout pageLayoutOf(const Paginator &layout)
{
    return QPageLayout(layout.paper(),
                       layout.pageSetup().landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

DbStatus paintPages(const Paginator &layout, QPagedPaintDevice &device, int from, int to)
{
    if (layout.error())
        return DbError{*layout.error(), QString()};
    QPainter painter;
    if (!painter.begin(&device))
        return DbError{QStringLiteral("无法开始打印：打印设备不可用。"), QString()};
    // The layout draws in its own dots per inch, so each page is scaled to the device. For
    // example, a 1200-dpi device drawing a 600-dpi layout scales by 2.
    const qreal scale = device.logicalDpiX() / layout.dpi();
    // A `to` past the last page stops at the last page. When `from` is greater than `to`, no page
    // is drawn, but the painter still begins and ends.
    for (int i = from; i <= to && i < layout.pageCount(); ++i) {
        // Only pages after the first need newPage, because begin() already opened the first page.
        if (i > from && !device.newPage()) {
            painter.end();
            return DbError{QStringLiteral("打印第 %1 页时出错。").arg(i + 1), QString()};
        }
        // save/restore keeps the scale from compounding from one page to the next.
        painter.save();
        painter.scale(scale, scale);
        layout.drawPage(painter, i);
        painter.restore();
    }
    if (!painter.end())
        return DbError{QStringLiteral("无法完成打印。"), QString()};
    return DbStatus::success();
}

DbStatus writePdf(const Paginator &layout, const QString &path)
{
    if (layout.error())
        return DbError{*layout.error(), QString()};
    // Only a file is replaced; a device or pipe would be swapped for one.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return DbError{QStringLiteral("无法写入 PDF 文件 %1：不是一个普通文件。").arg(path), QString()};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return DbError{QStringLiteral("无法写入 PDF 文件 %1：%2").arg(path, file.errorString()), QString()};
    // Kept outside the block so its result can be checked after the writer is gone.
    DbStatus painted;
    {
        QPdfWriter writer(&file);
        writer.setResolution(int(layout.dpi()));
        writer.setPageLayout(pageLayoutOf(layout));
        writer.setTitle(layout.title());
        writer.setCreator(QStringLiteral("TallowReport"));
        painted = paintPages(layout, writer, 0, layout.pageCount() - 1);
    } // the writer finishes the file here
    // QSaveFile renames even after a failed flush in some Qt versions: check first.
    if (!painted || file.error() != QFileDevice::NoError || !file.flush()) {
        // A painting error is reported in preference to the file's own error.
        const QString why = painted ? file.errorString() : painted.error().description();
        // Cancelling leaves any existing file at the path as it was.
        file.cancelWriting();
        return DbError{QStringLiteral("无法写入 PDF 文件 %1：%2").arg(path, why), QString()};
    }
    if (!file.commit())
        return DbError{QStringLiteral("无法写入 PDF 文件 %1：%2").arg(path, file.errorString()), QString()};
    return DbStatus::success();
}

} // namespace tallow
