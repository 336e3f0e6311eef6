// INI files with the semantics of the Windows profile functions: section and
// key names compare without regard to case, writing a value keeps every other
// line of the file, and a missing file or section is created on write.
#pragma once

#include <tallowreport/global.h>

#include "session/filewrite.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tallow {

class TALLOW_CORE_EXPORT IniFile
{
public:
    // Who may read the file once written: as before (SetupInfo.ini), or its owner alone (the
    // settings file, which may hold a database password).
    explicit IniFile(QString path, FileAccess access = FileAccess::AsBefore)
        : m_path(std::move(path))
        , m_access(access)
    {}

    const QString &path() const { return m_path; }
    // The value, or nothing when the file, section or key is missing.
    std::optional<QString> read(const QString &section, const QString &key) const;
    // The same over lines already read, so that many keys cost one reading of the file.
    static std::optional<QString> find(const QStringList &lines, const QString &section, const QString &key);
    // The file's lines (none when it cannot be read).
    QStringList lines() const;
    // Writes the value; false when the file cannot be written.
    bool write(const QString &section, const QString &key, const QString &value) const;

private:
    QString m_path;
    FileAccess m_access;
};

} // namespace tallow
