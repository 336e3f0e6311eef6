// Writing a whole file or nothing: the bytes go to a temporary file beside the
// name, which replaces the name only when every byte reached the disk.
#pragma once

#include <tallowreport/global.h>

#include "session/dbresult.h"

#include <QByteArray>
#include <QIODevice>

#include <functional>

namespace tallow {

// Who may read a file once written: as the file it replaces allowed (a new one as the umask
// allows), or its owner alone (0600, whatever the file had).
enum class FileAccess
{
    AsBefore,
    OwnerOnly
};

// An error names the file and the system's reason; the old file is then as it was.
TALLOW_CORE_EXPORT DbStatus writeWholeFile(const QString &path, const QByteArray &bytes,
                                           FileAccess access = FileAccess::AsBefore);
// The same for bytes a writer produces bit by bit; it answers false when a write fell short.
TALLOW_CORE_EXPORT DbStatus writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write,
                                           FileAccess access = FileAccess::AsBefore);

} // namespace tallow
