// The server's bulk path: rows copied in arrive as they were given, whatever
// they hold (tabs, newlines, backslashes, nulls, Chinese, dates, numbers).
#include "fixturedb.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_PgBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void copiedRowsArriveAsGiven()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        if (db.connection().dialect().backend() != Backend::PostgreSql)
            QSKIP("COPY is the server's");
        QVERIFY(db.connection().executeScript(
            "create table tCopy (fid integer, ftext text, fqty numeric, fdate date)"));
        const QVariantList values{1,          QStringLiteral("螺栓\tM8"),
                                  12.5,       QDate(2026, 12, 1),
                                  2,          QStringLiteral("a\\b\nc\r"),
                                  QVariant(), QVariant(),
                                  3,          QString(),
                                  -0.25,      QDate(2026, 1, 31)};
        QVERIFY(db.connection().copyRows("tCopy", {"fid", "ftext", "fqty", "fdate"}, values));
        QCOMPARE(
            db.rows(
                "select fid, replace(replace(replace(ftext, chr(9), '<tab>'), chr(10), '<nl>'), chr(13), "
                "'<cr>'), fqty, fdate, case when fdate is null then 1 else 0 end from tCopy order by fid"),
            (QStringList{"1|螺栓<tab>M8|12.5|2026-12-01|0", "2|a\\b<nl>c<cr>|||1", "3||-0.25|2026-01-31|0"}));
        // A value the column refuses fails the whole copy, with the server's words.
        const DbStatus refused = db.connection().copyRows("tCopy", {"fid"}, {QStringLiteral("x")});
        QVERIFY(!refused);
        QVERIFY(refused.error().description().contains("integer"));
    }
};

QTEST_GUILESS_MAIN(tst_PgBackend)
#include "tst_pgbackend.moc"
