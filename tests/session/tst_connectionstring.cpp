/*
 * Tests ConnectionString parsing, quoting and redaction. parse splits semicolon-separated
 * key=value pairs, matches keys regardless of case and maps the Driver value to a Backend. quoted
 * writes a value that parse reads back unchanged, and redacted masks passwords for display. On
 * failure parse returns a message that must name the offending part but never contain the
 * password.
 */
#include "session/connectionstring.h"
#include "verifyok.h"

#include <QTest>

using namespace tallow;

class tst_ConnectionString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valid()
    {
        // The blank after a semicolon and the trailing semicolon are both accepted, and a pair is
        // split at its first '=', so the password reads "a=b".
        auto cs = ConnectionString::parse(QStringLiteral(
            "driver=PostgreSQL; Server=localhost;Port=5432;Database=tallow;User ID=tallow;Password=a=b;"));
        TALLOW_VERIFY_OK(cs);
        QCOMPARE(cs->backend(), Backend::PostgreSql);
        QCOMPARE(cs->value(QStringLiteral("USER ID")), QStringLiteral("tallow"));
        QCOMPARE(cs->value(QStringLiteral("password")), QStringLiteral("a=b"));
        // A key that is not present gives an empty string, not an error.
        QCOMPARE(cs->value(QStringLiteral("missing")), QString());

        auto sqlite = ConnectionString::parse(QStringLiteral("Driver=SQLite;Database=/tmp/演示.db"));
        TALLOW_VERIFY_OK(sqlite);
        QCOMPARE(sqlite->backend(), Backend::Sqlite);
        QCOMPARE(sqlite->value(QStringLiteral("Database")), QStringLiteral("/tmp/演示.db"));
    }

    void invalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("empty") << ""
                               << "为空";
        QTest::newRow("blank") << "   "
                               << "为空";
        // Text with no '=' at all is repeated in the message.
        QTest::newRow("no pairs") << "demo.db"
                                  << "demo.db";
        QTest::newRow("no driver") << "Database=/tmp/x.db"
                                   << "Driver";
        QTest::newRow("unknown driver") << "Driver=Oracle;Database=x"
                                        << "Oracle";
        QTest::newRow("no database") << "Driver=SQLite"
                                     << "Database";
        // A quoted value must be closed, and only a semicolon may follow its closing quote.
        QTest::newRow("unclosed quote") << "Driver=SQLite;Database=\"/a;b.db"
                                        << "引号";
        QTest::newRow("text after a quote") << "Driver=SQLite;Database=\"/a\"b;"
                                            << "引号之后";
    }

    // A value may hold a semicolon when quoted; quoted() writes such a value, and parse reads it back.
    void quotedValues_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/tmp/演示.db";
        QTest::newRow("semicolon") << "/tmp/账;套.db";
        // Embedded quotes of both kinds, a leading quote and blanks at the ends must all come back
        // intact. The trailing ";x=1" checks that parsing resumes after the quoted value.
        QTest::newRow("quotes") << "/tmp/\"a\";'b'.db";
        QTest::newRow("leading quote") << "'x.db";
        QTest::newRow("blanks around") << " x.db ";
    }
    void quotedValues()
    {
        QFETCH(QString, path);
        auto cs =
            ConnectionString::parse("Driver=SQLite;Database=" + ConnectionString::quoted(path) + ";x=1");
        TALLOW_VERIFY_OK(cs);
        QCOMPARE(cs->value("database"), path);
        QCOMPARE(cs->value("x"), QStringLiteral("1"));
    }

    // Messages never carry the password.
    void passwordsStayOutOfMessages()
    {
        // There is no Driver, so parsing fails, and the message must not contain any part of the
        // password.
        const QString text = "Server=h;Database=d;User ID=u;Password=\"s;cret\"";
        const auto cs = ConnectionString::parse(text);
        QVERIFY(!cs);
        QVERIFY2(!cs.error().contains("cret"), qPrintable(cs.error()));
        // An unquoted "a;b" leaves "b" without '=', so the text cannot be parsed and redacted
        // returns a fixed placeholder instead of part of the text.
        QCOMPARE(ConnectionString::redacted("Driver=PostgreSQL;pwd=x;Database=a;b"),
                 QStringLiteral("（连接字符串无法解析，不予显示）"));
        // Once the text parses, only the password value is replaced by ***, whatever case its key
        // uses, and the quotes around the other value are kept.
        QCOMPARE(ConnectionString::redacted("Driver=PostgreSQL;PWD=x;Database=\"a;b\""),
                 QStringLiteral("Driver=PostgreSQL;PWD=***;Database=\"a;b\""));
    }
    void invalid()
    {
        QFETCH(QString, text);
        QFETCH(QString, named);
        const auto cs = ConnectionString::parse(text);
        QVERIFY(!cs);
        QVERIFY2(cs.error().contains(named), qPrintable(cs.error()));
    }
};

QTEST_GUILESS_MAIN(tst_ConnectionString)
#include "tst_connectionstring.moc"
