/*
 * Tests SessionSettings loading from a settings store, and the INI-backed store behind it. An
 * in-memory store checks the defaults, the reading of stored values, and the refusal of bad
 * numbers, whose error must name both the key and the quoted value. The INI store is checked for a
 * save-then-load round trip, owner-only file permissions, naming an unusable file, reading again
 * after another writer changes the file, and taking its path from environment variables.
 */
#include "memorysettingsstore.h"
#include "service/sessionsettings.h"
#include "session/inifile.h"
#include "verifyok.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_SessionSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With nothing stored, load still succeeds. Each field takes its default: the title text, an
    // empty connection string, the user id as the text "0", intPriceNumber 6, and 0 for the other
    // numbers.
    void defaultsWhenNothingIsStored()
    {
        MemorySettingsStore store;
        const auto s = SessionSettings::load(store);
        TALLOW_VERIFY_OK(s);
        QCOMPARE(s->msgTitle, QStringLiteral("塔洛进销存"));
        QCOMPARE(s->DBConnectionString, QString());
        QCOMPARE(s->gLoginUserId, QStringLiteral("0"));
        QCOMPARE(s->intPriceNumber, qint16(6));
        QCOMPARE(s->intZeroNumber, qint16(0));
        QCOMPARE(s->gCurrentYear, qint16(0));
    }

    void storedValuesAreRead()
    {
        MemorySettingsStore store;
        store.setValue("TallowStock", "SystemSetup", "msgTitle", "测试账套");
        store.setValue("TallowStock", "DBOperation", "DBConnectionString", "Driver=SQLite;Database=x.db");
        store.setValue("TallowStock", "SystemLogin", "gLoginUserId", "7");
        // The section and key are written in a different case and the value is padded with blanks,
        // yet gCurrentYear still reads 2026. So lookup ignores case and the number is trimmed
        // before it is parsed.
        store.setValue("TallowStock", "systemsetup", "GCURRENTYEAR", " 2026 ");
        // A fractional value is accepted for a qint16 field and rounded. As the comment below
        // notes, ties go to the even integer: 2.5 gives 2, and 3.5 would give 4.
        store.setValue("TallowStock", "SystemSetup", "intZeroNumber", "2.5");
        const auto s = SessionSettings::load(store);
        TALLOW_VERIFY_OK(s);
        QCOMPARE(s->msgTitle, QStringLiteral("测试账套"));
        QCOMPARE(s->DBConnectionString, QStringLiteral("Driver=SQLite;Database=x.db"));
        QCOMPARE(s->gLoginUserId, QStringLiteral("7"));
        QCOMPARE(s->gCurrentYear, qint16(2026));
        QCOMPARE(s->intZeroNumber, qint16(2)); // half to even
    }

    void badNumberFailsNamingKeyAndValue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row must be refused rather than fall back to its default: text that is not digits,
        // a value above qint16's maximum of 32767, an empty string, and exponent notation. The
        // empty row shows that a stored empty value counts as an error, not as nothing stored.
        QTest::newRow("not a number") << "gCurrentYear"
                                      << "二〇二六";
        QTest::newRow("too large") << "intPriceNumber"
                                   << "40000";
        QTest::newRow("empty") << "gCurrentPeriod"
                               << "";
        QTest::newRow("exponent") << "intZeroNumber"
                                  << "1e2";
    }
    void badNumberFailsNamingKeyAndValue()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        MemorySettingsStore store;
        store.setValue("TallowStock", "SystemSetup", key, value);
        const auto s = SessionSettings::load(store);
        QVERIFY(!s);
        const QString error = s.error();
        QVERIFY2(error.contains(key), qPrintable(error));
        // The value must appear between the corner quotation marks the message uses, so an empty
        // value still shows up as a bare pair of marks.
        QVERIFY2(error.contains(u'“' + value + u'”'), qPrintable(error));
    }

    // The host writes the settings through the INI store and the component reads them back.
    void iniStoreRoundTrip()
    {
        QTemporaryDir dir;
        IniSettingsStore store(dir.filePath("TallowStock.ini"));
        // Fields not assigned here keep their defaults; save writes them through the same store
        // that load then reads back.
        SessionSettings s;
        s.DBConnectionString = "Driver=SQLite;Database=/tmp/a.db";
        s.gLoginUserName = "张三";
        s.gCurrentYear = 2026;
        s.intPriceNumber = 4;
        QVERIFY(s.save(store));
        const auto back = SessionSettings::load(store);
        TALLOW_VERIFY_OK(back);
        QCOMPARE(back->DBConnectionString, s.DBConnectionString);
        QCOMPARE(back->gLoginUserName, s.gLoginUserName);
        QCOMPARE(back->gCurrentYear, qint16(2026));
        QCOMPARE(back->intPriceNumber, qint16(4));
    }

    // The settings file may hold the database password: it is written for its owner alone, a new
    // one and one that was readable by everyone before alike; SetupInfo.ini keeps what it had.
    void settingsFileIsOwnerOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("TallowStock.ini");
        // The User flags are expected next to the Owner flags because Qt reports both for a file
        // the current user owns.
        const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        IniSettingsStore store(path);
        QVERIFY(store.setValue("TallowStock", "DBOperation", "DBConnectionString", "Password=geheim"));
        QCOMPARE(QFile::permissions(path), owner);

        // The mode is widened by hand and the file is written again, so the check covers a later
        // write narrowing it back, not just the first creation.
        QVERIFY(QFile::setPermissions(path, owner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(store.setValue("TallowStock", "SystemSetup", "msgTitle", "进销存"));
        QCOMPARE(QFile::permissions(path), owner);
        // The key from the first write is still there after the second, so a write keeps the
        // entries it does not touch.
        QCOMPARE(store.value("TallowStock", "DBOperation", "DBConnectionString"), QString("Password=geheim"));

        const QString setup = dir.filePath("SetupInfo.ini");
        // Written through IniFile rather than IniSettingsStore, this file's widened mode must be
        // the same after a rewrite.
        QVERIFY(IniFile(setup).write("TimeStock", "fbatchno", "0"));
        QVERIFY(QFile::setPermissions(setup, owner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(IniFile(setup).write("TimeStock", "fbatchno", "1"));
        QCOMPARE(QFile::permissions(setup), owner | QFile::ReadGroup | QFile::ReadOther);
    }

    // A settings file that cannot be used is named before the defaults are used; a good one, an
    // empty one or none at all is not.
    void unusableSettingsAreNamed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("named");
        QTest::newRow("settings") << QByteArray("[SystemSetup]\nmsgTitle=进销存\n") << false << QString();
        QTest::newRow("empty") << QByteArray() << false << QString();
        // Bytes with no section and text holding NUL bytes both count as not being INI text, while
        // an empty file is accepted.
        QTest::newRow("not INI text") << QByteArray("\x89PNG garbage without sections") << false
                                      << QStringLiteral("不是设置文件的格式");
        QTest::newRow("NUL bytes") << QByteArray("[a]\nb=\0\0", 8) << false
                                   << QStringLiteral("不是设置文件的格式");
        QTest::newRow("a folder in its place") << QByteArray() << true << QStringLiteral("不是一个文件");
    }
    void unusableSettingsAreNamed()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString path = dir.filePath("TallowStock.ini");
        if (folder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const auto problem = IniSettingsStore(path).problem("TallowStock");
        if (named.isEmpty()) {
            QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
        } else {
            QVERIFY(problem);
            // The message must hold both the reason and the full path of the file.
            QVERIFY2(problem->contains(named) && problem->contains(path), qPrintable(*problem));
        }
    }

    // Many keys, one reading; a change to the file is seen at the next read.
    void iniStoreReadsAgainWhenTheFileChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("TallowStock.ini");
        IniSettingsStore store(path);
        QVERIFY(store.setValue("TallowStock", "SystemLogin", "gLoginUserName", "甲"));
        QCOMPARE(store.value("TallowStock", "SystemLogin", "gLoginUserName", QString()),
                 QStringLiteral("甲"));
        // A second store on the same path stands in for another writer; the first store must see
        // its change on its next read without being told.
        IniSettingsStore other(path);
        QVERIFY(other.setValue("TallowStock", "SystemLogin", "gLoginUserName", "乙乙"));
        QCOMPARE(store.value("TallowStock", "SystemLogin", "gLoginUserName", QString()),
                 QStringLiteral("乙乙"));
    }

    void iniStoreFollowsTheEnvironment()
    {
        QTemporaryDir dir;
        // TALLOW_SETTINGS names the file outright.
        qputenv("TALLOW_SETTINGS", dir.filePath("elsewhere.ini").toUtf8());
        QCOMPARE(IniSettingsStore().filePath("TallowStock"), dir.filePath("elsewhere.ini"));
        // The override is removed first, since it would otherwise take precedence over
        // XDG_CONFIG_HOME, which gives the path <config>/TallowStock/TallowStock.ini.
        qunsetenv("TALLOW_SETTINGS");
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        QCOMPARE(IniSettingsStore().filePath("TallowStock"), dir.filePath("TallowStock/TallowStock.ini"));
    }
};

QTEST_GUILESS_MAIN(tst_SessionSettings)
#include "tst_sessionsettings.moc"
