// A settings store held in memory, for tests of session loading.
#pragma once

#include <tallowreport/settingsstore.h>

#include <QMap>

namespace tallow::test {

class MemorySettingsStore final : public SettingsStore
{
public:
    std::optional<QString> value(const QString &app, const QString &section,
                                 const QString &key) const override;
    bool setValue(const QString &app, const QString &section, const QString &key,
                  const QString &value) override;

private:
    QMap<QString, QString> m_values; // "app/section/key", lower case
};

} // namespace tallow::test
