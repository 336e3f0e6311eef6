// What a long query tells the one who waits for it: the rows read so far,
// now and then (every 50 ms at most) while the statement runs and its rows
// are read; and the answer back, whether to go on. A handler that answers
// false stops the statement: it fails, and cancelled() says why.
#pragma once

#include <tallowreport/global.h>

#include <QElapsedTimer>
#include <QString>

#include <functional>

namespace tallow {

class TALLOW_CORE_EXPORT QueryProgress
{
public:
    using Handler = std::function<bool(qint64 rowsRead)>;

    // A new handler starts a new count; an empty one stops the reports.
    void setHandler(Handler handler);
    bool active() const { return bool(m_handler); }

    void rowRead()
    {
        if (m_handler && (++m_rows & 255) == 0)
            (void)tick();
    }
    // Calls the handler when its time has come; false once it asked to stop.
    bool tick();
    bool cancelled() const { return m_cancelled; }
    qint64 rows() const { return m_rows; }

    // The error a stopped statement gives.
    static QString cancelledText();

private:
    Handler m_handler;
    QElapsedTimer m_since;
    qint64 m_rows = 0;
    bool m_cancelled = false;
};

} // namespace tallow
