/*
 * Checks how Profile's get falls back to a default when a key is missing or empty, and writes that
 * default into the file, where IniFile reads it back. The path comes from setPath, either as a
 * file name or built by pathInFolder from a folder.
 */
#include "session/inifile.h"
#include "session/profile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;

class tst_Profile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingValueWritesTheDefault()
    {
        QTemporaryDir dir;
        Profile profile;
        // pathInFolder puts SetupInfo.ini in the given folder.
        profile.setPath(Profile::pathInFolder(dir.path()));
        QCOMPARE(profile.path(), dir.filePath("SetupInfo.ini"));
        QCOMPARE(profile.get("TimeStock", "fbatchno", "0"), QStringLiteral("0"));
        // The default returned by get was also written, so the file now holds 0.
        QCOMPARE(IniFile(profile.path()).read("TimeStock", "fbatchno"), std::optional<QString>("0"));
    }

    // Without a host folder nothing is written, least of all into the folder the process runs in.
    void noFolderNoFile()
    {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        // Any write made against an empty path would land in this temporary folder, where the
        // final check would see it.
        QDir::setCurrent(dir.path());
        Profile profile;
        // An empty folder yields an empty path, yet get still answers with the default.
        profile.setPath(Profile::pathInFolder(QString()));
        QCOMPARE(profile.get("TimeStock", "fbatchno", "0"), QStringLiteral("0"));
        profile.set("TimeStock", "fbatchno", "1");
        QDir::setCurrent(before);
        QCOMPARE(profile.path(), QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void emptyValueCountsAsMissing()
    {
        QTemporaryDir dir;
        Profile profile;
        profile.setPath(dir.filePath("SetupInfo.ini"));
        // The stored empty value is overwritten by the default on get.
        IniFile(profile.path()).write("TimeStock", "fbatchno", "");
        QCOMPARE(profile.get("TimeStock", "fbatchno", "0"), QStringLiteral("0"));
        QCOMPARE(IniFile(profile.path()).read("TimeStock", "fbatchno"), std::optional<QString>("0"));
    }

    void setThenGet()
    {
        QTemporaryDir dir;
        Profile profile;
        profile.setPath(dir.filePath("SetupInfo.ini"));
        profile.set("TimeStock", "fbatchno", "1");
        // Section and key match regardless of case.
        QCOMPARE(profile.get("timestock", "FBATCHNO", "0"), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(tst_Profile)
#include "tst_profile.moc"
