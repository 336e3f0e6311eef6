/*
 * Tests the stock-level notice report against the sample fixture database. Each case opens its own
 * FixtureDb, fills a FlexGrid through Notice::fill with a Criteria, then reads back cell texts,
 * foreground colours, hidden columns and the returned outcome. Rows are read from row 1 because
 * row 0 holds the headings, and column 0 is dropped. The backend check in initTestCase runs before
 * any case.
 */
#include "fixturedb.h"
#include "reports/notice/notice.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_Notice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void limitsInRedTotalAndStatus()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        // Empty braces give a default-constructed Criteria. The outcome is tested for truth and
        // then dereferenced for rows and statusLine, so it carries both success and data.
        auto outcome = Notice::fill(db.connection(), g, {}, "0", 0);
        QVERIFY(outcome);
        QStringList rows;
        // The loop runs to the last row, so the total row is included. Its 380 is 118 + 7 + 255,
        // the quantity column summed over the three items.
        for (int r = 1; r < g.rows(); ++r)
            rows << g.rowTexts(r).mid(1).join(u'|');
        // A01 is above its maximum; A02 has no levels, so any quantity is at its maximum.
        QCOMPARE(rows, (QStringList{"A01|螺栓(M8)||10|100|118|个", "A02|螺母||0|0|7|个",
                                    "B01|钢板(δ3mm)||50|500|255|千克", "合计：|||||380|"}));
        // A01 (118 over a maximum of 100) and A02 (7 over a maximum of 0) are red in the name
        // column. B01's 255 lies between 50 and 500, so no colour is set and the colour is
        // invalid.
        QCOMPARE(g.foreColor(1, 2), GridColor(255, 0, 0));
        QCOMPARE(g.foreColor(2, 2), GridColor(255, 0, 0));
        QVERIFY(!g.foreColor(3, 2).isValid());
        // Without per-batch rows the batch column is hidden, which is why the third field of each
        // joined row above is empty.
        QVERIFY(g.colHidden(3));
        // rows counts data rows only: three, excluding the heading and the total.
        QCOMPARE(outcome->rows, 3);
        // The fetch time varies, so only the fixed start and end of the status line are compared.
        // The start also requires the time to begin with "0.".
        QVERIFY2(outcome->statusLine.startsWith(QStringLiteral("共计:3条信息,(取数时间0.")),
                 qPrintable(outcome->statusLine));
        QVERIFY(outcome->statusLine.endsWith(QStringLiteral("秒)")));
    }

    // Per batch: the batches held now; an item never stocked once with 0, short of its minimum;
    // a batch used up (P3: 10 in, 10 out) not at all. B01's P1: 200 + 5 found − 50 issued.
    void batchesHeldAndShortages()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        for (const char *sql :
             {"insert into icitem (fitemid, fnumber, fname, fmodel, fUnitid, fUnitid1, fMinQty, fMaxQty, "
              "fislock) "
              "values (4, 'C01', '垫圈', '', 1, 1, 5, 50, 0)",
              "insert into tblStockBill (finterid, fbillno, fdate, ftrantype, fstatus) values "
              "(8, 'WIN002', '2026-12-05', 1, 1), (9, 'XOUT002', '2026-12-06', 4, 1)",
              "insert into tblStockBillEntry (finterid, fentryid, fitemid, fstockid, fstockplaceid, "
              "fbatchno, "
              "fUnitid, fqty, fbaseqty, fprice, famount) values (8, 1, 3, 1, 1, 'P3', 3, 10, 10, 6, 60), "
              "(9, 1, 3, 1, 1, 'P3', 3, 10, 10, 6, 60)"})
            QVERIFY2(db.connection().execute(sql), sql);
        FlexGrid g;
        Notice::Criteria c;
        c.batches = true;
        QVERIFY(Notice::fill(db.connection(), g, c, "0", 0));
        QStringList rows;
        // The loop stops before the last row so the total stays out of the sorted list and is
        // checked on its own. mid(1, 6) keeps code through quantity and drops the unit.
        for (int r = 1; r < g.rows() - 1; ++r)
            rows << g.rowTexts(r).mid(1, 6).join(u'|') + (g.foreColor(r, 2).isValid() ? "|red" : "");
        // Sorting makes the check independent of the order in which batch rows come back.
        rows.sort();
        QCOMPARE(rows, (QStringList{"A01|螺栓(M8)||10|100|118|red", "A02|螺母||0|0|7|red",
                                    "B01|钢板(δ3mm)|P1|50|500|155", "B01|钢板(δ3mm)|P2|50|500|100",
                                    "C01|垫圈||5|50|0|red"}));
        // The total is unchanged by splitting: 118 + 7 + 155 + 100 + 0 = 380.
        QCOMPARE(g.text(g.rows() - 1, 6), QStringLiteral("380"));
    }

    void onlyLimitsPerBatch()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        Notice::Criteria c;
        c.batches = true;
        c.limitsOnly = true;
        // itemFrom alone becomes a lower bound or prefix match on the item code, as the SQL text
        // below shows.
        c.itemFrom = "B";
        auto outcome = Notice::fill(db.connection(), g, c, "0", 0);
        QVERIFY(outcome);
        // With batches on, the batch column is shown even though no row is found.
        QVERIFY(!g.colHidden(3));
        // Only the heading is left: an empty result gets no total row.
        QCOMPARE(g.rows(), 1); // B01's batches are within their levels
        QCOMPARE(outcome->rows, 0);
        QVERIFY(outcome->statusLine.startsWith(QStringLiteral("共计:0条信息,")));
        // The expected text is compared exactly, spacing included, so any change to the statement
        // builder's whitespace breaks this check.
        QCOMPARE(Notice::sql(c, QString()),
                 QStringLiteral("select * from vGNotice1 where 1=1  and ( fItemNumber>='B' or fItemNumber "
                                "like 'B%' ) order by fItemNumber,fbatchno"));
    }
};

QTEST_GUILESS_MAIN(tst_Notice)
#include "tst_notice.moc"
