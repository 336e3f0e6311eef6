/*
 * Decides whether an output path would overwrite the SQLite book named in a connection string, or
 * one of its companion files. Each candidate is compared in two ways. The resolved path text works
 * before the file exists. Device and inode from stat catch links and other spellings of the path.
 */
#include "session/bookfiles.h"

#include "session/connectionstring.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace tallow {

namespace {

// The same file: one device and inode, whatever the path's spelling.
bool sameFile(const QString &a, const QString &b)
{
    // Both stat calls must succeed, so a path that does not exist yet never matches by identity.
    struct stat sa, sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The path with its folder resolved (links and "..") and its own name kept.
QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absoluteDir().canonicalPath();
    // canonicalPath is empty when the folder does not exist; the plain absolute path is used then.
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

} // namespace

std::optional<QString> outputOverBook(const QString &connectionString, const QString &path)
{
    const auto parsed = ConnectionString::parse(connectionString);
    if (!parsed || parsed->backend() != Backend::Sqlite || path.isEmpty())
        return std::nullopt;
    const QString book = parsed->value(QStringLiteral("Database"));
    if (book.isEmpty())
        return std::nullopt;
    const QString target = resolvedPath(path);
    const QString bookPath =
        resolvedPath(QFileInfo(book).exists() ? QFileInfo(book).canonicalFilePath() : book);
    // For example, book /data/a.db and output /data/a.db-wal match on the -wal suffix, and the
    // message names that companion file.
    for (const QString &suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        if (target == bookPath + suffix || sameFile(path, book + suffix))
            return QStringLiteral("不能写到 %1：它是正在读的账套%2。请另选一个文件名。")
                .arg(path, suffix.isEmpty() ? QString() : QStringLiteral("的 %1 文件").arg(suffix.mid(1)));
    }
    return std::nullopt;
}

} // namespace tallow
