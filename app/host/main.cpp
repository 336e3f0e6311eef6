// tallow-host: a stand-in for the host application. On the first start with
// no connection string it creates the embedded demo database in the user's
// data folder and stores its connection string in the settings store.
#include "db/demo/demogenerator.h"
#include "service/sessionsettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>

using namespace tallow;

namespace {

// Makes sure the settings name a database; creates the demo one when none is set.
bool ensureDatabase(IniSettingsStore &store, QString *message)
{
    QString error;
    auto settings = SessionSettings::load(store, &error);
    if (!settings) {
        *message = error;
        return false;
    }
    if (!settings->DBConnectionString.isEmpty())
        return true;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("demo.db"));
    if (!QFileInfo::exists(path)) {
        auto created = createDemoDatabase(path, DemoOptions());
        if (!created) {
            *message = created.error().description();
            return false;
        }
    }
    settings->DBConnectionString = QStringLiteral("Driver=SQLite;Database=") + path;
    const QDate today = QDate::currentDate();
    settings->gCurrentYear = qint16(today.year());
    settings->gCurrentPeriod = qint16(today.month());
    settings->gAppPath = folder;
    settings->gLoginUserId = QStringLiteral("1");
    settings->gLoginUserName = QStringLiteral("系统管理员");
    settings->intZeroNumber = 2;
    settings->intPriceNumber = 2;
    if (!settings->save(store)) {
        *message = QStringLiteral("无法写入设置文件 %1").arg(store.filePath(QString::fromLatin1(SessionSettings::appName)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TallowStock"));
    QApplication::setApplicationName(QStringLiteral("TallowStock"));

    IniSettingsStore store;
    QString message;
    const bool ready = ensureDatabase(store, &message);
    QString error;
    const auto settings = SessionSettings::load(store, &error);
    const QString title = settings ? settings->msgTitle : SessionSettings().msgTitle;

    QMainWindow window;
    window.setWindowTitle(title);
    window.resize(900, 600);
    window.menuBar()->addMenu(QStringLiteral("报表(&R)"));
    auto *label = new QLabel(&window);
    label->setAlignment(Qt::AlignCenter);
    label->setText(ready ? QStringLiteral("数据库：%1").arg(settings->DBConnectionString) : message);
    window.setCentralWidget(label);
    window.statusBar()->showMessage(store.filePath(QString::fromLatin1(SessionSettings::appName)));
    window.show();
    if (!ready)
        QMessageBox::critical(&window, title, message);
    return app.exec();
}
