// The host's per-user settings store, read by application name, section, key
// and default. The default store is an INI file per application:
// $XDG_CONFIG_HOME/<app>/<app>.ini, or the file named by TALLOW_SETTINGS.
#pragma once

#include <QString>

#include <optional>

namespace tallow {

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<QString> value(const QString &app, const QString &section,
                                         const QString &key) const = 0;
    virtual bool setValue(const QString &app, const QString &section, const QString &key,
                          const QString &value) = 0;

    // The stored text, or the default when the key is absent.
    QString value(const QString &app, const QString &section, const QString &key,
                  const QString &fallback) const
    {
        return value(app, section, key).value_or(fallback);
    }
};

class IniSettingsStore final : public SettingsStore
{
public:
    // With an empty path the file follows the environment as described above.
    explicit IniSettingsStore(QString path = QString())
        : m_path(std::move(path))
    {}

    QString filePath(const QString &app) const;
    std::optional<QString> value(const QString &app, const QString &section,
                                 const QString &key) const override;
    bool setValue(const QString &app, const QString &section, const QString &key,
                  const QString &value) override;

private:
    QString m_path;
};

} // namespace tallow
