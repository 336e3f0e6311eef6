// A double-click on a summary row opens the detail behind it, and the detail's
// figures add up to the row's.
#include "controls/widgets/flexgridview.h"
#include "fixturereport.h"
#include "reports/customersales/widgets/customersalefind.h"
#include "reports/drilldown.h"
#include "reports/goodsdetail/goodsdetail.h"
#include "reports/goodsdetail/widgets/goodsdetailfind.h"
#include "reports/headlessreport.h"
#include "reports/inoutsum/widgets/inoutsumresult.h"
#include "reports/reportregistry.h"
#include "verifyok.h"
#include "view/widgets/resultwindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

namespace {
// The row whose column holds the text.
int rowWith(const FlexGrid &g, int col, const QString &text)
{
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        if (g.text(r, col) == text)
            return r;
    return -1;
}
// The figure of a column in the row whose column 1 starts with 合计.
double total(const FlexGrid &g, int col)
{
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        if (g.text(r, 1).startsWith(QStringLiteral("合计")))
            return g.number(r, col);
    return -1;
}
// Every cell of the grid, a row per line.
QString allText(const FlexGrid &g)
{
    QStringList lines;
    for (int r = 0; r < g.rows(); ++r)
        lines << g.rowTexts(r).join(u'\t');
    return lines.join(u'\n');
}

// The detail a drill-down from the first data row of the summary shows. With otherCriteriaFirst the
// detail's window is open beforehand on criteria of its own: item codes no row has, and its first tick
// turned over.
QString detailOfFirstRow(const QString &summary, const QStringList &sets, ReportKey form,
                         bool otherCriteriaFirst, QString *failure)
{
    FixtureReport fixture(QStringLiteral("sample"));
    if (!fixture.ok())
        return *failure = fixture.db.error() + fixture.error, QString();
    // The criteria the summary's window keeps: its dialog's, with the sets.
    Criteria filledWith = fixture.report->ensureDialog(findReport(summary)->key)->criteria();
    for (const QString &set : sets)
        filledWith.set(set.section(u'=', 0, 0), set.section(u'=', 1));
    auto headless = makeHeadlessReport(summary);
    FlexGrid grid;
    if (headless->setCriteria(filledWith) || !headless->run(fixture.report->session(), grid))
        return *failure = QStringLiteral("the summary did not run"), QString();
    const ReportKey detailKey = summary == QLatin1String("moneyAge")        ? ReportKey::CustMoneyInfo
                                : summary.startsWith(QLatin1String("cust")) ? ReportKey::CustomerSaleDetail
                                                                            : ReportKey::GoodsInOutDetail;
    if (otherCriteriaFirst) {
        CriteriaDialog *open = fixture.report->ensureDialog(detailKey);
        const Criteria shown = open->criteria();
        for (const char *box : {"txt(0)", "txt(1)", "Te(0)", "Te(1)"})
            if (auto *edit = open->findChild<QLineEdit *>(QString::fromLatin1(box)))
                QTest::keyClicks(edit, QStringLiteral("ZZZ"));
        QString tick; // the first tick box the detail declares
        for (const auto &[name, value] : shown.entries())
            if (tick.isEmpty() && name.startsWith(QLatin1String("chk")))
                tick = name;
        if (!tick.isEmpty())
            std::ignore = open->setControl(tick, shown.value(tick) == QLatin1String("1") ? "0" : "1");
        open->cmdXPOK->click();
        if (!open->resultWindow() || !open->resultWindow()->isVisible())
            return *failure = QStringLiteral("the detail did not open first"), QString();
    }
    fixture.report->context().openRowDetail(form, grid, grid.fixedRows(), filledWith);
    CriteriaDialog *detail = fixture.report->dialogOf(detailKey);
    auto *window = detail ? qobject_cast<ResultWindow *>(detail->resultWindow()) : nullptr;
    if (!window || !window->isVisible() || !fixture.messenger->messages.isEmpty())
        return *failure = QStringLiteral("no detail: ") + (fixture.messenger->messages.isEmpty()
                                                               ? QString()
                                                               : fixture.messenger->messages.first().text),
               QString();
    const QString text = allText(window->grid()) + u'\n' + window->criteriaLineText();
    window->close();
    return text;
}

} // namespace

