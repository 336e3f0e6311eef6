#include <tallowreport/clsreport.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tallow {

bool installChineseTexts()
{
    static const bool installed = [] {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        auto *translator = new QTranslator(QCoreApplication::instance()); // lives as long as the application
        if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                              QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        return true;
    }();
    return installed;
}

} // namespace tallow

namespace tallow {

QString chosenLanguage(const QString &setting)
{
    const QString wanted =
        qEnvironmentVariableIsSet("TALLOW_LANGUAGE") ? qEnvironmentVariable("TALLOW_LANGUAGE") : setting;
    return wanted.trimmed().startsWith(QLatin1String("en"), Qt::CaseInsensitive) ? QStringLiteral("en")
                                                                                   : QStringLiteral("zh");
}

bool installTranslation(const QString &catalogue)
{
    auto *translator = new QTranslator(QCoreApplication::instance()); // lives as long as the application
    if (!translator->load(QStringLiteral(":/tallow/i18n/%1_en.qm").arg(catalogue))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QString installLanguage(const QString &setting)
{
    static const QString language = [&] {
        const QString chosen = chosenLanguage(setting);
        if (chosen == QLatin1String("en") && !installTranslation(QStringLiteral("tallowreport")))
            return QStringLiteral("zh");
        return chosen;
    }();
    return language;
}

} // namespace tallow
