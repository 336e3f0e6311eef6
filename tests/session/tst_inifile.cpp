#include "session/inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;

class tst_IniFile : public QObject
{
    Q_OBJECT

    QString contents(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    void write(const QString &path, const QString &text)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    }

private Q_SLOTS:
    void missingFileReadsNothingAndWriteCreatesIt()
    {
        QTemporaryDir dir;
        IniFile ini(dir.filePath("sub/SetupInfo.ini"));
        QVERIFY(!ini.read("TimeStock", "fbatchno"));
        QVERIFY(ini.write("TimeStock", "fbatchno", "1"));
        QCOMPARE(contents(ini.path()), QStringLiteral("[TimeStock]\nfbatchno=1\n"));
        QCOMPARE(ini.read("timestock", "FBATCHNO"), std::optional<QString>("1"));
    }

    void writeKeepsEverythingElse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        write(path, "; 说明\n[Other]\nfbatchno=9\n\n[TimeStock]\nFBatchNo=0\nkeep=yes\n\n[Last]\nx=1\n");
        IniFile ini(path);
        QVERIFY(ini.write("timestock", "fbatchno", "1"));
        QVERIFY(ini.write("TimeStock", "added", "新值"));
        QVERIFY(ini.write("Last", "y", "2"));
        QCOMPARE(
            contents(path),
            QStringLiteral("; 说明\n[Other]\nfbatchno=9\n\n[TimeStock]\nfbatchno=1\nkeep=yes\nadded=新值\n\n"
                           "[Last]\nx=1\ny=2\n"));
        QCOMPARE(ini.read("Other", "fbatchno"), std::optional<QString>("9"));
    }
};

QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_inifile.moc"
