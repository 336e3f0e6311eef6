// The stand-in host's main window: a 报表 menu with one entry per report of
// clsReport, and 系统设置 for the session settings.
#pragma once

#include <tallowreport/clsreport.h>

#include <QMainWindow>

class QLabel;

class HostWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HostWindow(tallow::IniSettingsStore &store, QWidget *parent = nullptr);
    ~HostWindow() override;

    // (Re)creates the component, as the host does after its settings changed.
    bool createComponent();
    tallow::clsReport *component() const { return m_report.get(); }

protected:
    // The host goes, and the component with it: its report windows close as the user would close them.
    void closeEvent(QCloseEvent *event) override;

private:
    void editSettings();
    void runTimeStock2(tallow::clsReport &report);
    void showStatus();

    tallow::IniSettingsStore &m_store;
    std::unique_ptr<tallow::clsReport> m_report;
    QLabel *m_info;
};
