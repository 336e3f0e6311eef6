// While a report's query runs on the connection: after half a second a
// progress window (正在查询……已读取 N 行, with 取消) that keeps the windows
// painted, application-modal so that nothing else is touched meanwhile.
// 取消 stops the statement; the caller then keeps what it showed before.
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"

#include <QElapsedTimer>
#include <QPointer>

#include <memory>

class QProgressDialog;
class QWidget;

namespace tallow {

class TALLOW_WIDGETS_EXPORT ReportProgress
{
public:
    ReportProgress(Connection &connection, QWidget *parent);
    ~ReportProgress();
    ReportProgress(const ReportProgress &) = delete;
    ReportProgress &operator=(const ReportProgress &) = delete;

    // Whether the user stopped the query.
    bool cancelled() const { return m_connection.progress().cancelled(); }
    // The progress window, once it shows.
    QProgressDialog *dialog() const { return m_dialog.get(); }

    static constexpr int showAfterMs = 500;

private:
    bool onProgress(qint64 rows);
    void placeOverParent();

    Connection &m_connection;
    QPointer<QWidget> m_parent;
    QElapsedTimer m_started;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace tallow
