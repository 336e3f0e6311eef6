/*
 * Main window of a desktop host for the report component. The constructor builds a Reports menu
 * from the report registry and a System menu. The centre label shows either the session's details
 * or the last error. m_report is null until createComponent succeeds, and each report entry does
 * nothing while it is null. showStatus dereferences m_report, so it runs only after a successful
 * create or reload. editSettings writes the settings file, then either reloads the running
 * component or creates one.
 */
#include "hostwindow.h"

#include "reports/reportregistry.h"
#include "service/reportkey.h"
#include "service/session.h"
#include "session/connectionstring.h"

#include "settingsdialog.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

using namespace tallow;

HostWindow::HostWindow(IniSettingsStore &store, QWidget *parent)
    : QMainWindow(parent)
    , m_store(store)
    , m_info(new QLabel(this))
{
    resize(960, 600);
    QMenu *reports = menuBar()->addMenu(tr("报表(&R)"));
    reports->setObjectName(QStringLiteral("reportMenu"));
    // One entry per report of the registry that has a menu caption; a separator between groups. The
    // entry calls the component's method of the report's name, as a host would, or opens the report
    // by its name where it has no method.
    int group = -1;
    for (const ReportDescriptor &d : reportRegistry()) {
        if (d.menuCaption.isEmpty())
            continue;
        // group starts at -1, so no separator comes before the first entry; with groups 1, 1, 2,
        // one separator lands between the second and third entries.
        if (group >= 0 && d.menuGroup != group)
            reports->addSeparator();
        group = d.menuGroup;
        QAction *action = reports->addAction(
            QCoreApplication::translate("Report", d.menuCaption.toUtf8().constData()), this,
            [this, key = d.key, method = d.name] {
                if (!m_report)
                    return;
                // timeStock2 takes a condition and a type, so it goes through runTimeStock2 rather
                // than the argument-less invocation below.
                if (key == ReportKey::TimeStock2)
                    runTimeStock2(*m_report);
                else if (m_report->metaObject()->indexOfMethod(method.toLatin1() + "()") >= 0)
                    QMetaObject::invokeMethod(m_report.get(), method.toLatin1().constData());
                else
                    m_report->openReport(method);
            });
        // The action is named after the report, so it can be found by that name.
        action->setObjectName(d.name);
    }
    QMenu *system = menuBar()->addMenu(tr("系统(&S)"));
    system->addAction(tr("系统设置"), this, &HostWindow::editSettings);
    system->addSeparator();
    system->addAction(tr("退出"), this, &QWidget::close);

    m_info->setAlignment(Qt::AlignCenter);
    m_info->setWordWrap(true);
    setCentralWidget(m_info);
}

HostWindow::~HostWindow() = default;

void HostWindow::closeEvent(QCloseEvent *event)
{
    // The component is destroyed while the window and its widgets still exist, before the base
    // class handles the close.
    m_report.reset();
    QMainWindow::closeEvent(event);
}

bool HostWindow::createComponent()
{
    // The old component goes before the new one is made. If creation fails, m_report stays null
    // and the report entries do nothing.
    m_report.reset();
    QString error;
    m_report = clsReport::create(m_store, &error);
    if (!m_report) {
        // Without a component, the title falls back to the message title of default settings.
        setWindowTitle(SessionSettings().msgTitle);
        m_info->setText(error);
        QMessageBox::critical(this, windowTitle(), error);
        return false;
    }
    showStatus();
    return true;
}

void HostWindow::showStatus()
{
    const SessionSettings &s = m_report->session().settings();
    setWindowTitle(s.msgTitle);
    // The label renders rich text, so values from settings are HTML-escaped, and the connection
    // string is shown only in redacted form.
    m_info->setText(tr("<p style='font-size:15pt'>%1</p><p>从“报表”菜单打开报表。</p>"
                       "<p>数据库：%2<br>用户：%3（%4）　会计期间：%5 年 %6 期</p>")
                        .arg(s.msgTitle, ConnectionString::redacted(s.DBConnectionString).toHtmlEscaped(),
                             s.gLoginUserName.toHtmlEscaped(), s.gLoginUserId.toHtmlEscaped())
                        .arg(s.gCurrentYear)
                        .arg(s.gCurrentPeriod));
    statusBar()->showMessage(
        tr("设置文件：%1").arg(m_store.filePath(QString::fromLatin1(SessionSettings::appName))));
}

// The host hands in a condition text of its own, as a host screen would.
void HostWindow::runTimeStock2(clsReport &report)
{
    bool ok = false;
    QString condition = QInputDialog::getText(
        this, windowTitle(), tr("条件文本（以 and 开头，例如 and fItemNumber like '03%'）："),
        QLineEdit::Normal, QStringLiteral(" and fItemNumber like '03%'"), &ok);
    // type starts at zero and is passed along with the condition; a cancelled dialog runs nothing.
    qint16 type = 0;
    if (ok)
        report.timeStock2(condition, type);
}

void HostWindow::editSettings()
{
    const auto current = SessionSettings::load(m_store);
    // Without a saved settings file, the dialog starts from default settings.
    SettingsDialog dialog(current ? *current : SessionSettings(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!dialog.settings().save(m_store)) {
        QMessageBox::critical(this, windowTitle(), tr("无法写入设置文件。"));
        return;
    }
    // The component keeps running with the new settings: open report windows stay open.
    if (m_report) {
        QString error;
        if (!m_report->reloadSettings(m_store, &error)) {
            QMessageBox::critical(this, windowTitle(), error);
            return;
        }
        showStatus();
    } else if (!createComponent()) {
        return;
    }
    QMessageBox::information(this, windowTitle(), tr("设置已保存。"));
}
