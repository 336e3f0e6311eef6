// What accountants check one report against another, on the sample book and
// on both backends: stock on hand, the receive/issue/balance summary (by
// warehouse, counts and transfers not ticked), the goods summary and the stock
// level comparison give the same stock; the receivables statement's closing
// balance is the aging's open balance.
#include "controls/numberformat.h"
#include "fixturedb.h"
#include "reports/customersales/customersaledetail.h"
#include "reports/goodssum/goodssum.h"
#include "reports/inoutsum/inoutsum.h"
#include "reports/money/moneyage.h"
#include "reports/money/moneyinfo.h"
#include "reports/notice/notice.h"
#include "reports/timestock/timestock.h"
#include "verifyok.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {
// The figure in a column of the row whose column 1 starts with the caption.
QString total(const FlexGrid &g, const QString &caption, int col)
{
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        if (g.text(r, 1).startsWith(caption))
            return g.text(r, col);
    return QStringLiteral("<no %1 row>").arg(caption);
}

// Every row of the grid, cells joined by '|', with the replacements applied.
QStringList shown(const FlexGrid &g, const QList<std::pair<QString, QString>> &replace = {})
{
    QStringList out;
    for (int r = 0; r < g.rows(); ++r) {
        QString line = g.rowTexts(r).join(u'|');
        for (const auto &[from, to] : replace)
            line.replace(from, to);
        out << line;
    }
    return out;
}
} // namespace

class tst_ReportInvariants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    // A warehouse deleted while it holds stock (SQLite has no foreign key to stop it) still counts
    // everywhere, under a name that says what happened to it.
    void everyStockReportCountsTheSameStock_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("as it stands") << false;
        QTest::newRow("a warehouse deleted") << true;
    }
    void everyStockReportCountsTheSameStock()
    {
        QFETCH(bool, deleted);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const QString gone = QStringLiteral("（已删除的仓库 2）");
        if (deleted && !db.connection().execute("delete from tblStock where fitemid = 2"))
            QSKIP("the server's foreign keys keep a warehouse that holds stock");
        // By hand: 原料仓 A01 100 and B01 255, 成品仓 A01 18 and A02 7.
        const QString stock = QStringLiteral("380");

        FlexGrid onHand;
        TimeStock::setupGrid(onHand, 2, 2, false);
        QVERIFY(TimeStock::fill(db.connection(), onHand, QString(), false));
        QCOMPARE(total(onHand, QStringLiteral("合计"), 7), stock);

        FlexGrid summary;
        InOutSum::Options o;
        o.byWarehouse = true;
        InOutSum::setupGrid(summary, InOutSum::summary(), true, 2);
        QVERIFY(
            InOutSum::fill(db.connection(), summary, InOutSum::summary(), QDate(2026, 12, 31), o, QString()));
        QCOMPARE(total(summary, QStringLiteral("合计"), 9), stock);

        FlexGrid goods;
        QVERIFY(GoodsSum::fill(db.connection(), goods, {2026, 12, 2026, 12, QString(), QString()}, "0", 2));
        double closing = 0;
        for (int r = goods.fixedRows(); r < goods.rows(); ++r)
            closing += goods.number(r, 17);
        QCOMPARE(closing, stock.toDouble());

        FlexGrid levels;
        QVERIFY(Notice::fill(db.connection(), levels, Notice::Criteria(), "0", 2));
        QCOMPARE(total(levels, QStringLiteral("合计"), 6), stock);

        if (!deleted)
            return;
        QVERIFY(shown(onHand).join(u'\n').contains(gone));
        QVERIFY(shown(summary).join(u'\n').contains(gone));
        QVERIFY(shown(goods).join(u'\n').contains(gone));
        // The goods detail: the transfer of 20 into it, on both of its sides.
        QCOMPARE(db.rows("select fside, fstockName1, fstockName2 from vGoodsInOutDetail where ftrantype = 9 "
                         "order by fside"),
                 (QStringList{"-1|原料仓|" + gone, "1|原料仓|" + gone}));
    }

    void receivablesClosingIsTheAgingBalance_data()
    {
        QTest::addColumn<QDate>("cutoff");
        QTest::newRow("end of November") << QDate(2026, 11, 30);
        QTest::newRow("mid December") << QDate(2026, 12, 15);
    }
    void receivablesClosingIsTheAgingBalance()
    {
        QFETCH(QDate, cutoff);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        for (bool supplier : {false, true}) {
            FlexGrid statement, aging;
            MoneyInfo::setupGrid(statement, supplier ? MoneyInfo::suppliers() : MoneyInfo::customers());
            QVERIFY(MoneyInfo::fill(db.connection(), statement,
                                    supplier ? MoneyInfo::suppliers() : MoneyInfo::customers(), cutoff,
                                    QString()));
            QVERIFY(MoneyAge::fill(db.connection(), aging,
                                   supplier ? MoneyAge::suppliers() : MoneyAge::customers(), cutoff,
                                   QString()));
            const QString closing = total(statement, QStringLiteral("合计"), 5);
            QVERIFY2(isNumericText(closing) && textToNumber(closing) != 0, qPrintable(closing));
            QCOMPARE(textToNumber(closing), textToNumber(total(aging, QStringLiteral("合计"), 6)));
        }
    }

    // A tab or line break typed into a name, code or model stays inside its
    // cell (as a blank): no figure moves into the next column.
    void controlCharactersStayInTheirCell()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const auto run = [&db](FlexGrid &aging, FlexGrid &onHand, FlexGrid &detail) {
            QVERIFY(MoneyAge::fill(db.connection(), aging, MoneyAge::customers(), QDate(2026, 12, 31),
                                   QString()));
            TimeStock::setupGrid(onHand, 2, 2, false);
            QVERIFY(TimeStock::fill(db.connection(), onHand, QString(), false));
            CustomerSaleDetail::setupGrid(detail, 2);
            QVERIFY(CustomerSaleDetail::fill(db.connection(), detail, QString(), true));
        };
        FlexGrid aging, onHand, detail;
        run(aging, onHand, detail);

        for (const char *sql : {"update tblCustomer set fname = '甲\t公司' where fitemid = 1",
                                "update tblCustomer set fnumber = '01.01.002\r\n' where fitemid = 2",
                                "update icitem set fname = '螺\n栓', fnumber = 'A0\r1', fmodel = 'M\t8' "
                                "where fitemid = 1"}) {
            const auto done = db.connection().execute(QString::fromUtf8(sql));
            TALLOW_VERIFY_OK(done);
        }
        FlexGrid aging2, onHand2, detail2;
        run(aging2, onHand2, detail2);

        const QList<std::pair<QString, QString>> blanks = {{"甲公司", "甲 公司"},
                                                           {"01.01.002", "01.01.002 "},
                                                           {"螺栓", "螺 栓"},
                                                           {"A01", "A0 1"},
                                                           {"M8", "M 8"}};
        QCOMPARE(shown(aging2), shown(aging, blanks));
        QCOMPARE(shown(onHand2), shown(onHand, blanks));
        QCOMPARE(shown(detail2), shown(detail, blanks));
    }
};

QTEST_GUILESS_MAIN(tst_ReportInvariants)
#include "tst_reportinvariants.moc"
