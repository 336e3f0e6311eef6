#include "session/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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

    // A write that cannot be done says so and leaves what was there.
    void failedWriteKeepsWhatWasThere()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("SetupInfo.ini")); // a folder where the file should be
        IniFile folder(dir.filePath("SetupInfo.ini"));
        QVERIFY(!folder.write("TimeStock", "fbatchno", "1"));
        QVERIFY(QFileInfo(folder.path()).isDir());
        IniFile inside(dir.filePath("SetupInfo.ini/a.ini"));
        QVERIFY(inside.write("S", "k", "v"));                         // a file inside that folder is fine
        IniFile underFile(dir.filePath("SetupInfo.ini/a.ini/b.ini")); // a file in place of the folder
        QVERIFY(!underFile.write("S", "k", "v"));
        QCOMPARE(contents(inside.path()), QStringLiteral("[S]\nk=v\n"));
    }

    // On a full disk the write fails, says so, and the old file stays whole (root only: a small tmpfs).
    // A short value stays in the write buffer until the file is committed: both sizes are tried.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("small, buffered") << QStringLiteral("1");
        QTest::newRow("large, written through") << QString(20000, u'字');
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString disk = dir.filePath("disk");
        QVERIFY(QDir().mkpath(disk));
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) != 0)
            QSKIP("Cannot mount a small tmpfs here (root is needed): the full disk is not tried.");
        const QString path = disk + "/SetupInfo.ini";
        write(path, "[TimeStock]\nfbatchno=0\n");
        QFile filler(disk + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
        }
        filler.close();
        IniFile ini(path);
        const bool written = ini.write("TimeStock", "note", value);
        const QString after = contents(path);
        QProcess::execute("umount", {disk});
        QVERIFY(!written);
        QCOMPARE(after, QStringLiteral("[TimeStock]\nfbatchno=0\n"));
    }

    // A file the Windows host wrote (GBK, CRLF, no line end after the last line) keeps every
    // byte of the lines that are not changed; changed and added lines take its encoding and line ends.
    void rewriteKeepsForeignBytes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray name = "\xcb\xfe\xc2\xe5\xc3\xb3\xd2\xd7"; // 塔洛贸易 in GBK
        QTest::newRow("GBK, CRLF, key replaced")
            << "[Company]\r\nname=" + name + "\r\n[TimeStock]\r\nfbatchno=0\r\n"
            << "[Company]\r\nname=" + name + "\r\n[TimeStock]\r\nfbatchno=" + name + "\r\n";
        QTest::newRow("GBK, CRLF, last line unended, key added")
            << "[TimeStock]\r\nname=" + name + "\r\nkeep=1"
            << "[TimeStock]\r\nname=" + name + "\r\nkeep=1\r\nfbatchno=" + name + "\r\n";
        QTest::newRow("GBK, section added")
            << "[Company]\r\nname=" + name + "\r\n"
            << "[Company]\r\nname=" + name + "\r\n[TimeStock]\r\nfbatchno=" + name + "\r\n";
        QTest::newRow("UTF-8 with a mark, LF") << QByteArray("\xef\xbb\xbf[TimeStock]\nfbatchno=0\n")
                                               << QByteArray("\xef\xbb\xbf[TimeStock]\nfbatchno=塔洛贸易\n");
        QTest::newRow("stray CR kept on its own line")
            << QByteArray("[A]\nx=1\r\n[TimeStock]\nfbatchno=0\n")
            << QByteArray("[A]\nx=1\r\n[TimeStock]\nfbatchno=塔洛贸易\n");
    }
    void rewriteKeepsForeignBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("SetupInfo.ini");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        IniFile ini(path);
        QVERIFY(ini.write("TimeStock", "fbatchno", QStringLiteral("塔洛贸易")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), after);
        QCOMPARE(ini.read("TimeStock", "fbatchno"), std::optional<QString>(QStringLiteral("塔洛贸易")));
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
