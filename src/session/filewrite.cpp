#include "filewrite.h"

#include <QSaveFile>

namespace tallow {

DbStatus writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile renames even after a failed flush in some Qt versions: every step is checked first.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        file.error() == QFileDevice::NoError && file.commit())
        return DbStatus::success();
    const QString why = file.errorString();
    file.cancelWriting();
    return DbError{QStringLiteral("无法写入 %1：%2").arg(path, why), QString()};
}

} // namespace tallow
