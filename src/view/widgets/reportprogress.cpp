#include "view/widgets/reportprogress.h"

#include <QApplication>
#include <QProgressDialog>
#include <QScreen>

#include <algorithm>

namespace tallow {

ReportProgress::ReportProgress(Connection &connection, QWidget *parent)
    : m_connection(connection)
    , m_parent(parent)
{
    m_started.start();
    m_connection.progress().setHandler([this](qint64 rows) { return onProgress(rows); });
}

ReportProgress::~ReportProgress()
{
    m_connection.progress().setHandler({});
    if (m_dialog)
        QApplication::restoreOverrideCursor();
}

bool ReportProgress::onProgress(qint64 rows)
{
    // Until the window shows, nothing is processed: no click lands in the
    // middle of the query before the window can block it.
    if (!m_dialog && m_started.elapsed() < showAfterMs)
        return true;
    if (!m_dialog) {
        m_dialog =
            std::make_unique<QProgressDialog>(QString(), QStringLiteral("取消"), 0, 0, m_parent.data());
        m_dialog->setObjectName(QStringLiteral("ReportProgress"));
        m_dialog->setWindowTitle(QStringLiteral("正在查询"));
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(0);
        QApplication::setOverrideCursor(Qt::ArrowCursor); // over the hourglass: 取消 may be clicked
        // As wide as a long count needs from the start: it neither grows nor moves as rows come.
        const QString longest = QStringLiteral("正在查询……已读取 %L1 行").arg(999999999);
        m_dialog->setMinimumWidth(std::max(320, m_dialog->fontMetrics().horizontalAdvance(longest) + 80));
        m_dialog->resize(m_dialog->minimumWidth(), m_dialog->sizeHint().height());
    }
    // The rows read so far; while the server or the engine works before the first row, the time.
    m_dialog->setLabelText(rows > 0 ? QStringLiteral("正在查询……已读取 %L1 行").arg(rows)
                                    : QStringLiteral("正在查询……已用 %1 秒").arg(m_started.elapsed() / 1000));
    const bool showing = !m_dialog->isVisible();
    if (showing)
        m_dialog->show();
    QApplication::processEvents();
    if (showing) {
        placeOverParent(); // laid out and framed now: its own size is known
        QApplication::processEvents();
    }
    if (!m_dialog->wasCanceled())
        return true;
    m_dialog->setLabelText(QStringLiteral("正在取消……"));
    return false;
}

void ReportProgress::placeOverParent()
{
    // Centred on the window that asked, wholly on its screen: title bar included.
    QWidget *over = m_parent ? m_parent->window() : nullptr;
    QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = m_dialog->frameGeometry().size();
    QPoint centre = over && over->isVisible() ? over->frameGeometry().center() : area.center();
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(centre);
    frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - size.width())));
    frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    m_dialog->move(frame.topLeft());
}

} // namespace tallow
