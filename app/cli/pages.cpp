#include "pages.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tallow::cli {

const Pages *pages()
{
    static const Pages *loaded = []() -> const Pages * {
        // Beside the runner in the build tree; in the library folder once installed.
        const QString beside =
            QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
        QString why;
        for (const QString &dir : {beside, QDir(beside).filePath(QStringLiteral(TALLOW_PAGES_FROM_BIN))}) {
            static QLibrary module; // kept loaded for the life of the process
            module.setFileName(QDir(dir).filePath(QStringLiteral("tallow-report-pages")));
            if (!module.load()) {
                why += u'\n' + module.errorString();
                continue;
            }
            using Entry = const Pages *(*)();
            if (auto entry = reinterpret_cast<Entry>(module.resolve(TALLOW_PAGES_ENTRY)))
                return entry();
            why += u'\n' + module.errorString();
        }
        err() << QStringLiteral("无法载入打印模块 tallow-report-pages：") << why << '\n';
        err().flush();
        return nullptr;
    }();
    return loaded;
}

} // namespace tallow::cli
