/*
 * Puts a Paginator's pages on a paged paint device, into a PDF file or onto a CUPS print queue.
 * paintPages does all the drawing. writePdf runs it through a QPdfWriter over a QSaveFile, and
 * printOnQueue writes that PDF into a temporary directory and hands it to lp. Each one returns the
 * layout's own error first, before touching any device or file.
 */
#include "print/gui/pageoutput.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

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
    // Pages are laid out at the layout's dpi. A 600-dpi printer with a 96-dpi layout gives a scale
    // of 6.25, while the PDF writer is set to the layout's dpi and so gets 1.
    const qreal scale = device.logicalDpiX() / layout.dpi();
    // A range past the last page is cut short, and a start past it paints nothing but still begins
    // and ends the painter.
    for (int i = from; i <= to && i < layout.pageCount(); ++i) {
        // The device already holds the first page, so a new page is needed only between pages.
        if (i > from && !device.newPage()) {
            painter.end();
            return DbError{QStringLiteral("打印第 %1 页时出错。").arg(i + 1), QString()};
        }
        // Saved and restored around each page so the scale does not compound.
        painter.save();
        painter.scale(scale, scale);
        layout.drawPage(painter, i);
        painter.restore();
    }
    if (!painter.end())
        return DbError{QStringLiteral("无法完成打印。"), QString()};
    return DbStatus::success();
}

DbStatus writePdf(const Paginator &layout, const QString &path, int from, int to)
{
    if (layout.error())
        return DbError{*layout.error(), QString()};
    // Only a file is replaced; a device or pipe would be swapped for one.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return DbError{QStringLiteral("无法写入 PDF 文件 %1：不是一个普通文件。").arg(path), QString()};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return DbError{QStringLiteral("无法写入 PDF 文件 %1：%2").arg(path, file.errorString()), QString()};
    DbStatus painted;
    {
        QPdfWriter writer(&file);
        writer.setResolution(int(layout.dpi()));
        writer.setPageLayout(pageLayoutOf(layout));
        writer.setTitle(layout.title());
        writer.setCreator(QStringLiteral("TallowReport"));
        // A negative start becomes 0, and -1 or an end past the last page means the last page.
        // With 5 pages, to = -1 gives 4.
        painted = paintPages(layout, writer, std::max(0, from),
                             to < 0 || to >= layout.pageCount() ? layout.pageCount() - 1 : to);
    } // the writer finishes the file here
    // QSaveFile renames even after a failed flush in some Qt versions: check first.
    if (!painted || file.error() != QFileDevice::NoError || !file.flush()) {
        // Taken at once, before later calls can overwrite errno.
        const int systemError = errno;
        QString why = painted ? file.errorString() : painted.error().description();
        // Qt says "Unknown error" where the PDF engine's write failed without a reason (a full disk):
        // the system's then.
        if (painted && (why.isEmpty() || why == QLatin1String("Unknown error")) && systemError != 0)
            why = QString::fromLocal8Bit(strerror(systemError));
        // Discards the temporary file, so an existing file at path stays as it was.
        file.cancelWriting();
        return DbError{QStringLiteral("无法写入 PDF 文件 %1：%2").arg(path, why), QString()};
    }
    // Only here is the new file renamed over the path.
    if (!file.commit())
        return DbError{QStringLiteral("无法写入 PDF 文件 %1：%2").arg(path, file.errorString()), QString()};
    return DbStatus::success();
}

DbStatus printOnQueue(const Paginator &layout, const QueueJob &job)
{
    if (layout.error())
        return DbError{*layout.error(), QString()};
    const QString failed = QStringLiteral("无法在打印机“%1”上打印：%2").arg(job.queue);
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        return DbError{failed.arg(QStringLiteral("没有找到 CUPS 的 lp 命令（请安装 cups-client）。")),
                       QString()};
    // A name starting with '-' would be read by lp as an option; the "--" before the file name
    // ends lp's options in the same way.
    if (job.queue.isEmpty() || job.queue.startsWith(u'-'))
        return DbError{failed.arg(QStringLiteral("打印机名称无效。")), QString()};
    // The directory and the PDF in it are removed when this function returns, after lp has spooled
    // the job.
    QTemporaryDir dir;
    if (!dir.isValid())
        return DbError{failed.arg(dir.errorString()), QString()};
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    if (DbStatus st = writePdf(layout, pdf, job.from, job.to); !st)
        return st;
    QProcess process;
    process.start(lp, {QStringLiteral("-d"), job.queue, QStringLiteral("-t"),
                       job.title.isEmpty() ? QStringLiteral("TallowReport") : job.title, QStringLiteral("-n"),
                       QString::number(std::max(1, job.copies)), QStringLiteral("--"), pdf});
    // Waits up to two minutes; on timeout lp is killed and reaped before the error returns.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return DbError{failed.arg(QStringLiteral("lp 没有在两分钟内结束。")), QString()};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // lp's own message on standard error is preferred, and the exit status or code is reported
        // only when lp printed nothing.
        QString why = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (why.isEmpty())
            why = process.exitStatus() == QProcess::CrashExit
                      ? QStringLiteral("lp 被信号 %1 终止。").arg(process.exitCode()) // Qt gives the signal
                      : QStringLiteral("lp 以代码 %1 结束。").arg(process.exitCode());
        return DbError{failed.arg(why), QString()};
    }
    return DbStatus::success();
}

} // namespace tallow
