/*
 * Keeps appended bytes in memory up to the limit, then moves them all to a temporary file and
 * writes later appends in blocks of 64 KiB. Each reader copies its range into its own buffer,
 * either from memory or from the file followed by the pending bytes not yet written.
 */
#include "session/spool.h"

#include <QDir>

#include <algorithm>
#include <cstring>

namespace tallow {

namespace {
constexpr qsizetype chunk = 1 << 16;
}

bool Spool::append(QByteArrayView bytes)
{
    // The size includes pending bytes, so readers see the whole stream even while the file lags
    // behind.
    m_size += bytes.size();
    if (!m_file) {
        m_memory.append(bytes);
        // Spilling happens only once the memory goes past the limit: with 8 MiB, reaching 8 MiB
        // plus one byte moves everything.
        return m_memory.size() <= m_limit || spill();
    }
    m_pending.append(bytes);
    // Remainders smaller than 64 KiB stay pending, and readers take them straight from memory.
    if (m_pending.size() < chunk)
        return true;
    const bool ok = m_file->write(m_pending) == m_pending.size();
    m_pending.clear();
    return ok || failed();
}

bool Spool::failed()
{
    const QString name = m_file->fileName().isEmpty() ? m_file->fileTemplate() : m_file->fileName();
    m_problem = QStringLiteral("无法写入临时文件 %1：%2").arg(name, m_file->errorString());
    return false;
}

bool Spool::spill()
{
    m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tallow-spool-XXXXXX"));
    if (!m_file->open() || m_file->write(m_memory) != m_memory.size())
        return failed();
    m_memory = QByteArray();
    return true;
}

// A negative end means the end of the spool; a larger one is clamped to the size at construction.
Spool::Reader::Reader(const Spool &spool, qint64 from, qint64 to)
    : m_spool(spool)
    , m_at(from)
    , m_end(to < 0 ? spool.m_size : std::min(to, spool.m_size))
{}

// Makes at least atLeast unread bytes stand in the buffer, where the spool has them.
bool Spool::Reader::fill(qint64 atLeast)
{
    if (m_buffer.size() - m_used >= atLeast)
        return true;
    // Consumed bytes are dropped first, which is why a line view lasts only until the next call.
    m_buffer.remove(0, m_used);
    m_used = 0;
    // At least a 64 KiB block less what is buffered, never past m_end: with 100 bytes buffered and
    // atLeast 10, want is 65436.
    const qint64 want = std::min(std::max<qint64>(atLeast, chunk) - m_buffer.size(), m_end - m_at);
    if (want <= 0)
        return m_buffer.size() >= atLeast;
    const qsizetype had = m_buffer.size();
    if (!m_spool.m_file) {
        m_buffer.append(m_spool.m_memory.constData() + m_at, want);
    } else {
        // The file holds what was spilled; the last bytes may still wait in memory.
        QTemporaryFile &file = *m_spool.m_file;
        if (!file.flush()) {
            m_failed = true;
            m_spool.m_problem =
                QStringLiteral("无法写入临时文件 %1：%2").arg(file.fileName(), file.errorString());
            return false;
        }
        const qint64 inFile = file.size();
        qint64 got = 0;
        if (m_at < inFile) {
            const qint64 n = std::min(want, inFile - m_at);
            m_buffer.resize(had + n);
            if (!file.seek(m_at) || file.read(m_buffer.data() + had, n) != n) {
                m_failed = true;
                m_spool.m_problem =
                    QStringLiteral("无法读回临时文件 %1：%2").arg(file.fileName(), file.errorString());
                return false;
            }
            got = n;
        }
        // Bytes past the file's end are the pending ones, which begin at file offset inFile.
        if (got < want)
            m_buffer.append(m_spool.m_pending.constData() + (m_at + got - inFile), want - got);
    }
    m_at += want;
    return m_buffer.size() >= atLeast;
}

bool Spool::Reader::nextLine(QByteArrayView &line)
{
    // The search resumes past the bytes already scanned, so a refill never rescans them for a
    // newline.
    qsizetype searched = m_used;
    for (;;) {
        const char *begin = m_buffer.constData() + m_used;
        const char *from = m_buffer.constData() + searched, *end = m_buffer.constData() + m_buffer.size();
        if (const char *nl = static_cast<const char *>(std::memchr(from, '\n', size_t(end - from)))) {
            line = QByteArrayView(begin, nl - begin);
            m_used = nl + 1 - m_buffer.constData();
            return true;
        }
        const qsizetype unread = m_buffer.size() - m_used;
        // Asking for one byte more than is unread forces at least one new byte into the buffer, or
        // shows that none are left.
        if (m_at >= m_end || !fill(unread + 1)) {
            if (m_failed || unread == 0)
                return false;
            line = QByteArrayView(m_buffer.constData() + m_used, unread); // a last line without its break
            m_used = m_buffer.size();
            return true;
        }
        searched = m_used + unread;
    }
}

bool Spool::Reader::next(char *into, qint64 n)
{
    if (!fill(n))
        return false;
    std::memcpy(into, m_buffer.constData() + m_used, size_t(n));
    m_used += n;
    return true;
}

} // namespace tallow
