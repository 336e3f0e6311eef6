// INI files with the semantics of the Windows profile functions: section and
// key names compare without regard to case, writing a value keeps every other
// line of the file, and a missing file or section is created on write.
#pragma once

#include <QString>

#include <optional>

namespace tallow {

class IniFile
{
public:
    explicit IniFile(QString path)
        : m_path(std::move(path))
    {}

    const QString &path() const { return m_path; }
    // The value, or nothing when the file, section or key is missing.
    std::optional<QString> read(const QString &section, const QString &key) const;
    // Writes the value; false when the file cannot be written.
    bool write(const QString &section, const QString &key, const QString &value) const;

private:
    QString m_path;
};

} // namespace tallow
