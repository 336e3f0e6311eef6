// Templates in tblReportPrint, on both backends: the last row wins, a save keeps
// the names of the row it replaces, a failed save keeps the old template.
#include "fixturedb.h"
#include "print/gui/templatestore.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

// Each test builds its own FixtureDb and checks tblReportPrint directly with db.rows() as well as
// through TemplateStore, so the row layout is pinned down and not only the round trip.
class tst_TemplateStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void saveKeepsTheNamesOfTheRowItReplaces()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // Before any row exists for report 92, read still succeeds; only its value is empty.
        QVERIFY(!TemplateStore::read(db.connection(), 92).value());
        // A row with a file and report name is seeded first, so the save below has names it could
        // lose.
        QVERIFY(db.connection().execute("insert into tblReportPrint(finterid, fFileName, fReportName, "
                                        "fcontent) values(92, 'age.grf', '账龄', ?)",
                                        {QByteArray("old")}));
        // The content has a zero byte inside it, and the explicit length 11 keeps it; the read at
        // 325 shows the bytes after the zero survive too.
        QVERIFY(TemplateStore::save(db.connection(), 92, QByteArray("new \x00 bytes", 11)));
        // One row remains for 92, holding the seeded names, so the save replaced the row rather
        // than adding another.
        QCOMPARE(db.rows("select finterid, fFileName, fReportName from tblReportPrint"),
                 QStringList{"92|age.grf|账龄"});
        QCOMPARE(TemplateStore::read(db.connection(), 92).value(), QByteArray("new \x00 bytes", 11));

        // A report without a row gets one with empty names.
        QVERIFY(TemplateStore::save(db.connection(), 60, QByteArray("stock")));
        // coalesce makes a null name and an empty one compare alike on either backend.
        QCOMPARE(
            db.rows("select finterid, coalesce(fFileName, ''), coalesce(fReportName, '') from tblReportPrint "
                    "where finterid=60"),
            QStringList{"60||"});
    }

    void failedSaveKeepsTheOldTemplate()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        QVERIFY(TemplateStore::save(db.connection(), 90, QByteArray("kept")));
        // From here on, inserts into tblReportPrint for report 90 fail, and the error text must
        // carry "disk full".
        QVERIFY(db.failInserts("tblReportPrint", "new.finterid = 90"));
        const DbStatus saved = TemplateStore::save(db.connection(), 90, QByteArray("lost"));
        QVERIFY(!saved);
        QVERIFY(saved.error().description().contains("disk full"));
        // The earlier content is still read back after the failed save.
        QCOMPARE(TemplateStore::read(db.connection(), 90).value(), QByteArray("kept"));
        // The failure leaves no transaction open on the connection, so later statements do not run
        // inside it.
        QVERIFY(!db.connection().inTransaction());
    }
};

QTEST_GUILESS_MAIN(tst_TemplateStore)
#include "tst_templatestore.moc"
