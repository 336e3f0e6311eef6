/*
 * Checks that ConditionCatalog::read builds the searchable fields of a report type from the
 * fixture database, that completeRow fills a row's field, type and symbol columns from its caption
 * and operator name, and that more than fifty fields is refused with an error naming the limit.
 */
#include "criteria/conditioncatalog.h"
#include "fixturedb.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_ConditionCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheConditionSet()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // Sets item class 5 to item type 2, so the byCaption check below can expect type 2 for
        // that field as read from the database.
        QVERIFY(db.connection().execute("update tblItemclass set fItemType=2 where fitemclassid=5"));
        auto catalog = ConditionCatalog::read(db.connection(), 3000);
        QVERIFY(catalog);
        const auto &fields = catalog->fields();
        // Eleven entries, the first being the placeholder captioned 无 with no field name; type 1
        // at the end of the test yields exactly one entry.
        QCOMPARE(fields.size(), 11);
        QCOMPARE(fields[0].caption, QStringLiteral("无"));
        QCOMPARE(fields[0].fieldName, QString());
        QCOMPARE(fields[1].fieldName, QStringLiteral("fItemNumber"));
        QCOMPARE(fields[1].itemClassId, QStringLiteral("3"));
        QCOMPARE(fields[1].itemType, QStringLiteral("0"));
        QCOMPARE(catalog->byCaption("仓位代码")->itemType, QStringLiteral("2"));
        QCOMPARE(catalog->byCaption("金额")->numType, QStringLiteral("1"));

        // Only the caption (column 2) and the operator name (column 5) are given; completeRow must
        // supply the field (3), the type (4) and the symbol (6).
        ConditionRow r;
        r.col[2] = "数量（基本）";
        r.col[5] = "小于等于";
        catalog->completeRow(r);
        QCOMPARE(r.col[3], QStringLiteral("fqty3"));
        QCOMPARE(r.col[4], QStringLiteral("1"));
        QCOMPARE(r.col[6], QStringLiteral("<="));
        QVERIFY(ConditionCatalog::read(db.connection(), 1)->fields().size() == 1);
    }

    void moreThanFiftyFieldsIsAnError()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // Adding 41 rows to the fields already read for type 3000 takes the count past fifty, and
        // the error text must mention 50.
        for (int i = 0; i < 41; ++i)
            QVERIFY(db.connection().execute(
                "insert into tblFindInfoentry2(ftypeid,fTitlename,fFieldName,fNumType) values(3000,?,?,2)",
                {QStringLiteral("字段%1").arg(i), QStringLiteral("f%1").arg(i)}));
        auto catalog = ConditionCatalog::read(db.connection(), 3000);
        QVERIFY(!catalog);
        QVERIFY(catalog.error().description().contains("50"));
    }
};

QTEST_GUILESS_MAIN(tst_ConditionCatalog)
#include "tst_conditioncatalog.moc"
