// The database's procedures and views held to figures worked out by hand on
// the sample fixture (see tests/support/fixtures/sample.sql).
#include "fixturedb.h"
#include "session/procedurecatalog.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

// Checks the database's stored procedures and views against rows expected from the "sample"
// fixture. initTestCase opens the fixture once into m_db, and most tests read through it with
// call() or FixtureDb::rows. call() turns each result into one string per row, with cells joined
// by '|', so a QCOMPARE failure shows the whole table side by side. Every failure inside call()
// (no such procedure, a call error, a missing column, a fetch error) comes back as a one-line
// marker string instead of an exception, so it fails the comparison with a readable reason. The
// _data functions hold the hand-worked expected rows, and each paired test runs once per row.
class tst_Procedures : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase and deleted in cleanupTestCase; it stays null until initTestCase runs.
    FixtureDb *m_db = nullptr;

    // Calls a procedure with its declared parameters and gives the chosen columns of every row.
    QStringList call(const QString &name, const QVariantMap &values, const QStringList &columns)
    {
        // An unknown name gives a single marker row, so the comparison fails and shows the cause
        // instead of dereferencing null.
        const ProcedureSignature *sig = findProcedure(name);
        if (!sig)
            return {QStringLiteral("<no procedure>")};
        // Every declared parameter is passed, in the declared order; a value in values whose key
        // is not declared is ignored.
        QList<ProcedureParameter> params;
        for (const ParameterDecl &d : sig->parameters)
            params.append(
                {d.name, d.type, d.size,
                 values.value(d.name, d.type == ParamType::BigInt ? QVariant(0) : QVariant(QString()))});
        auto rs = m_db->connection().callProcedure(name, params);
        // A failed call becomes a single row holding the server's description.
        if (!rs)
            return {QStringLiteral("<error: %1>").arg(rs.error().description())};
        // Columns are found by name before any row is read, so a renamed result column fails once
        // with its name instead of once per row.
        QList<int> idx;
        for (const QString &c : columns) {
            idx << rs->indexOf(c);
            if (idx.last() < 0)
                return {QStringLiteral("<no column %1>").arg(c)};
        }
        QStringList out;
        while (rs->next()) {
            QStringList cells;
            // Cells follow the order of columns, not the result's order. An empty cell leaves two
            // bars side by side, as with the empty fbatchno in "原料仓|A01|A区||100…".
            for (int i : idx)
                cells << rs->text(i);
            out << cells.join(u'|');
        }
        // Checked after the loop because a fetch can fail partway. The rows read so far are kept,
        // and the error is appended after them.
        if (rs->failed())
            out << QStringLiteral("<error: %1>").arg(rs->error().description());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TALLOW_REQUIRE_BACKEND();
        m_db = new FixtureDb(QStringLiteral("sample"));
        // If the fixture fails here, QtTest skips the remaining test functions, so none of them
        // runs with a null m_db.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void cleanupTestCase() { delete m_db; }

    void timeStock_data()
    {
        // condition is passed as strSql and appended to the procedure's query as it stands, which
        // is why each value starts with " and" or " order by". batch is passed as intType.
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("batch");
        QTest::addColumn<QStringList>("expected");
        const QString order =
            QStringLiteral(" order by fItemNumber,fstockname,fDefaultUnitName,fStockPlaceNumber");
        // With batch 0 a bin's batches are summed: B01 in 原料仓 has 255 = 155 (P1) + 100 (P2), and
        // amount 1375 = 775 + 600, which matches the "per batch" row below. fqty3 is in base units
        // and fqty4 in the default unit, so 100 个 reads as 10 箱 and 18 个 as 1.8 箱.
        QTest::newRow("per bin") << order << 0
                                 << QStringList{"原料仓|A01|A区||100|个|10|箱|100",
                                                "成品仓|A01|A区||18|个|1.8|箱|18",
                                                "成品仓|A02|A区||7|个|7|个|70",
                                                "原料仓|B01|A区||255|千克|255|千克|1375"};
        QTest::newRow("per batch") << order + QStringLiteral(",fbatchno") << 1
                                   << QStringList{"原料仓|A01|A区||100|个|10|箱|100",
                                                  "成品仓|A01|A区||18|个|1.8|箱|18",
                                                  "成品仓|A02|A区||7|个|7|个|70",
                                                  "原料仓|B01|A区|P1|155|千克|155|千克|775",
                                                  "原料仓|B01|A区|P2|100|千克|100|千克|600"};
        // Only 原料仓's A01 passes both tests. 成品仓's A01 (18) and A02 (7) fail fqty3 > 50, and B01
        // fails the like test.
        QTest::newRow("text and number condition")
            << QStringLiteral(" and ( fItemNumber like '%A0%'  and fqty3 >50)") + order << 0
            << QStringList{"原料仓|A01|A区||100|个|10|箱|100"};
        // No order clause is needed because exactly one row is expected.
        QTest::newRow("batch condition") << QStringLiteral(" and ( fbatchno='P2')") << 1
                                         << QStringList{"原料仓|B01|A区|P2|100|千克|100|千克|600"};
    }
    void timeStock()
    {
        QFETCH(QString, condition);
        QFETCH(int, batch);
        QFETCH(QStringList, expected);
        QCOMPARE(call(QStringLiteral("sp_GS_timeStock"), {{"strSql", condition}, {"intType", batch}},
                      {"fstockname", "fItemNumber", "fStockPlaceName", "fbatchno", "fqty3",
                       "fDefaultUnitName", "fqty4", "fDefaultUnitName1", "famount"}),
                 expected);
    }

    // The server cancels a statement past the connection's time limit, and the error says why.
    void statementTimeLimit()
    {
        if (!FixtureDb::serverWanted())
            QSKIP("The time limit is the PostgreSQL server's.");
        // The time limit is 1 second here, while pg_sleep(3) runs for 3.
        auto c = Connection::open(m_db->connectionString() + ";Statement Timeout=1");
        QVERIFY(c);
        auto rs = c.value()->query("select pg_sleep(3)");
        // The cancel can show either when the query is sent or at the first fetch. The comma
        // operator fetches once and then asks whether that fetch failed.
        const bool failed = !rs || (rs->next(), rs->failed());
        QVERIFY(failed);
        // The description is taken from wherever the failure showed: the result's error, or the
        // open result set's error.
        const QString why = !rs ? rs.error().description() : rs->error().description();
        QVERIFY2(why.contains(QStringLiteral("时限")), qPrintable(why));
        // A limit that is not a number must be refused when the connection is opened.
        QVERIFY(!Connection::open(m_db->connectionString() + ";Statement Timeout=soon"));
    }

    // Behind a pool that hands server connections from client to client at each transaction
    // (pgbouncer), a setting made for the session would stay for the next client: the limit is
    // the transaction's, and the session keeps the server's own settings.
    void settingsStayInTheirTransaction()
    {
        if (!FixtureDb::serverWanted())
            QSKIP("Session settings are the PostgreSQL server's.");
        auto c = Connection::open(m_db->connectionString() + ";Statement Timeout=7");
        QVERIFY(c);
        // A failed lookup returns "<error>", so the QCOMPARE below fails with a visible value
        // instead of stopping the test.
        auto setting = [&](const char *name) {
            auto rs =
                c.value()->query(QStringLiteral("select current_setting('%1')").arg(QLatin1String(name)));
            return rs && rs->next() ? rs->text(0) : QStringLiteral("<error>");
        };
        // Outside a transaction the session keeps the server's own values, not the 7 asked for in
        // the connection string.
        QCOMPARE(setting("statement_timeout"), QStringLiteral("0"));
        QCOMPARE(setting("client_min_messages"), QStringLiteral("notice"));
        QVERIFY(c.value()->beginTransaction(TransactionStart::NoWait));
        // Inside the transaction the limit reads "7s", which shows the 7 is applied per
        // transaction.
        QCOMPARE(setting("statement_timeout"), QStringLiteral("7s"));
        QVERIFY(c.value()->rollback());
        // After rollback the value is back to 0, so the setting did not outlive its transaction.
        QCOMPARE(setting("statement_timeout"), QStringLiteral("0"));
    }

    void sumInOutReport_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("expected");
        // inStr and outStr are lists of type numbers with a leading and a trailing comma. Each
        // later map copies one before it and changes only what its insert calls set.
        const QVariantMap november{{"fdate", "2026-11-15"}, {"inStr", ",1,2,7,"}, {"outStr", ",3,4,8,"}};
        QVariantMap allTypes = november;
        // Adding types 6 and 5 raises B01's receipts from 100 to 105 (the 5 found in the stock
        // count). It also adds the 20-unit transfer to A01 on both sides: receipts go 50 → 70 and
        // issues 30 → 50. Closing balances stay 120 and 305.
        allTypes.insert({{"inStr", ",1,2,7,6,"}, {"outStr", ",3,4,8,5,"}, {"intType2", 1}});
        QVariantMap byWarehouse = allTypes;
        byWarehouse.insert("intType1", 1);
        QVariantMap december = byWarehouse;
        december.insert("fdate", "2026-12-10");
        QVariantMap filtered = november;
        filtered.insert("strSql", " and ( b.fnumber >= 'B' or b.fnumber like 'B%') ");
        QVariantMap warehouseRange = december;
        warehouseRange.insert("strSql", " and (c.fnumber >= '02' or c.fnumber like '02%') ");
        QVariantMap noPeriod = allTypes;
        noPeriod.insert("fdate", "2027-01-15");

        // Every row holds fqty4 = fqty1 + fqty2 − fqty3, except B01 here: 200 + 100 − 0 is 300,
        // yet the balance is 305.
        QTest::newRow("receipts and issues by the default lists")
            << november
            << QStringList{"2026.11||A01|100|50|30|120|个|10|100|0",
                           // the balance counts the 5 found in the count, though the receipts do not
                           "2026.11||B01|200|100|0|305|千克|50|500|0"};
        QTest::newRow("stock counts and transfers included")
            << allTypes
            << QStringList{"2026.11||A01|100|70|50|120|个|10|100|0",
                           "2026.11||B01|200|105|0|305|千克|50|500|0"};
        // With intType1 the A01 total of 120 splits by warehouse: 原料仓 100 + 50 − 50 = 100, and 成品仓
        // 0 + 20 = 20.
        QTest::newRow("by warehouse") << byWarehouse
                                      << QStringList{"2026.11|原料仓|A01|100|50|50|100|个|10|100|0",
                                                     "2026.11|原料仓|B01|200|105|0|305|千克|50|500|0",
                                                     "2026.11|成品仓|A01|0|20|0|20|个|10|100|0"};
        // December opens each warehouse at its November close (100, 305, 20). After that, B01 is
        // 305 − 50 = 255 and 成品仓's A01 is 20 − 2 = 18.
        QTest::newRow("next period opens with the closing balance")
            << december
            << QStringList{"2026.12|原料仓|A01|100|0|0|100|个|10|100|0",
                           "2026.12|原料仓|B01|305|0|50|255|千克|50|500|0",
                           "2026.12|成品仓|A01|20|0|2|18|个|10|100|0", "2026.12|成品仓|A02|0|7|0|7|个|0|0|1"};
        QTest::newRow("item range") << filtered << QStringList{"2026.11||B01|200|100|0|305|千克|50|500|0"};
        QTest::newRow("warehouse range")
            << warehouseRange
            << QStringList{"2026.12|成品仓|A01|20|0|2|18|个|10|100|0", "2026.12|成品仓|A02|0|7|0|7|个|0|0|1"};
        // January 2027 opens with December's closing balances summed across warehouses, because
        // this map has no intType1: A01 is 100 + 18 = 118.
        QTest::newRow("a date outside the periods uses its month")
            << noPeriod
            << QStringList{"2027.01||A01|118|0|0|118|个|10|100|0", "2027.01||A02|7|0|0|7|个|0|0|1",
                           "2027.01||B01|255|0|0|255|千克|50|500|0"};
    }
    void sumInOutReport()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, expected);
        QCOMPARE(call(QStringLiteral("sp_GS_sumInOutReport"), params,
                      {"fqj", "fStockname", "fItemNumber", "fqty1", "fqty2", "fqty3", "fqty4",
                       "fMeasureUnitName", "fMinQty", "fMaxQty", "fislock"}),
                 expected);
    }

    void dailyInOutReport_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("expected");
        // On 2026-12-03, A01 goes 120 − 2 = 118 and B01 goes 305 − 50 = 255.
        QTest::newRow("one day, every type")
            << QVariantMap{{"fdate", "2026-12-03"},
                           {"inStr", ",1,2,7,6,"},
                           {"outStr", ",3,4,8,5,"},
                           {"intType2", 1}}
            << QStringList{"2026-12-03||A01|120|0|2|118", "2026-12-03||B01|305|0|50|255"};
        // The 20-unit transfer shows as an issue of 20 from 原料仓 and a receipt of 20 into 成品仓. The
        // "transfers left out" row below shows the same day with no movement and A01 whole at 120.
        QTest::newRow("transfer day by warehouse")
            << QVariantMap{{"fdate", "2026-11-20"},
                           {"inStr", ",1,2,7,"},
                           {"outStr", ",3,4,8,"},
                           {"intType1", 1},
                           {"intType2", 1}}
            << QStringList{"2026-11-20|原料仓|A01|120|0|20|100", "2026-11-20|原料仓|B01|300|0|0|300",
                           "2026-11-20|成品仓|A01|0|20|0|20"};
        QTest::newRow("transfers left out")
            << QVariantMap{{"fdate", "2026-11-20"}, {"inStr", ",1,2,7,"}, {"outStr", ",3,4,8,"}}
            << QStringList{"2026-11-20||A01|120|0|0|120", "2026-11-20||B01|300|0|0|300"};
    }
    void dailyInOutReport()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, expected);
        QCOMPARE(call(QStringLiteral("sp_GS_DailyInOutReport"), params,
                      {"fdate", "fStockname", "fItemNumber", "fqty1", "fqty2", "fqty3", "fqty4"}),
                 expected);
    }

    void saleDetailByCustomer_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("expected");
        const QString november = QStringLiteral(" and a.fdate>='2026-11-01' and a.fdate<='2026-11-30' ");
        // Rows with flevel 1000 are sale lines. Rows with 2 and 1 are subtotals whose codes end in
        // "~~", each placed after the lines it sums. 上海's quantity is 10 + 5 + 4 = 19, and its
        // amount is 22.6 + 56.5 + 9.04 = 88.14.
        QTest::newRow("lines with group subtotals in display order")
            << november
            << QStringList{"1000|01.01.001|2026-11-02|甲公司|张三|A01|XS001|10|个|22.6",
                           "1000|01.01.001|2026-11-02|甲公司|张三|B01|XS001|5|千克|56.5",
                           "1000|01.01.002|2026-11-05|乙公司|张三|A01|XS002|4|个|9.04",
                           "2|01.01~~||上海||||19||88.14",
                           "1|01~~||华东区||||19||88.14",
                           "1000|02.001|2026-11-08|丙公司|张三|B01|XS003|1|千克|11.3",
                           "1|02~~||华南区||||1||11.3"};
        // Only the lines with a nonzero fhookinterid remain, and the subtotals drop to 10 + 5 = 15
        // and 22.6 + 56.5 = 79.1.
        QTest::newRow("reconciled bills only")
            << november + QStringLiteral(" and isnull(a.fhookinterid,0)<>0")
            << QStringList{"1000|01.01.001|2026-11-02|甲公司|张三|A01|XS001|10|个|22.6",
                           "1000|01.01.001|2026-11-02|甲公司|张三|B01|XS001|5|千克|56.5",
                           "2|01.01~~||上海||||15||79.1", "1|01~~||华东区||||15||79.1"};
        QTest::newRow("customer range with its like test")
            << QStringLiteral(" and (c.fnumber >= '02' or c.fnumber like '%02%') ")
            << QStringList{"1000|01.01.002|2026-11-05|乙公司|张三|A01|XS002|4|个|9.04",
                           "2|01.01~~||上海||||4||9.04", "1|01~~||华东区||||4||9.04",
                           "1000|02.001|2026-11-08|丙公司|张三|B01|XS003|1|千克|11.3",
                           "1|02~~||华南区||||1||11.3"};
        // An empty range gives no rows at all, not even zero subtotals.
        QTest::newRow("nothing in range") << QStringLiteral(" and a.fdate>='2027-01-01'") << QStringList{};
    }
    void saleDetailByCustomer()
    {
        QFETCH(QString, condition);
        QFETCH(QStringList, expected);
        QCOMPARE(call(QStringLiteral("sp_GS_saleDetailByCustomer"), {{"strSql", condition}},
                      {"flevel", "fcustomerNumber", "fdate", "fcustomername", "fempername", "fitemNumber",
                       "fbillno", "fqty", "funitname", "famounttax"}),
                 expected);
    }

    void saleSumByCustomer()
    {
        const QStringList columns{"fcustomerNumber", "fcustomername", "fitemNumber", "fmodel", "fqty",
                                  "funitname",       "famounttax"};
        QCOMPARE(call(QStringLiteral("sp_GS_saleSumByCustomer"), {{"strSql", " and a.fdate>='2026-11-01'"}},
                      columns),
                 (QStringList{"01.01.001|甲公司|A01|M8|10|个|22.6", "01.01.001|甲公司|B01|δ3mm|5|千克|56.5",
                              "01.01.002|乙公司|A01|M8|4|个|9.04", "02.001|丙公司|B01|δ3mm|1|千克|11.3"}));
        // Here the alias d filters on item code, and only the B01 lines pass.
        QCOMPARE(
            call(QStringLiteral("sp_GS_saleSumByCustomer"),
                 {{"strSql", " and ( d.fnumber >= 'B' or d.fnumber like '%B%') "}}, columns),
            (QStringList{"01.01.001|甲公司|B01|δ3mm|5|千克|56.5", "02.001|丙公司|B01|δ3mm|1|千克|11.3"}));
    }

    void moneyReport_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("cutoff");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("expected");
        // In every row, famount4 = famount1 + famount2 − famount3; for 甲公司, 1400 + 79.1 − 1200 =
        // 279.1.
        QTest::newRow("customers in November")
            << "sp_GS_MoneyReport1"
            << "2026-11-30"
            << "" << QStringList{"1|甲公司|1400|79.1|1200|279.1", "2|乙公司|0|9.04|0|9.04"};
        QTest::newRow("customers in December")
            << "sp_GS_MoneyReport1"
            << "2026-12-31"
            << "" << QStringList{"1|甲公司|279.1|300|0|579.1", "2|乙公司|9.04|0|0|9.04"};
        // At this cut-off, 甲公司's 1200 is not counted yet, and 乙公司's only sale (2026-11-05) is
        // after it, so that customer has no row.
        QTest::newRow("a cut-off before the invoice leaves it out")
            << "sp_GS_MoneyReport1"
            << "2026-11-04"
            << "" << QStringList{"1|甲公司|1400|79.1|0|1479.1"};
        QTest::newRow("customer range") << "sp_GS_MoneyReport1"
                                        << "2026-11-30"
                                        << " and ( b.fnumber <= '01.01.001' or b.fnumber like '%01.01.001%') "
                                        << QStringList{"1|甲公司|1400|79.1|1200|279.1"};
        QTest::newRow("suppliers") << "sp_GS_MoneyReportA1"
                                   << "2026-11-30"
                                   << "" << QStringList{"1|供应商甲|500|200|100|600"};
    }
    void moneyReport()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, cutoff);
        QFETCH(QString, condition);
        QFETCH(QStringList, expected);
        QCOMPARE(call(procedure, {{"fdate", cutoff}, {"strSql", condition}},
                      {"fcustid", "fCustIdName", "famount1", "famount2", "famount3", "famount4"}),
                 expected);
    }

    void moneyAge_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("cutoff");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("expected");
        // In every row, f1 equals the sum of f2 to f5. 甲公司's 279.1 splits into 79.1 + 200.
        QTest::newRow("payments settle the oldest invoices")
            << "sp_GS_MoneyAge"
            << "2026-11-30"
            << ""
            << QStringList{"01.01.001|甲公司|30|10000|279.1|79.1|200|0|0",
                           "01.01.002|乙公司|45|5000|9.04|9.04|0|0|0"};
        // A month later, 甲公司's new 300 sits in f2, and each older amount moves one column right:
        // 79.1 to f3 and 200 to f4.
        QTest::newRow("a month later") << "sp_GS_MoneyAge"
                                       << "2026-12-31"
                                       << ""
                                       << QStringList{"01.01.001|甲公司|30|10000|579.1|300|79.1|200|0",
                                                      "01.01.002|乙公司|45|5000|9.04|0|9.04|0|0"};
        QTest::newRow("code range")
            << "sp_GS_MoneyAge"
            << "2026-11-30"
            << " and ( fcustomeridnumber >= '01.01.002' or fcustomeridnumber like '%01.01.002%') "
            << QStringList{"01.01.002|乙公司|45|5000|9.04|9.04|0|0|0"};
        QTest::newRow("suppliers by receipt date")
            << "sp_GS_MoneyAgeA1"
            << "2026-11-30"
            << "" << QStringList{"S01|供应商甲|60|20000|600|200|400|0|0"};
    }
    void moneyAge()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, cutoff);
        QFETCH(QString, condition);
        QFETCH(QStringList, expected);
        QCOMPARE(
            call(procedure, {{"fdate", cutoff}, {"strSql", condition}},
                 {"fcustomeridNumber", "fcustomeridName", "fxyqx", "fxyed", "f1", "f2", "f3", "f4", "f5"}),
            expected);
    }

    // The amount columns follow the bucket table at the time of the call.
    void moneyAgeBucketsFollowTheSetup()
    {
        // Works on its own FixtureDb, not m_db, because the deletes below change tblMoneyAgeSetup.
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // With only the noid 1 row left, the result has two amount columns from index 5: f1 and
        // f2.
        QVERIFY(db.connection().execute(QStringLiteral("delete from tblMoneyAgeSetup where noid > 1")));
        auto rs =
            db.connection().callProcedure(QStringLiteral("sp_GS_MoneyAge"),
                                          {{"fdate", ParamType::DateTime, 40, QStringLiteral("2026-11-30")},
                                           {"strSql", ParamType::VarChar, 300, QString()}});
        QVERIFY(rs);
        QCOMPARE(rs->fieldNames().mid(5), (QStringList{"f1", "f2"}));
        // rowsOf reads every column, so each row starts with the leading number and carries only
        // f1 and f2.
        QCOMPARE(rowsOf(rs.value()), (QStringList{"1|01.01.001|甲公司|30|10000|279.1|79.1",
                                                  "2|01.01.002|乙公司|45|5000|9.04|9.04"}));

        QVERIFY(db.connection().execute(QStringLiteral("delete from tblMoneyAgeSetup")));
        auto none =
            db.connection().callProcedure(QStringLiteral("sp_GS_MoneyAge"),
                                          {{"fdate", ParamType::DateTime, 40, QStringLiteral("2026-11-30")},
                                           {"strSql", ParamType::VarChar, 300, QString()}});
        QVERIFY(none);
        // With the setup table empty, only f1 remains.
        QCOMPARE(none->fieldNames().mid(5), QStringList{"f1"});
    }

    void views_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("expected");
        // A transfer gives one line per side: fside −1 for warehouse 01 (原料仓) and +1 for 02 (成品仓),
        // and both lines carry the same pair of warehouse names.
        QTest::newRow("a transfer names both warehouses, one line a side")
            << "select fbillno, ftrantype, fitemidNumber, fstockName1, fstockName2, fstockNumber, fside, "
               "funitname, fqty, fstatus "
               "from vGoodsInOutDetail where ftrantype = 9 order by fside"
            << QStringList{"DB001|9|A01|原料仓|成品仓|01|-1|个|20|0",
                           "DB001|9|A01|原料仓|成品仓|02|1|个|20|0"};
        // Five boxes at 10 give 50; the quantity and price stay in boxes and are not converted to
        // 个.
        QTest::newRow("a receipt in boxes keeps its unit")
            << "select fbillno, fitemidNumber, funitname, fqty, fprice, famount from vGoodsInOutDetail where "
               "fbillno = 'WIN001' "
               "order by fitemidNumber"
            << QStringList{"WIN001|A01|箱|5|10|50", "WIN001|B01|千克|100|6|600"};
        // The having clause drops zero openings. Item 3 in stock 1 opens November at 200 and
        // December at 305.
        QTest::newRow("period openings carry the balance")
            << "select fperiod, fstockid1, fitemid, sum(fqty), sum(famount) from vGoodsSum where ftype = 1 "
               "group by fperiod, fstockid1, fitemid having sum(fqty) <> 0 or sum(famount) <> 0 "
               "order by fperiod, fstockid1, fitemid"
            << QStringList{"11|1|1|100|100", "11|1|3|200|1000", "12|1|1|100|100", "12|1|3|305|1625",
                           "12|2|1|20|20"};
        QTest::newRow("period movements in the line unit")
            << "select fperiod, ftype, fitemid, fUnitid, fstockid1, fqty from vGoodsSum where ftype <> 1 and "
               "fitemid = 1 "
               "order by fperiod, ftype, fstockid1, fqty"
            << QStringList{"11|2|1|2|1|5", "11|2|1|1|2|20", "11|3|1|1|1|20", "11|3|1|1|1|30", "12|3|1|1|2|2"};
        // These totals run across warehouses and batches: A01 is 100 + 18 = 118, and B01 is 155 +
        // 100 = 255.
        QTest::newRow("stock levels")
            << "select fItemNumber, fItemName, fmodel, fminQty, fMaxQty, fQty, fDefaultUnitName "
               "from vGNotice order by fItemNumber"
            << QStringList{"A01|螺栓|M8|10|100|118|个", "A02|螺母||0|0|7|个",
                           "B01|钢板|δ3mm|50|500|255|千克"};
        QTest::newRow("stock levels by batch")
            << "select fItemNumber, fbatchno, fQty from vGNotice1 order by fItemNumber, fbatchno"
            << QStringList{"A01||118", "A02||7", "B01|P1|155", "B01|P2|100"};
        // famount here is before the multiplier seen in the sale reports: 20 here shows there as
        // 22.6, and 50 as 56.5.
        QTest::newRow("sales with cost")
            << "select fcustomerNumber, fItemNumber, fUnitName, fqty1, famount, fInAmount "
               "from vSaleSum order by finterid, fItemNumber"
            << QStringList{"01.01.001|A01|个|10|20|10", "01.01.001|B01|千克|5|50|25",
                           "01.01.002|A01|个|4|8|4", "02.001|B01|千克|1|10|5"};
    }
    void views()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);
        // rows() joins each row's cells with '|', just as call() does.
        QCOMPARE(m_db->rows(sql), expected);
    }
};

QTEST_GUILESS_MAIN(tst_Procedures)
#include "tst_procedures.moc"
