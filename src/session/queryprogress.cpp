/*
 * Calls the handler at most once every 50 ms and latches its answer: once it says stop, each tick
 * returns false until setHandler resets the count and the flag.
 */
#include "session/queryprogress.h"

namespace tallow {

void QueryProgress::setHandler(Handler handler)
{
    m_handler = std::move(handler);
    m_rows = 0;
    m_cancelled = false;
    m_since.start();
}

bool QueryProgress::tick()
{
    if (!m_handler || m_cancelled)
        return !m_cancelled;
    if (m_since.elapsed() < 50)
        return true;
    m_since.restart();
    m_cancelled = !m_handler(m_rows);
    return !m_cancelled;
}

QString QueryProgress::cancelledText()
{
    return QStringLiteral("查询已取消。");
}

} // namespace tallow
