// tallow-host: a stand-in for the host application. On the first start with
// no connection string it creates the embedded demo database in the user's
// data folder and stores its connection string in the settings store.
#include "db/demo/demogenerator.h"
#include "hostwindow.h"
#include "view/chinesetexts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>

using namespace tallow;

namespace {

// Makes sure the settings name a database; creates the demo one when none is set.
bool ensureDatabase(IniSettingsStore &store, QString *message)
{
    auto settings = SessionSettings::load(store);
    if (!settings) {
        *message = settings.error();
        return false;
    }
    if (!settings->DBConnectionString.isEmpty())
        return true;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("demo.db"));
    if (!QFileInfo::exists(path)) {
        QProgressDialog progress(QStringLiteral("正在创建演示数据库……"), QString(), 0, 0);
        progress.setWindowTitle(settings->msgTitle);
        progress.setMinimumDuration(0);
        progress.show();
        QApplication::processEvents();
        auto created = createDemoDatabase(path, DemoOptions(), [&](const QString &line) {
            progress.setLabelText(line);
            QApplication::processEvents();
        });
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
        *message = QStringLiteral("无法写入设置文件 %1")
                       .arg(store.filePath(QString::fromLatin1(SessionSettings::appName)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TallowStock"));
    installChineseTexts(); // before the first widget: OK/Cancel, file dialogs and calendars in Chinese

    IniSettingsStore store;
    if (auto problem = store.problem(QString::fromLatin1(SessionSettings::appName)))
        QMessageBox::warning(nullptr, SessionSettings().msgTitle, *problem);
    QString message;
    if (!ensureDatabase(store, &message))
        QMessageBox::critical(nullptr, SessionSettings().msgTitle, message);
    HostWindow window(store);
    window.show();
    window.createComponent();
    return app.exec();
}
