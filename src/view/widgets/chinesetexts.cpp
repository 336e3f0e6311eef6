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
