/*
 * Implements the INI-file settings store. filePath picks the file, lines caches its parsed lines,
 * value looks a key up in them, setValue writes through IniFile, and problem checks whether an
 * existing file looks usable. The cache is keyed on path, modification time and size. setValue
 * clears the cached path so that the next read reloads the file.
 */
#include <tallowreport/settingsstore.h>

#include "session/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallow {

QString IniSettingsStore::filePath(const QString &app) const
{
    // Precedence is the explicit path, then TALLOW_SETTINGS, then XDG_CONFIG_HOME, then ~/.config.
    // For example, app "TallowStock" with no overrides gives
    // ~/.config/TallowStock/TallowStock.ini.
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

const QStringList &IniSettingsStore::lines(const QString &path) const
{
    const QFileInfo info(path);
    // Any change of path, modification time or size reloads the file. Otherwise the cached list is
    // returned by reference, and it stays valid until the next reload.
    if (path != m_cachedPath || info.lastModified() != m_cachedTime || info.size() != m_cachedSize) {
        m_cachedLines = IniFile(path).lines();
        m_cachedPath = path;
        m_cachedTime = info.lastModified();
        m_cachedSize = info.size();
    }
    return m_cachedLines;
}

std::optional<QString> IniSettingsStore::value(const QString &app, const QString &section,
                                               const QString &key) const
{
    return IniFile::find(lines(filePath(app)), section, key);
}

bool IniSettingsStore::setValue(const QString &app, const QString &section, const QString &key,
                                const QString &value)
{
    // Forces the next lines() call to reread, even when the write leaves the time and size looking
    // unchanged.
    m_cachedPath.clear();
    return IniFile(filePath(app), FileAccess::OwnerOnly).write(section, key, value);
}

std::optional<QString> IniSettingsStore::problem(const QString &app) const
{
    const QString path = filePath(app);
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt; // no settings yet: the defaults, as on a first start
    const auto unusable = [&](const QString &why) {
        return QStringLiteral("设置文件 %1 %2，本次按默认设置运行。").arg(path, why);
    };
    if (!info.isFile())
        return unusable(QStringLiteral("不是一个文件"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unusable(QStringLiteral("无法读取（%1）").arg(file.errorString()));
    // Only the first 64 KiB is inspected. A NUL byte, or non-blank text without any [section]
    // line, marks the file unusable; an empty or all-blank file passes.
    const QByteArray head = file.read(64 * 1024);
    bool section = false;
    for (const QString &line : QString::fromUtf8(head).split(u'\n'))
        section = section || (line.trimmed().startsWith(u'[') && line.trimmed().endsWith(u']'));
    if (head.contains('\0') || (!head.trimmed().isEmpty() && !section))
        return unusable(QStringLiteral("不是设置文件的格式"));
    return std::nullopt;
}

} // namespace tallow
