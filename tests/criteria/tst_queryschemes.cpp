/*
 * Tests QuerySchemes, which keeps named condition sets per report type in tblProject, their rows
 * in tblProjectEntry and the id counter in tblMaxNum. The first list creates the default scheme,
 * and save, load, findByName and remove round-trip a scheme's rows. A refused or failing save
 * leaves all three tables as they were, and separate writer processes saving at once each get
 * distinct ids.
 */
#include "criteria/queryschemes.h"
#include "fixturedb.h"

#include <QProcess>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {
QList<ConditionRow> twoRows()
{
    // Ten rows with only the first two filled, so loading back two rows shows that empty rows are
    // not stored.
    QList<ConditionRow> rows(10);
    rows[0].col = {"", "", "物料代码", "fItemNumber", "2", "包含", "Like", "A0", "3", "", ""};
    rows[1].col = {"", "与", "数量（基本）", "fqty3", "1", "大于", ">", "50", "0", "", ""};
    return rows;
}
} // namespace

class tst_QuerySchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void firstListingMakesTheDefaultScheme()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        auto schemes = QuerySchemes::list(db.connection(), 3000);
        QVERIFY(schemes);
        QCOMPARE(schemes->size(), 1);
        QCOMPARE(schemes->first().id, 1);
        QCOMPARE(schemes->first().name, QStringLiteral("默认方案"));
        QVERIFY(schemes->first().isDefault);
        // Making the default scheme starts the counter row for tblProject at 1.
        QCOMPARE(db.rows("select ftablename, fmaxnum from tblMaxNum"), QStringList{"tblProject|1"});
        // A second listing finds the default scheme instead of creating another.
        QCOMPARE(QuerySchemes::list(db.connection(), 3000)->size(), 1); // made once
    }

    void saveLoadAndDelete()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        QVERIFY(QuerySchemes::list(db.connection(), 3000));
        auto id = QuerySchemes::save(db.connection(), 3000, "螺栓", false, twoRows());
        QVERIFY(id);
        QCOMPARE(id.value(), 2); // one counter for both spellings of its name
        // An empty row list still saves, and the same name again gives a third scheme.
        QVERIFY(QuerySchemes::save(db.connection(), 3000, "螺栓", false, {})); // names may repeat
        auto schemes = QuerySchemes::list(db.connection(), 3000);
        QCOMPARE(schemes->size(), 3);
        QCOMPARE(schemes->first().name, QStringLiteral("默认方案"));
        QCOMPARE(schemes->at(1).id, 2);
        // Of the ten rows given, only the two filled ones are written as lines of scheme 2.
        QCOMPARE(db.scalar("select count(*) from tblProjectEntry where finterid=2"), QStringLiteral("2"));
        auto rows = QuerySchemes::load(db.connection(), 2, 3000);
        QVERIFY(rows);
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(1).col[7], QStringLiteral("50"));
        QCOMPARE(rows->at(1).col[9], QString()); // columns 9 and 10 are not stored
        // With two schemes named 螺栓, the lookup gives id 2 rather than the later 3.
        QCOMPARE(QuerySchemes::findByName(db.connection(), 3000, "螺栓").value(), std::optional<qint64>(2));

        // Removing a scheme deletes its lines too, and loading it afterwards fails with a message
        // containing 已不存在.
        QVERIFY(QuerySchemes::remove(db.connection(), 2));
        QCOMPARE(db.scalar("select count(*) from tblProjectEntry where finterid=2"), QStringLiteral("0"));
        auto gone = QuerySchemes::load(db.connection(), 2, 3000);
        QVERIFY(!gone);
        QVERIFY(gone.error().description().contains("已不存在"));
    }

    void refusedAndFailedSavesChangeNothing()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        QVERIFY(QuerySchemes::list(db.connection(), 3000));
        // An empty name is refused with the exact prompt text before anything is written.
        auto empty = QuerySchemes::save(db.connection(), 3000, "", false, twoRows());
        QVERIFY(!empty);
        QCOMPARE(empty.error().description(), QStringLiteral("请输入方案名称!"));
        // Only the second line's insert fails, after the scheme row and the first line are
        // attempted; the checks below show that none of it remains and the counter did not move.
        QVERIFY(db.failInserts("tblProjectEntry", "new.fline = 2"));
        auto failed = QuerySchemes::save(db.connection(), 3000, "半途", false, twoRows());
        QVERIFY(!failed);
        QCOMPARE(db.rows("select finterid, fname from tblProject"), QStringList{"1|默认方案"});
        QCOMPARE(db.scalar("select count(*) from tblProjectEntry"), QStringLiteral("0"));
        QCOMPARE(db.scalar("select fmaxnum from tblMaxNum"), QStringLiteral("1"));
    }

    // Four processes save at the same moment: every scheme gets its own id and all its rows.
    void concurrentWritersNeverShareAnId()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        QVERIFY(QuerySchemes::list(db.connection(), 3000));
        QList<QProcess *> writers;
        // Each writer program, whose path comes from TALLOW_SCHEMEWRITER, gets the connection
        // string, a name prefix and a count of 25 schemes to save.
        for (const char *prefix : {"甲", "乙", "丙", "丁"}) {
            auto *p = new QProcess(this);
            p->start(qEnvironmentVariable("TALLOW_SCHEMEWRITER"),
                     {db.connectionString(), QString::fromUtf8(prefix), "25"});
            writers << p;
        }
        for (QProcess *p : writers) {
            // A writer has a minute to finish and must exit with code 0.
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitCode(), 0);
        }
        // Four writers of 25 schemes each plus the default scheme make 101 schemes.
        QCOMPARE(db.scalar("select count(*) from tblProject"), QStringLiteral("101"));
        // The distinct id count matching the row count shows that no id was shared, and the
        // counter ends at the highest id.
        QCOMPARE(db.scalar("select count(distinct finterid) from tblProject"), QStringLiteral("101"));
        QCOMPARE(db.scalar("select fmaxnum from tblMaxNum"), QStringLiteral("101"));
        // Each scheme's rows are its own: three lines, all naming the scheme.
        QCOMPARE(
            db.scalar(
                "select count(*) from tblProject p where (select count(*) from tblProjectEntry e "
                "where e.finterid = p.finterid and e.f1col like p.fname || '-%') <> 3 and p.finterid <> 1"),
            QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(tst_QuerySchemes)
#include "tst_queryschemes.moc"
