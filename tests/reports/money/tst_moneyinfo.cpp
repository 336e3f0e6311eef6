/*
 * Tests MoneyInfo's static helpers for the receivables and payables statement. condition() and
 * rangeText() turn a from/to code pair into an SQL filter fragment and a caption, and tipText()
 * joins the cut-off date with that caption under the party kind's label. setupGrid() lays out a
 * FlexGrid for customers or suppliers, and fill() then fills it from the database as of a cut-off
 * date plus an extra condition, reporting through a DbStatus. Both grid tests call setupGrid
 * before fill.
 */
#include "fixturedb.h"
#include "reports/money/moneyinfo.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_MoneyInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void criteriaTexts_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("range");
        // A "to" of a single space counts as empty, just as " 01 " below is read as "01", so the
        // codes are trimmed before use.
        QTest::newRow("no codes") << ""
                                  << " "
                                  << ""
                                  << " 全部";
        QTest::newRow("only to") << ""
                                 << "C100"
                                 << " and ( b.fnumber <= 'C100' or b.fnumber like '%C100%') "
                                 << " 小于等于C100";
        QTest::newRow("only from") << " 01 "
                                   << ""
                                   << " and ( b.fnumber >= '01' or b.fnumber like '%01%') "
                                   << " 大于等于01";
        // With both codes the two single-sided fragments are joined as they are, which leaves the
        // double space. The caption drops its leading space and uses "--".
        QTest::newRow("both")
            << "01"
            << "02"
            << " and ( b.fnumber >= '01' or b.fnumber like '%01%')  and ( b.fnumber <= '02' or b.fnumber "
               "like '%02%') "
            << "01--02";
    }
    void criteriaTexts()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, condition);
        QFETCH(QString, range);
        QCOMPARE(MoneyInfo::condition(from, to), condition);
        QCOMPARE(MoneyInfo::rangeText(from, to), range);
        // For suppliers the label is "供应商代码:", joined to the date line with CRLF. The range keeps
        // its own leading space.
        QCOMPARE(MoneyInfo::tipText(MoneyInfo::suppliers(), "2026-11-30", range),
                 "截止日期: 2026-11-30\r\n供应商代码:" + range);
    }

    void fillWithTotalAndBlankZeros()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // A zero-amount invoice (type 1) for customer 3 gives 丙公司 a row that holds only zeros, so
        // the test can check that zeros show as blanks.
        QVERIFY(db.connection().execute(
            "insert into tblMoneyBill values (9, 'FP009', '2026-11-03', 1, 3, 1, 0, null)"));
        FlexGrid g;
        MoneyInfo::setupGrid(g, MoneyInfo::customers());
        QVERIFY(MoneyInfo::fill(db.connection(), g, MoneyInfo::customers(), QDate(2026, 11, 30), QString()));
        QStringList shown;
        for (int r = 0; r < g.rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < g.cols(); ++c)
                cells << g.shownText(r, c);
            shown << cells.join(u'|');
        }
        // Amounts show with thousands separators and two decimals, and zeros show as empty cells.
        // The closing balance is opening + invoiced − received, e.g. 1,400.00 + 79.10 − 1,200.00 =
        // 279.10.
        QCOMPARE(shown, (QStringList{"客户|期初余额|本期开票|本期收款|期末结余",
                                     "甲公司|1,400.00|79.10|1,200.00|279.10", "乙公司||9.04||9.04",
                                     "丙公司||||", "合计|1,400.00|88.14|1,200.00|288.14"}));
        // Column 0 holds the party ID and is hidden in the customer grid. The shown text above
        // therefore starts at column 1.
        QVERIFY(g.colHidden(0));
        QCOMPARE(g.backColor(3, 2), GridColor(255, 255, 218));
        QCOMPARE(g.backColor(4, 2), GridColor(251, 233, 138));
        // The header row, the first data row and the total row have a top line, while row 1 does
        // not.
        QVERIFY(g.rowBorder(0)->top && !g.rowBorder(1)->top && g.rowBorder(2)->top && g.rowBorder(4)->top);
    }

    void suppliersAndTooLongACondition()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        MoneyInfo::setupGrid(g, MoneyInfo::suppliers());
        QCOMPARE(g.rowTexts(0),
                 (QStringList{"供应商ID", "供应商名称", "期初余额", "本期开票", "本期付款", "期末结余"}));
        QVERIFY(MoneyInfo::fill(db.connection(), g, MoneyInfo::suppliers(), QDate(2026, 11, 30), QString()));
        // text() returns the unformatted numbers: 500 + 200 − 100 = 600.
        QCOMPARE(g.rowTexts(1), (QStringList{"1", "供应商甲", "500", "200", "100", "600"}));
        FlexGrid h;
        MoneyInfo::setupGrid(h, MoneyInfo::suppliers());
        // An extra condition of 301 characters is refused, and the error's description names the
        // 300 limit.
        const DbStatus st = MoneyInfo::fill(db.connection(), h, MoneyInfo::suppliers(), QDate(2026, 11, 30),
                                            QString(301, u' '));
        QVERIFY(!st);
        QVERIFY(st.error().description().contains("300"));
    }
};

QTEST_GUILESS_MAIN(tst_MoneyInfo)
#include "tst_moneyinfo.moc"
