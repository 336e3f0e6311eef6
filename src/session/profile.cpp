#include "session/profile.h"

#include "session/inifile.h"

#include <QDir>

namespace tallow {

QString Profile::pathInFolder(const QString &appPath)
{
    // Without a host folder there is no SetupInfo.ini: the defaults hold and nothing is written
    // (QDir("") would be whatever folder the process happens to run in).
    if (appPath.trimmed().isEmpty())
        return QString();
    return QDir(appPath).filePath(QStringLiteral("SetupInfo.ini"));
}

QString Profile::get(const QString &section, const QString &key, const QString &fallback) const
{
    if (m_path.isEmpty())
        return fallback;
    const IniFile file(m_path);
    const auto value = file.read(section, key);
    if (!value || value->isEmpty()) {
        file.write(section, key, fallback);
        return fallback;
    }
    return *value;
}

void Profile::set(const QString &section, const QString &key, const QString &value) const
{
    if (!m_path.isEmpty())
        IniFile(m_path).write(section, key, value);
}

} // namespace tallow
