/*
 * Keeps settings in a map under one lower-cased "app/section/key" path, so lookups ignore case;
 * setting a path again replaces its value, and setValue always reports success.
 */
#include "memorysettingsstore.h"

namespace tallow::test {

namespace {
QString path(const QString &app, const QString &section, const QString &key)
{
    // For example, ("TallowStock", "DBOperation", "DBConnectionString") becomes
    // "tallowstock/dboperation/dbconnectionstring".
    return (app + u'/' + section + u'/' + key).toLower();
}
} // namespace

std::optional<QString> MemorySettingsStore::value(const QString &app, const QString &section,
                                                  const QString &key) const
{
    const auto it = m_values.find(path(app, section, key));
    // A path never set yields nullopt rather than an empty text.
    if (it == m_values.end())
        return std::nullopt;
    return *it;
}

bool MemorySettingsStore::setValue(const QString &app, const QString &section, const QString &key,
                                   const QString &value)
{
    m_values.insert(path(app, section, key), value);
    return true;
}

} // namespace tallow::test