class tst_DrillDown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A detail window already open on other criteria shows the same rows, total and criteria line as a
    // drill-down that opens it afresh.
    void openDetailShowsWhatAFreshOneShows_data()
    {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("sets");
        QTest::newRow("收发存汇总表") << "inOutSum" << QStringList{"DTPicker1=2026-12-10"};
        QTest::newRow("收发存日报表") << "inOutDaily" << QStringList{"DTPicker1=2026-12-10"};
        QTest::newRow("存货收发汇总表")
            << "goodsInOutSum" << QStringList{"txt(0)=2026", "txt(1)=11", "txt(2)=2026", "txt(3)=11"};
        QTest::newRow("客户销售情况汇总表")
            << "customerSaleSum" << QStringList{"DTPicker1=2026-11-01", "DTPicker2=2026-12-31"};
        QTest::newRow("客户应收款报表") << "custMoneyInfo" << QStringList{"DTPicker1=2026-12-15"};
        QTest::newRow("应收款账龄分析表") << "moneyAge" << QStringList{"DTPicker1=2026-12-15"};
    }
    void openDetailShowsWhatAFreshOneShows()
    {
        QFETCH(QString, summary);
        QFETCH(QStringList, sets);
        const ReportKey form = findReport(summary)->key;
        QString failure;
        const QString fresh = detailOfFirstRow(summary, sets, form, false, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(!fresh.contains(QStringLiteral("没有符合条件的记录")));
        const QString overOpen = detailOfFirstRow(summary, sets, form, true, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(overOpen, fresh);
    }

    void customerSummaryOpensTheCustomersLines()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        QTimer::singleShot(0, this, [&] {
            CustomerSaleFind *d = fixture.report->customerSaleSumFind();
            QTRY_VERIFY(d && d->isVisible());
            d->DTPicker1->setDate(QDate(2026, 11, 1));
            d->DTPicker2->setDate(QDate(2026, 12, 31));
            d->cmdXPOK->click();
        });
        fixture.report->customerSaleSum();
        auto *sum = qobject_cast<ResultWindow *>(fixture.report->customerSaleSumFind()->resultWindow());
        QVERIFY(sum && sum->isVisible());
        const FlexGrid &g = sum->grid();
        const int row = rowWith(g, 2, QStringLiteral("甲公司"));
        QVERIFY(row > 0);

        Q_EMIT sum->vsf1->cellDoubleClicked(g.rows() - 1, 1); // the total opens nothing
        QVERIFY(!fixture.report->customerSaleDetailFind());
        Q_EMIT sum->vsf1->cellDoubleClicked(row, 2);
        CustomerSaleFind *detail = fixture.report->customerSaleDetailFind();
        QVERIFY(detail && !detail->isVisible());
        auto *lines = qobject_cast<ResultWindow *>(detail->resultWindow());
        QVERIFY(lines && lines->isVisible());
        QCOMPARE(detail->DTPicker1->date(), QDate(2026, 11, 1));
        QCOMPARE(detail->codeBox(2)->text(), g.text(row, 1));
        QCOMPARE(detail->codeBox(0)->text(), g.text(row, 3));
        QCOMPARE(total(lines->grid(), 11), g.number(row, 8));
        QVERIFY(fixture.messenger->messages.isEmpty());
        lines->close();
        sum->close();
    }

    void stockSummaryOpensTheItemsBills()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        QTimer::singleShot(0, this, [&] {
            InOutSumFind *d = fixture.report->frmInOutSumReportFind();
            QTRY_VERIFY(d && d->isVisible());
            d->DTPicker1->setDate(QDate(2026, 11, 30));
            d->Check[1]->setChecked(true); // by warehouse
            d->Check[2]->setChecked(true); // with transfers
            d->cmdXPOK->click();
        });
        fixture.report->inOutSum();
        InOutSumResult *sum = fixture.report->frmInOutSumReportFind()->result();
        QVERIFY(sum && sum->isVisible());
        const FlexGrid &g = sum->grid();
        // 原料仓 A01 in November: issued 30 on XOUT001 and 20 moved out on DB001.
        int row = -1;
        for (int r = g.fixedRows(); r < g.rows(); ++r)
            if (g.text(r, 2) == QStringLiteral("原料仓") && g.text(r, 3) == QStringLiteral("A01"))
                row = r;
        QVERIFY(row > 0);

        // The grid has the focus after the run: the keyboard alone reaches the row and opens it.
        QTRY_VERIFY(sum->vsf1->hasFocus());
        for (int r = sum->vsf1->currentRow(); r < row; r = sum->vsf1->currentRow())
            QTest::keyClick(sum->vsf1, Qt::Key_Down);
        QCOMPARE(sum->vsf1->currentRow(), row);
        QTest::keyClick(sum->vsf1, Qt::Key_Return);
        GoodsDetailFind *detail = fixture.report->frmGoodsInOutDetailFind();
        QVERIFY(detail);
        auto *bills = qobject_cast<ResultWindow *>(detail->resultWindow());
        QVERIFY(bills && bills->isVisible());
        QCOMPARE(detail->dtp1[0]->date(), QDate(2026, 11, 1));
        QCOMPARE(detail->dtp1[1]->date(), QDate(2026, 11, 30));
        QVERIFY(detail->chk[6]->isChecked());
        QCOMPARE(detail->codeBox(2)->text(), QStringLiteral("01"));
        // The issues in the base unit, as the summary counts them.
        QCOMPARE(g.number(row, 8), 50.0);
        QCOMPARE(total(bills->grid(), GoodsDetail::OutBaseQuantity), 50.0);
        QVERIFY(fixture.messenger->messages.isEmpty());
        bills->close();
        sum->close();
    }

    // A row carries its warehouse by code, never by its shown name: two warehouses of one name open
    // each its own lines, and a deleted warehouse's row (a label, no code) opens nothing rather than
    // every warehouse's lines.
    void theWarehouseGoesByItsCode_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("code"); // empty: refused
        QTest::newRow("two warehouses of one name") << "update tblStock set fname = '原料仓'"
                                                    << "02";
        QTest::newRow("a deleted warehouse") << "delete from tblStock where fnumber = '02'" << QString();
    }
    void theWarehouseGoesByItsCode()
    {
        QFETCH(QString, change);
        QFETCH(QString, code);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        QVERIFY(db.connection().execute(change));
        Criteria criteria;
        criteria.set("DTPicker1", "2026-11-30");
        criteria.set("Check1", "1"); // by warehouse
        auto summary = makeHeadlessReport("inOutSum");
        QVERIFY(!summary->setCriteria(criteria));
        SessionSettings settings;
        settings.DBConnectionString = db.connectionString();
        Session run(settings);
        FlexGrid grid;
        QVERIFY(summary->run(run, grid));
        int row = -1; // warehouse 02's row of A01
        for (int r = grid.fixedRows(); r < grid.rows(); ++r)
            if (grid.text(r, grid.colOfKey(u"fItemNumber")) == "A01" &&
                grid.text(r, grid.colOfKey(u"fStockNumber")) != "01" && !grid.text(r, 2).isEmpty())
                row = r;
        QVERIFY(row > 0);
        const auto target = DrillDown::target(db.connection(), ReportKey::InOutSum, grid, row, criteria);
        if (code.isEmpty()) {
            QVERIFY(!target);
            QVERIFY2(target.error().description().contains(QStringLiteral("已删除的仓库")),
                     qPrintable(target.error().description()));
            return;
        }
        TALLOW_VERIFY_OK(target);
        QVERIFY(target.value());
        QCOMPARE(target.value()->keys.value("txt(2)"), code);
        QCOMPARE(target.value()->keys.value("txt(3)"), code);
    }
};

QTEST_MAIN(tst_DrillDown)
#include "tst_drilldown.moc"
