#include "session/inifile.h"

#include "session/filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace tallow {

namespace {

// Files written by the Windows host are GBK with CRLF line ends; ours are UTF-8.
// A rewrite keeps every byte of the lines it does not change, so the file is
// held as its raw lines, and only decoded to find sections and keys.
constexpr auto gbkName = "GB18030"; // a superset of GBK: GBK text decodes and encodes to the same bytes

struct RawIni
{
    QByteArray bom;          // a UTF-8 byte-order mark, kept as it came
    QList<QByteArray> lines; // each without its '\n'; a CRLF line keeps its '\r'
    bool lastLineEnded = true;
    bool gbk = false;

    // What ends a line before its '\n': a CR in a file with CRLF line ends, else nothing.
    QByteArray cr() const
    {
        for (const QByteArray &line : lines)
            if (line.endsWith('\r'))
                return "\r";
        return QByteArray();
    }
    // A line goes after the last one: that one gets the file's line end first.
    void append(const QByteArray &line, const QByteArray &cr) { insert(lines.size(), line, cr); }
    void insert(qsizetype at, const QByteArray &line, const QByteArray &cr)
    {
        if (at == lines.size() && !lastLineEnded) {
            if (!lines.isEmpty() && !lines.last().endsWith('\r'))
                lines.last() += cr;
            lastLineEnded = true;
        }
        lines.insert(at, line + cr);
    }
    QString decode(const QByteArray &line) const
    {
        const QByteArray bytes = line.endsWith('\r') ? line.chopped(1) : line;
        if (!gbk)
            return QString::fromUtf8(bytes);
        QStringDecoder decoder(gbkName);
        return decoder.isValid() ? QString(decoder(bytes)) : QString::fromLatin1(bytes);
    }
    QStringList decodedLines() const
    {
        QStringList out;
        out.reserve(lines.size());
        for (const QByteArray &line : lines)
            out << decode(line);
        return out;
    }
    QByteArray encode(const QString &text) const
    {
        if (!gbk)
            return text.toUtf8();
        QStringEncoder encoder(gbkName);
        return encoder.isValid() ? QByteArray(encoder(text)) : text.toUtf8();
    }
    QByteArray bytes() const
    {
        QByteArray out = bom;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            out += lines[i];
            if (i + 1 < lines.size() || lastLineEnded)
                out += '\n';
        }
        return out;
    }
};

// Text a person wrote in an INI file: ASCII, Chinese, CJK and fullwidth punctuation, Latin letters.
bool plausibleText(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || c.script() == QChar::Script_Han || (u >= 0x3000 && u <= 0x303F) ||
            (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x2000 && u <= 0x206F) || (u >= 0xC0 && u <= 0x17F))
            continue;
        return false;
    }
    return true;
}

// Whether the bytes are GBK rather than UTF-8. Bytes that are not UTF-8 are GBK; bytes that are
// both (a GBK 值 is D6 B5, a Hebrew point in UTF-8) are taken as what reads as text a person wrote.
bool isGbk(const QByteArray &bytes)
{
    const QString asUtf8 = QString::fromUtf8(bytes);
    if (asUtf8.toUtf8() != bytes) // not UTF-8 (a sequence cut at the very end included)
        return true;
    if (plausibleText(asUtf8))
        return false;
    QStringDecoder gbk(gbkName);
    if (!gbk.isValid())
        return false;
    const QString asGbk = gbk(bytes);
    return !gbk.hasError() && plausibleText(asGbk);
}

RawIni readRaw(const QString &path)
{
    RawIni ini;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ini;
    QByteArray all = file.readAll();
    if (all.startsWith("\xEF\xBB\xBF")) {
        ini.bom = all.left(3);
        all.remove(0, 3);
    }
    ini.gbk = isGbk(all);
    if (all.isEmpty())
        return ini;
    ini.lastLineEnded = all.endsWith('\n');
    if (ini.lastLineEnded)
        all.chop(1);
    ini.lines = all.split('\n');
    return ini;
}

QStringList readLines(const QString &path)
{
    return readRaw(path).decodedLines();
}

// The section name of a "[name]" line, or nothing.
std::optional<QString> sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']'))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

bool keyMatches(const QString &line, const QString &key, QString *value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

} // namespace

std::optional<QString> IniFile::read(const QString &section, const QString &key) const
{
    return find(readLines(m_path), section, key);
}

QStringList IniFile::lines() const
{
    return readLines(m_path);
}

std::optional<QString> IniFile::find(const QStringList &lines, const QString &section, const QString &key)
{
    bool inSection = false;
    for (const QString &line : lines) {
        if (auto s = sectionOf(line)) {
            inSection = s->compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && keyMatches(line, key, &value))
            return value;
    }
    return std::nullopt;
}

bool IniFile::write(const QString &section, const QString &key, const QString &value) const
{
    RawIni ini = readRaw(m_path);
    const QByteArray cr = ini.cr();
    const QByteArray entry = ini.encode(key + u'=' + value);
    const QStringList text = ini.decodedLines();

    qsizetype sectionStart = -1;
    qsizetype sectionEnd = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (auto s = sectionOf(text[i])) {
            if (sectionStart >= 0) {
                sectionEnd = i;
                break;
            }
            if (s->compare(section, Qt::CaseInsensitive) == 0)
                sectionStart = i;
        }
    }
    if (sectionStart < 0) {
        ini.append(ini.encode(u'[' + section + u']'), cr);
        ini.append(entry, cr);
    } else {
        qsizetype replaced = -1;
        for (qsizetype i = sectionStart + 1; i < sectionEnd && replaced < 0; ++i)
            if (keyMatches(text[i], key, nullptr))
                replaced = i;
        if (replaced >= 0) {
            // The changed line keeps its own line end.
            ini.lines[replaced] =
                entry + (ini.lines[replaced].endsWith('\r') ? QByteArray("\r") : QByteArray());
        } else {
            // After the section's last non-blank line.
            qsizetype at = sectionEnd;
            while (at > sectionStart + 1 && text[at - 1].trimmed().isEmpty())
                --at;
            ini.insert(at, entry, cr);
        }
    }
    // The file must read in the same encoding afterwards, or its other lines would read differently:
    // only a file of stray bytes that both encodings take could change that, and is left as it was.
    const QByteArray bytes = ini.bytes();
    if (isGbk(bytes.mid(ini.bom.size())) != ini.gbk)
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return bool(writeWholeFile(m_path, bytes, m_access));
}

} // namespace tallow
