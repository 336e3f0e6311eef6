// Bytes written once and read back from the start, once or more: held in memory up to a
// limit, then in a temporary file, so that an output that can only be written at the end
// (the text form's widths, the JSON form's counts) does not hold ten million rows.
#pragma once

#include <tallowreport/global.h>

#include <QByteArray>
#include <QTemporaryFile>

#include <memory>

namespace tallow {

class TALLOW_CORE_EXPORT Spool
{
public:
    explicit Spool(qsizetype memoryLimit = 8 << 20)
        : m_limit(memoryLimit)
    {}

    // false when the temporary file could not take the bytes. Every byte is appended before
    // the first is read back.
    bool append(QByteArrayView bytes);
    qint64 size() const { return m_size; }
    // Why the temporary file failed, naming it; empty while it has not.
    QString problem() const { return m_problem; }

    // Reads the bytes in order from a place; several readers may read at once.
    class TALLOW_CORE_EXPORT Reader
    {
    public:
        Reader(const Spool &spool, qint64 from = 0, qint64 to = -1);
        // The next line without its '\n' (valid until the next call); false at the end or when
        // the file could not be read (failed() then says so).
        bool nextLine(QByteArrayView &line);
        // The next n bytes; false when fewer are left.
        bool next(char *into, qint64 n);
        bool failed() const { return m_failed; }

    private:
        bool fill(qint64 atLeast);
        const Spool &m_spool;
        qint64 m_at, m_end;
        QByteArray m_buffer;
        qsizetype m_used = 0; // bytes of the buffer already read
        bool m_failed = false;
    };

private:
    bool spill();
    bool failed();
    qsizetype m_limit;
    mutable QString m_problem;
    qint64 m_size = 0;
    QByteArray m_memory;
    QByteArray m_pending; // bytes for the file not yet written
    std::unique_ptr<QTemporaryFile> m_file;
};

} // namespace tallow
