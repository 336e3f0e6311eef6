// What the charts show, read from filled grids alone.
#include "view/chartdata.h"

#include <QTest>

using namespace tallow;

namespace {
// The layout's column keys, as its column table gives them.
void keyColumns(FlexGrid &g, const QStringList &keys)
{
    for (int c = 0; c < keys.size(); ++c)
        g.setColKey(c, keys[c]);
}

// An aging as the report fills it: two heading rows, three customers in two
// groups, the total and the percentage row.
FlexGrid aging()
{
    FlexGrid g(2, 9);
    const QStringList top{"",         "截止日期",   "客户代码",  "客户名称", "信用期限(天)", "信用额度(元)",
                          "应收余额", "距发货日期", "距发货日期"};
    const QStringList bottom{"",         "截止日期", "客户代码", "客户名称", "信用期限(天)", "信用额度(元)",
                             "应收余额", "0-30天",   "31天以上"};
    for (int c = 0; c < 9; ++c) {
        g.setText(0, c, top[c]);
        g.setText(1, c, bottom[c]);
    }
    g.setFixedRows(2);
    keyColumns(g, {"fcustomerid", "cutoff", "fcustomeridNumber", "fcustomeridName", "fxyqx", "fxyed", "f1",
                   "f2", "fOver"});
    g.addRow({"1", "2026-12-31", "01.01.001", "甲", "30", "0", "150", "100", "50"});
    g.addRow({"2", "2026-12-31", "01.01.002", "乙", "30", "0", "20", "", "20"});
    g.addRow({"3", "2026-12-31", "02.001", "丙", "30", "0", "7", "7", ""});
    g.addRow({"", "合计", "", "", "", "", "177", "107", "70"});
    g.setSummaryRow(g.rows() - 1);
    g.addRow({"", "占百分比(%)", "", "", "", "", "", "60.45", "39.55"});
    g.setPercentRow(g.rows() - 1);
    return g;
}
} // namespace

class tst_ChartData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agingPerGroupAndInTotal()
    {
        const FlexGrid g = aging();
        const ChartData::Bars bars = ChartData::agingByGroup(g);
        QCOMPARE(bars.categories, (QStringList{"01.01", "02"}));
        QCOMPARE(bars.series.size(), 2);
        QCOMPARE(bars.series[0].name, QStringLiteral("0-30天"));
        QCOMPARE(bars.series[0].values, (QList<double>{100, 7}));
        QCOMPARE(bars.series[1].values, (QList<double>{70, 0}));
        QCOMPARE(ChartData::agingTotals(g).values, (QList<double>{107, 70}));
        // Named from the book where the caller knows a party's group (a customer whose code is
        // outside its group's, 01.01.002 in 02, goes with its group); the rest by their codes.
        const ChartData::Bars named =
            ChartData::agingByGroup(g, {{"01.01.001", "01.01 华东"}, {"01.01.002", "02 华南"}});
        QCOMPARE(named.categories, (QStringList{"01.01 华东", "02 华南", "02"}));
        QCOMPARE(named.series[1].values, (QList<double>{50, 20, 0}));
    }

    void highestMarginsFirst()
    {
        FlexGrid g(1, 6);
        const QStringList headings{"", "客户", "销售额", "成本", "销售毛利", "销售毛利率%"};
        for (int c = 0; c < 6; ++c)
            g.setText(0, c, headings[c]);
        keyColumns(g, {"mark", "fcustomerName", "fAmount1", "fInAmount1", "profit", "margin"});
        g.addRow({"", "甲", "100", "80", "20", "0.2"});
        g.addRow({"", "乙", "100", "50", "50", "0.5"});
        g.addRow({"", "丙", "", "", "", ""}); // no sales: no margin to show
        g.addRow({"", "丁", "100", "90", "10", "0.1"});
        g.addRow({"", "合计", "300", "220", "80", "0.2667"});
        g.setSummaryRow(g.rows() - 1);
        const ChartData::Bars bars = ChartData::topMargins(g, 2);
        QCOMPARE(bars.categories, (QStringList{"乙", "甲"}));
        QCOMPARE(bars.series[0].values, (QList<double>{50, 20}));
    }

    // Two items of one name are two bars, labelled by code and name.
    void itemsOfOneNameStayApart()
    {
        FlexGrid g(1, 6);
        keyColumns(g, {"mark", "fItemNumber", "fItemname", "famount1", "profit", "margin"});
        g.addRow({"", "01.001", "电机", "100", "30", "0.3"});
        g.addRow({"", "02.001", "电机", "100", "20", "0.2"});
        const ChartData::Bars bars = ChartData::topMargins(g);
        QCOMPARE(bars.categories, (QStringList{"01.001 电机", "02.001 电机"}));
    }

    void stockOutsideItsLevels()
    {
        FlexGrid g(1, 8);
        const QStringList headings{"",         "存货代码", "存货名称及规格型号", "批次号",
                                   "最低库存", "最高库存", "实存数量",           "基本计量单位"};
        for (int c = 0; c < 8; ++c)
            g.setText(0, c, headings[c]);
        keyColumns(g, {"mark", "fItemNumber", "itemNameModel", "fbatchno", "fminQty", "fMaxQty", "fQty",
                       "fDefaultUnitName"});
        g.addRow({"", "A01", "螺栓 M8", "", "10", "100", "5", "个"}); // 50% short
        g.addRow({"", "A02", "螺母", "", "0", "0", "7", "个"});       // no levels
        g.addRow({"", "B01", "钢板", "", "50", "500", "600", "张"});  // 20% over
        g.addRow({"", "B02", "角钢", "", "50", "500", "60", "根"});   // within
        const ChartData::Bars bars = ChartData::stockLevels(g);
        QCOMPARE(bars.categories, (QStringList{"A01 螺栓 M8", "B01 钢板"}));
        QCOMPARE(bars.series[1].name, QStringLiteral("实存数量"));
        QCOMPARE(bars.series[1].values, (QList<double>{5, 600}));
        QCOMPARE(bars.series[2].values, (QList<double>{100, 500}));
    }
};

QTEST_GUILESS_MAIN(tst_ChartData)
#include "tst_chartdata.moc"
