// The component's own INI file, SetupInfo.ini in the host folder, read and
// written like the Windows profile functions: reading a missing or empty value
// writes the default into the file and returns it.
#pragma once

#include <tallowreport/global.h>

#include <QString>

namespace tallow {

class TALLOW_CORE_EXPORT Profile
{
public:
    // The path starts empty; the stock dialog sets it when it loads.
    void setPath(const QString &path) { m_path = path; }
    // AppProfileName
    const QString &path() const { return m_path; }
    // For the host folder: QDir(appPath).filePath("SetupInfo.ini"); empty without a folder.
    static QString pathInFolder(const QString &appPath);

    // GetIniS
    QString get(const QString &section, const QString &key, const QString &fallback) const;
    // SetIniS; the result is not reported, as the profile functions' was not.
    void set(const QString &section, const QString &key, const QString &value) const;

private:
    QString m_path;
};

} // namespace tallow
