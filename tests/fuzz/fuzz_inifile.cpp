// The INI writer over any file content: a value written is read back as
// written, and every other line of the file is kept.
#include "session/inifile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace tallow;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SetupInfo.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const IniFile ini(path);
    const QStringList before = ini.lines();
    const QString value = QStringLiteral("值 %1").arg(size);
    if (!ini.write(QStringLiteral("TimeStock"), QStringLiteral("fbatchno"), value))
        return 0; // a file that cannot be read is not rewritten
    if (ini.read(QStringLiteral("TimeStock"), QStringLiteral("fbatchno")) != value)
        std::abort();
    // Nothing else lost: every earlier line but the key's own is still there.
    // (A line's trailing blanks or carriage return are not kept apart: line ends are written anew.)
    QStringList after;
    for (const QString &line : ini.lines())
        after << line.trimmed();
    for (const QString &line : before) {
        if (line.trimmed().startsWith(QStringLiteral("fbatchno"), Qt::CaseInsensitive))
            continue;
        if (!after.contains(line.trimmed()))
            std::abort();
    }
    return 0;
}
