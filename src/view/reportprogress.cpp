#include "reportprogress.h"

#include <QApplication>
#include <QProgressDialog>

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
        m_dialog->setMinimumWidth(320);
        QApplication::setOverrideCursor(Qt::ArrowCursor); // over the hourglass: 取消 may be clicked
        m_dialog->show();
    }
    m_dialog->setLabelText(rows > 0 ? QStringLiteral("正在查询……已读取 %L1 行").arg(rows)
                                    : QStringLiteral("正在查询……"));
    QApplication::processEvents();
    if (!m_dialog->wasCanceled())
        return true;
    m_dialog->setLabelText(QStringLiteral("正在取消……"));
    return false;
}

} // namespace tallow
