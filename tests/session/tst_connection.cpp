/*
 * Tests Connection and its result sets against SQLite files and a FixtureDb database. Opening is
 * checked against a missing file, a file that is not a database, an empty file and an empty
 * connection string; each refusal must name its path or cause and leave the file as it was. A
 * created database is checked for write-ahead journaling. Result sets are read by column name in
 * any case, errors carry the driver text and the statement, queries pass through the dialect
 * rewrite, and further cases cover LIKE folding, bound values, transactions, prepared statements
 * and procedure parameter checks.
 */
#include "fixturedb.h"
#include "session/connection.h"
#include "verifyok.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_Connection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingFileIsNamedAndNotCreated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("nothing.db");
        // The default open mode does not create the file, so the path must still not exist after
        // the refusal.
        auto c = Connection::open("Driver=SQLite;Database=" + path);
        QVERIFY(!c);
        QVERIFY2(c.error().description().contains(path), qPrintable(c.error().description()));
        QVERIFY(!QFile::exists(path));
    }

    void fileThatIsNotADatabase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("notes.db");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Four kilobytes of 'x' are not a database, so SQLite's own error text must reach the
        // message along with the path.
        f.write(QByteArray(4096, 'x'));
        f.close();
        auto c = Connection::open("Driver=SQLite;Database=" + path);
        QVERIFY(!c);
        QVERIFY2(c.error().description().contains("file is not a database"),
                 qPrintable(c.error().description()));
        QVERIFY2(c.error().description().contains(path), qPrintable(c.error().description()));
    }

    // A zero-length file is refused and stays as it is; opening an existing database
    // leaves its file unchanged (no journal mode written at every open).
    void emptyFileAndUnchangedDatabase()
    {
        QTemporaryDir dir;
        const QString empty = dir.filePath("empty.db");
        // SQLite would open a zero-length file as an empty database, so this refusal comes from
        // Connection's own check, and the file must stay at size 0.
        QFile(empty).open(QIODevice::WriteOnly);
        auto c = Connection::open("Driver=SQLite;Database=" + empty);
        QVERIFY(!c);
        QVERIFY2(c.error().description().contains(QStringLiteral("空文件")),
                 qPrintable(c.error().description()));
        QCOMPARE(QFileInfo(empty).size(), 0);

        const QString made = dir.filePath("made.db");
        {
            // CreateIfMissing creates the file, and the new database is expected to use the wal
            // journal mode.
            auto created = Connection::open("Driver=SQLite;Database=" + made, OpenMode::CreateIfMissing);
            QVERIFY(created);
            QVERIFY(created.value()->execute("create table t(x)"));
            auto mode = created.value()->query("pragma journal_mode");
            QVERIFY(mode && mode->next());
            QCOMPARE(mode->text(0), QStringLiteral("wal"));
        }
        QFile file(made);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are taken after the creating connection has closed at the end of its scope;
        // reopening and reading must leave them identical.
        const QByteArray before = file.readAll();
        file.close();
        {
            auto again = Connection::open("Driver=SQLite;Database=" + made);
            QVERIFY(again);
            auto rows = again.value()->query("select count(*) from t");
            QVERIFY(rows && rows->next());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void badConnectionString()
    {
        auto c = Connection::open("");
        QVERIFY(!c);
        QVERIFY(c.error().description().contains("为空"));
    }

    void fieldsByNameAnyCase()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        auto rs = db.connection().query(
            "select 1 as fItemNumber, null as fModel, 2.5 as fQty, 'x' as FNAME, 1e6 as famount");
        QVERIFY(rs);
        QVERIFY(rs->next());
        // The column aliased fItemNumber is found at index 0 by a lowercase name.
        QCOMPARE(rs->indexOf(u"fitemnumber"), 0);
        QCOMPARE(rs->text(u"FITEMNUMBER"), QStringLiteral("1"));
        QVERIFY(rs->isNull(u"fmodel"));
        // A NULL reads as an empty QString, so isNull is the way to tell it from empty text.
        QCOMPARE(rs->text(u"fmodel"), QString());
        QCOMPARE(rs->number(u"fqty"), 2.5);
        QCOMPARE(rs->text(u"fname"), QStringLiteral("x"));
        // The real 1e6 reads back as plain digits, not in exponent form.
        QCOMPARE(rs->text(u"famount"), QStringLiteral("1000000"));
        QCOMPARE(rs->indexOf(u"nothere"), -1);
        // indexOf signals an unknown name with -1, while field returns an error that names the
        // column.
        QVERIFY(!rs->field(u"f5"));
        QVERIFY(rs->field(u"f5").error().description().contains("f5"));
        QVERIFY(!rs->next());
        // Running past the last row makes next return false without marking the result as failed.
        QVERIFY(!rs->failed());
    }

    void errorsCarryDriverTextAndStatement()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        const QString sql = "select fnope from tblStock";
        auto rs = db.connection().query(sql);
        QVERIFY(!rs);
        QVERIFY2(rs.error().description().contains("fnope"), qPrintable(rs.error().description()));
        // The error keeps the original statement text, unchanged, in its statement member.
        QCOMPARE(rs.error().statement, sql);
    }

    // T-SQL's isnull( runs on SQLite through the dialect.
    void dialectApplies()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // The isnull( call is rewritten, while the same letters inside the string literal come
        // back unchanged.
        auto rs = db.connection().query("select isnull(null, 5), 'isnull(' from tblUser");
        TALLOW_VERIFY_OK(rs);
        QCOMPARE(rowsOf(rs.value()), QStringList{"5|isnull("});
    }

    // like folds code point by code point as the server does (İ is i), and reads past a NUL.
    void likeFoldsAsTheServer_data()
    {
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<QString>("result");
        QTest::newRow("dotted capital I") << "'İSTANBUL' like '%istanbul%'"
                                          << "1";
        QTest::newRow("Greek") << "'Δ3MM' like 'δ3mm'"
                               << "1";
        // Matching goes on past an embedded NUL, so the tail "cd" is still found.
        QTest::newRow("past a NUL") << "('ab' || char(0) || 'cd') like '%cd'"
                                    << "1";
        // The NUL must match only itself, so 'x' in the pattern does not match it.
        QTest::newRow("NUL is no wildcard") << "('ab' || char(0) || 'cd') like 'abxcd'"
                                            << "0";
        QTest::newRow("ASCII") << "'M8 bolt' like 'm8%'"
                               << "1";
    }
    void likeFoldsAsTheServer()
    {
        QFETCH(QString, comparison);
        QFETCH(QString, result);
        FixtureDb db;
        QVERIFY(db.ok());
        auto rs = db.connection().query("select " + comparison);
        TALLOW_VERIFY_OK(rs);
        QCOMPARE(rowsOf(rs.value()), QStringList{result});
    }

    void boundValuesNeverTouchTheText()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // The values contain quotes and statement text; bound as parameters, they are stored
        // verbatim and the table survives.
        QVERIFY(db.connection().execute("insert into tblStock(fitemid,fnumber,fname) values(?,?,?)",
                                        {9, "O'Neil", "x'); drop table tblStock; --"}));
        QCOMPARE(db.rows("select fnumber, fname from tblStock"),
                 QStringList{"O'Neil|x'); drop table tblStock; --"});
    }

    void rollbackLeavesNothing()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        Connection &c = db.connection();
        QVERIFY(c.beginTransaction());
        QVERIFY(c.execute("insert into tblMaxNum(ftablename,fmaxnum) values('tblproject',1)"));
        QVERIFY(c.rollback());
        QCOMPARE(db.scalar("select count(*) from tblMaxNum"), QStringLiteral("0"));
        QVERIFY(c.beginTransaction());
        // A second begin is refused while a transaction is open, and the transaction already open
        // still commits.
        QVERIFY(!c.beginTransaction());
        QVERIFY(c.execute("insert into tblMaxNum(ftablename,fmaxnum) values('tblproject',1)"));
        QVERIFY(c.commit());
        // Counter names compare without regard to case, as the host's server did.
        QCOMPARE(db.scalar("select fmaxnum from tblMaxNum where ftablename='tblProject'"),
                 QStringLiteral("1"));
    }

    void preparedStatementRunsMany()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        auto st = db.connection().prepare("insert into tblEmployee(fitemid,fnumber,fname) values(?,?,?)");
        QVERIFY(st);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(st.value()->execute({i, QString::number(i), "员工"}));
        // Reusing the prepared statement with a key already present fails, and the count stays at
        // 3.
        QVERIFY(!st.value()->execute({1, "1", "again"})); // primary key
        QCOMPARE(db.scalar("select count(*) from tblEmployee"), QStringLiteral("3"));
    }

    void parameterChecks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("named");
        QTest::newRow("text longer than its size")
            << int(ParamType::VarChar) << 10 << QVariant(QString(11, u'条')) << "11";
        QTest::newRow("number that is not") << int(ParamType::BigInt) << 10 << QVariant("一") << "不是整数";
        QTest::newRow("date that is not")
            << int(ParamType::DateTime) << 40 << QVariant("2026-13-01") << "不是日期";
    }
    void parameterChecks()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QVariant, value);
        QFETCH(QString, named);
        FixtureDb db;
        QVERIFY(db.ok());
        auto rs = db.connection().callProcedure("sp_GS_saleSumByCustomer",
                                                {{"strSql", ParamType(type), size, value}});
        QVERIFY(!rs);
        QVERIFY2(rs.error().description().contains(named), qPrintable(rs.error().description()));
        QVERIFY2(rs.error().description().contains("strSql"), qPrintable(rs.error().description()));
    }

    void parameterAtItsSizeFits()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // " and 1=1" is 8 characters, and 492 blanks bring it to exactly 500, the declared size,
        // which must be accepted.
        const QString condition = " and 1=1" + QString(500 - 8, u' ');
        QCOMPARE(condition.size(), 500);
        Command cmd("sp_GS_saleSumByCustomer");
        cmd.addParameter("strSql", ParamType::VarChar, 500, condition);
        auto rs = cmd.execute(db.connection());
        TALLOW_VERIFY_OK(rs);
    }
};

QTEST_GUILESS_MAIN(tst_Connection)
#include "tst_connection.moc"
