// tallow-host: a stand-in for the host application. On the first start with
// no connection string it creates the embedded demo database in the user's
// data folder and stores its connection string in the settings store.
#include "db/demo/demogenerator.h"
#include "hostwindow.h"
#include "service/sessionsettings.h"

#include <tallowreport/version.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>

#include <cstdio>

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
    // Answered before the application starts, so that they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0) {
            std::fputs("tallow-host " TALLOWREPORT_VERSION_STRING "\n", stdout);
            return 0;
        }
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) {
            std::fputs("用法：tallow-host [Qt 的选项]\n"
                       "  打开报表菜单。首次启动且设置中没有连接字符串时，在 ~/.local/share/TallowStock/ 中\n"
                       "  新建演示数据库，并把连接写入设置文件 ~/.config/TallowStock/TallowStock.ini\n"
                       "  （环境变量 TALLOW_SETTINGS 可指定别的文件）。\n"
                       "  --version  版本\n",
                       stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TallowStock"));

    IniSettingsStore store;
    // Before the first widget: Chinese by default (Qt's own OK/Cancel, file dialogs and calendars
    // too); English when 系统设置's Language or TALLOW_LANGUAGE says en.
    const QString language = installLanguage(
        store.value(QString::fromLatin1(SessionSettings::appName), QStringLiteral("SystemSetup"),
                    QStringLiteral("Language"), QString()));
    if (language == QLatin1String("en"))
        installTranslation(QStringLiteral("tallow-host"));
    else
        installChineseTexts();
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
