#include "settingsstore.h"

#include "../session/inifile.h"

#include <QDir>
#include <QStandardPaths>

namespace tallow {

QString IniSettingsStore::filePath(const QString &app) const
{
    if (!m_path.isEmpty())
        return m_path;
    const QString fromEnv = qEnvironmentVariable("TALLOW_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(base).filePath(app + u'/' + app + QStringLiteral(".ini"));
}

std::optional<QString> IniSettingsStore::value(const QString &app, const QString &section,
                                               const QString &key) const
{
    return IniFile(filePath(app)).read(section, key);
}

bool IniSettingsStore::setValue(const QString &app, const QString &section, const QString &key,
                                const QString &value)
{
    return IniFile(filePath(app)).write(section, key, value);
}

} // namespace tallow
