// The host's per-user settings store, read by application name, section, key
// and default. The default store is an INI file per application:
// $XDG_CONFIG_HOME/<app>/<app>.ini, or the file named by TALLOW_SETTINGS. It is written for its
// owner alone (0600), as its connection string may hold a database password; a password left out
// of it is looked up in ~/.pgpass, as libpq does.
#pragma once

#include "global.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallow {

class TALLOW_CORE_EXPORT SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<QString> value(const QString &app, const QString &section,
                                         const QString &key) const = 0;
    virtual bool setValue(const QString &app, const QString &section, const QString &key,
                          const QString &value) = 0;
    // Why the stored settings cannot be used (they then read as the defaults), or nothing.
    virtual std::optional<QString> problem(const QString &app) const
    {
        Q_UNUSED(app);
        return std::nullopt;
    }

    // The stored text, or the default when the key is absent.
    QString value(const QString &app, const QString &section, const QString &key,
                  const QString &fallback) const
    {
        return value(app, section, key).value_or(fallback);
    }
};

class TALLOW_CORE_EXPORT IniSettingsStore final : public SettingsStore
{
public:
    // With an empty path the file follows the environment as described above.
    explicit IniSettingsStore(QString path = QString())
        : m_path(std::move(path))
    {}

    QString filePath(const QString &app) const;
    using SettingsStore::value;
    std::optional<QString> value(const QString &app, const QString &section,
                                 const QString &key) const override;
    bool setValue(const QString &app, const QString &section, const QString &key,
                  const QString &value) override;
    // A folder in the file's place, a file that cannot be read, or one that is no INI text.
    std::optional<QString> problem(const QString &app) const override;

private:
    // The file is read once for all its keys, and again only when it changed.
    const QStringList &lines(const QString &path) const;

    QString m_path;
    mutable QString m_cachedPath;
    mutable QDateTime m_cachedTime;
    mutable qint64 m_cachedSize = -1;
    mutable QStringList m_cachedLines;
};

} // namespace tallow
