/*
 * Installs application-wide translators and settles the interface language. The Chinese set-up
 * sets China's Chinese as the default locale and loads Qt's own qtbase catalogue. The language
 * choice lets an environment variable win over the stored setting and, for English, loads the
 * report catalogue from resources. installChineseTexts and installLanguage each work out their
 * answer on the first call and return that same answer afterwards.
 */
#include <tallowreport/clsreport.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <functional>

namespace tallow {

namespace {

// A translator for the whole application, kept as long as it runs, when load finds its file.
bool installTranslator(const std::function<bool(QTranslator &)> &load)
{
    // Owned by the application object, so it lives as long as the application does. A failed load
    // deletes it at once.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!load(*translator)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool installChineseTexts()
{
    static const bool installed = [] {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        return installTranslator([](QTranslator &t) {
            return t.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
    }();
    return installed;
}

QString chosenLanguage(const QString &setting)
{
    // A set TALLOW_LANGUAGE wins, even when empty. " EN" and "en_US" both choose "en". Anything
    // else, empty included, chooses "zh".
    const QString wanted =
        qEnvironmentVariableIsSet("TALLOW_LANGUAGE") ? qEnvironmentVariable("TALLOW_LANGUAGE") : setting;
    return wanted.trimmed().startsWith(QLatin1String("en"), Qt::CaseInsensitive) ? QStringLiteral("en")
                                                                                 : QStringLiteral("zh");
}

bool installTranslation(const QString &catalogue)
{
    return installTranslator(
        [&](QTranslator &t) { return t.load(QStringLiteral(":/tallow/i18n/%1_en.qm").arg(catalogue)); });
}

QString installLanguage(const QString &setting)
{
    // Only the first call's setting counts. Later calls return that same answer whatever they
    // pass.
    static const QString language = [&] {
        const QString chosen = chosenLanguage(setting);
        // English whose catalogue cannot be loaded falls back to Chinese.
        if (chosen == QLatin1String("en") && !installTranslation(QStringLiteral("tallowreport")))
            return QStringLiteral("zh");
        return chosen;
    }();
    return language;
}

} // namespace tallow
