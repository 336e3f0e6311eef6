/*
 * Checks that a finished xlsx workbook is complete by reading it back as a zip archive, without
 * unpacking it to disk. readDirectory finds the end record at the file's tail, follows it to the
 * zip64 record where the counts or offsets overflow, and lists each entry's method, sizes and
 * local header offset. readPart then streams one entry from its local header through zlib's raw
 * inflate, keeping only the byte count and the last 64 bytes. xlsxDamage runs readPart on every
 * XML and relationship part, checks how each one ends, and returns the first problem it finds,
 * named after its part.
 */
#include "view/xlsxcheck.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>

namespace tallow {

namespace {

// Zip fields are little-endian: the bytes 0x34, 0x12 give 0x1234.
quint16 u16(const uchar *p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 u32(const uchar *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// The sizes and offset are 64-bit so that the zip64 extra field can widen them.
struct Entry
{
    QByteArray name;
    quint16 method = 0;
    quint64 compressed = 0;
    quint64 size = 0;
    quint64 localHeader = 0;
};

// The entries of the central directory, or the reason it cannot be read. libxlsxwriter writes no
// archive comment, and zip64 records only for parts beyond 4 GiB, which are read too.
std::optional<QString> readDirectory(QFile &file, QList<Entry> &entries)
{
    const qint64 size = file.size();
    if (size < 22)
        return QStringLiteral("文件太短");
    if (!file.seek(size - 22))
        return file.errorString();
    const QByteArray end = file.read(22);
    const auto *e = reinterpret_cast<const uchar *>(end.constData());
    if (end.size() != 22 || u32(e) != 0x06054b50)
        return QStringLiteral("没有 zip 的目录");
    quint64 count = u16(e + 10), directorySize = u32(e + 12), directoryOffset = u32(e + 16);
    // A count of 0xffff or an offset of 0xffffffff means the real value sits in the zip64 record.
    // Its 20-byte locator lies just before the 22-byte end record, which is why it is read at size
    // - 42.
    if (count == 0xffff || directoryOffset == 0xffffffff) {
        if (size < 42 || !file.seek(size - 42))
            return QStringLiteral("没有 zip64 的目录");
        const QByteArray locator = file.read(20);
        const auto *l = reinterpret_cast<const uchar *>(locator.constData());
        if (locator.size() != 20 || u32(l) != 0x07064b50 ||
            !file.seek(qint64(u32(l + 8)) | (qint64(u32(l + 12)) << 32)))
            return QStringLiteral("没有 zip64 的目录");
        const QByteArray end64 = file.read(56);
        const auto *z = reinterpret_cast<const uchar *>(end64.constData());
        if (end64.size() != 56 || u32(z) != 0x06064b50)
            return QStringLiteral("没有 zip64 的目录");
        const auto u64 = [](const uchar *p) { return quint64(u32(p)) | (quint64(u32(p + 4)) << 32); };
        count = u64(z + 32);
        directorySize = u64(z + 40);
        directoryOffset = u64(z + 48);
    }
    // The sum is done in 64 bits, so a directory reaching past the end of the file is refused
    // before anything is read.
    if (directoryOffset + directorySize > quint64(size) || !file.seek(qint64(directoryOffset)))
        return QStringLiteral("zip 的目录不完整");
    const QByteArray directory = file.read(qint64(directorySize));
    if (quint64(directory.size()) != directorySize)
        return QStringLiteral("zip 的目录不完整");
    const auto *d = reinterpret_cast<const uchar *>(directory.constData());
    qsizetype at = 0;
    // Each central header is 46 fixed bytes followed by the name, extra field and comment. With a
    // 19-byte name and no extra field or comment, at advances by 65.
    for (quint64 i = 0; i < count; ++i) {
        if (at + 46 > directory.size() || u32(d + at) != 0x02014b50)
            return QStringLiteral("zip 的目录不完整");
        Entry entry;
        entry.method = u16(d + at + 10);
        entry.compressed = u32(d + at + 20);
        entry.size = u32(d + at + 24);
        const quint16 nameLength = u16(d + at + 28), extraLength = u16(d + at + 30),
                      commentLength = u16(d + at + 32);
        entry.localHeader = u32(d + at + 42);
        if (at + 46 + nameLength + extraLength + commentLength > directory.size())
            return QStringLiteral("zip 的目录不完整");
        entry.name = directory.mid(at + 46, nameLength);
        // The zip64 extra field holds the sizes and offset that did not fit, in this order.
        for (qsizetype x = at + 46 + nameLength; x + 4 <= at + 46 + nameLength + extraLength;) {
            const quint16 id = u16(d + x), length = u16(d + x + 2);
            if (id == 1) {
                qsizetype p = x + 4;
                // A field is replaced only where the header held 0xffffffff and 8 bytes remain in
                // the block. Fields not marked that way have no slot, so p does not move for them.
                const auto take = [&](quint64 &field) {
                    if (field == 0xffffffff && p + 8 <= x + 4 + length) {
                        field = quint64(u32(d + p)) | (quint64(u32(d + p + 4)) << 32);
                        p += 8;
                    }
                };
                take(entry.size);
                take(entry.compressed);
                take(entry.localHeader);
            }
            // Unknown extra fields are skipped by their length; the loop stops once fewer than 4
            // bytes remain.
            x += 4 + length;
        }
        entries << entry;
        at += 46 + nameLength + extraLength + commentLength;
    }
    return std::nullopt;
}

// The entry's bytes inflated, as they stream by: their count and the last few; the reason where
// they cannot be read.
std::optional<QString> readPart(QFile &file, const Entry &entry, quint64 &inflated, QByteArray &tail)
{
    if (!file.seek(qint64(entry.localHeader)))
        return file.errorString();
    const QByteArray header = file.read(30);
    const auto *h = reinterpret_cast<const uchar *>(header.constData());
    // The data starts after the local header's own name and extra lengths, which can differ from
    // the directory's.
    if (header.size() != 30 || u32(h) != 0x04034b50 ||
        !file.seek(qint64(entry.localHeader) + 30 + u16(h + 26) + u16(h + 28)))
        return QStringLiteral("部件的开头不完整");
    z_stream z = {};
    // z is initialised only for method 8 (deflate). Any other method is counted as stored bytes,
    // and ended starts true for it.
    if (entry.method == 8 && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return QStringLiteral("无法解压");
    QByteArray in(64 * 1024, Qt::Uninitialized), out(256 * 1024, Qt::Uninitialized);
    quint64 left = entry.compressed;
    inflated = 0;
    std::optional<QString> problem;
    bool ended = entry.method != 8;
    while (left > 0 && !problem) {
        const qint64 got = file.read(in.data(), qint64(std::min<quint64>(left, quint64(in.size()))));
        if (got <= 0) {
            problem = QStringLiteral("部件不完整");
            break;
        }
        left -= quint64(got);
        const auto keep = [&](const char *bytes, qsizetype n) {
            inflated += quint64(n);
            // 64 bytes is enough to hold "</worksheet>" together with any trailing whitespace.
            tail = (tail + QByteArray::fromRawData(bytes, n)).right(64);
        };
        if (entry.method != 8) {
            keep(in.constData(), got);
            continue;
        }
        z.next_in = reinterpret_cast<Bytef *>(in.data());
        z.avail_in = uInt(got);
        // Input is drained 256 KiB of output at a time. Z_BUF_ERROR only means no progress this
        // round and is not treated as damage. Bytes after the stream's end are not inflated.
        while (z.avail_in > 0 && !ended) {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            const int status = inflate(&z, Z_NO_FLUSH);
            keep(out.constData(), out.size() - qsizetype(z.avail_out));
            if (status == Z_STREAM_END)
                ended = true;
            else if (status != Z_OK && status != Z_BUF_ERROR) {
                problem = QStringLiteral("压缩数据损坏");
                break;
            }
        }
    }
    if (entry.method == 8)
        inflateEnd(&z);
    if (!problem && !ended)
        problem = QStringLiteral("压缩数据不完整");
    // A count that differs from the directory's size marks the part as short or padded.
    if (!problem && inflated != entry.size)
        problem = QStringLiteral("长度与目录不符");
    return problem;
}

} // namespace

std::optional<QString> xlsxDamage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QList<Entry> entries;
    if (auto problem = readDirectory(file, entries))
        return problem;
    bool sheet = false;
    // Only parts ending in .xml or .rels are inflated, so images and other binary parts are not
    // checked.
    for (const Entry &entry : std::as_const(entries)) {
        if (!entry.name.endsWith(".xml") && !entry.name.endsWith(".rels"))
            continue;
        quint64 inflated = 0;
        QByteArray tail;
        if (auto problem = readPart(file, entry, inflated, tail))
            return QStringLiteral("%1：%2").arg(QString::fromUtf8(entry.name), *problem);
        const bool isSheet = entry.name.startsWith("xl/worksheets/sheet");
        sheet = sheet || isSheet;
        const QByteArray end = tail.trimmed();
        // After trimming, every checked part must end with '>', and a worksheet part must end with
        // its closing tag. A sheet cut off mid-row therefore fails here.
        if (end.isEmpty() || !end.endsWith('>') || (isSheet && !end.endsWith("</worksheet>")))
            return QStringLiteral("%1 没有写完").arg(QString::fromUtf8(entry.name));
    }
    // Reached only when no part name starts with xl/worksheets/sheet, even if every other part was
    // whole.
    if (!sheet)
        return QStringLiteral("没有工作表");
    return std::nullopt;
}

} // namespace tallow
