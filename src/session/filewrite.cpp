#include "session/filewrite.h"

#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tallow {

DbStatus writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write, FileAccess access)
{
    // A device or a pipe (/dev/stdout, a FIFO) is written as it is: it must never be replaced by a file.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        QFile device(path);
        if (device.open(QIODevice::WriteOnly) && write(device) && device.flush())
            return DbStatus::success();
        return DbError{QStringLiteral("无法写入 %1：%2").arg(path, device.errorString()), QString()};
    }
    QSaveFile file(path);
    // The temporary file is made owner-only before a byte goes in, so that no one else can read it
    // (or the file it becomes) even for a moment.
    const auto restricted = [&] {
        return access == FileAccess::AsBefore || ::fchmod(file.handle(), 0600) == 0;
    };
    // QSaveFile renames even after a failed flush in some Qt versions: every step is checked first.
    if (file.open(QIODevice::WriteOnly) && restricted() && write(file) && file.flush() &&
        file.error() == QFileDevice::NoError && file.commit())
        return DbStatus::success();
    // Qt says "Unknown error" where a step failed without recording its reason: the system's then.
    const int systemError = errno;
    QString why = file.errorString();
    if ((file.error() == QFileDevice::NoError || why == QLatin1String("Unknown error")) && systemError != 0)
        why = QString::fromLocal8Bit(strerror(systemError));
    file.cancelWriting();
    return DbError{QStringLiteral("无法写入 %1：%2").arg(path, why), QString()};
}

DbStatus writeWholeFile(const QString &path, const QByteArray &bytes, FileAccess access)
{
    return writeWholeFile(
        path, [&](QIODevice &device) { return device.write(bytes) == bytes.size(); }, access);
}

} // namespace tallow
