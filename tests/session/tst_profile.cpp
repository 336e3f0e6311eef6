#include "session/inifile.h"
#include "session/profile.h"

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
        profile.setPath(Profile::pathInFolder(dir.path()));
        QCOMPARE(profile.path(), dir.filePath("SetupInfo.ini"));
        QCOMPARE(profile.get("TimeStock", "fbatchno", "0"), QStringLiteral("0"));
        QCOMPARE(IniFile(profile.path()).read("TimeStock", "fbatchno"), std::optional<QString>("0"));
    }

    void emptyValueCountsAsMissing()
    {
        QTemporaryDir dir;
        Profile profile;
        profile.setPath(dir.filePath("SetupInfo.ini"));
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
        QCOMPARE(profile.get("timestock", "FBATCHNO", "0"), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(tst_Profile)
#include "tst_profile.moc"
