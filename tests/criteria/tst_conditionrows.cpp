/*
 * Exercises buildSeekSQL, which turns condition rows into a SQL fragment opened by " and ( " and
 * made of each usable row's join word, field, symbol and value. It also covers ConditionOperators,
 * which lists the operator names and symbols for each field type. Rows without a field or operator
 * are skipped, and a later row without a join word is dropped. Values that fail their type's
 * check, unknown types, NUL characters, operators of another type and join words other than 与 or 或
 * give an error that begins with the row number.
 */
#include "criteria/conditionrows.h"

#include <QTest>

using namespace tallow;

Q_DECLARE_METATYPE(tallow::ConditionRow)

namespace {
// A row from its columns 1 to 7: and/or, caption, field, type, operator, symbol, value.
ConditionRow row(const QStringList &cols)
{
    // Column 0 stays empty: the list's first entry lands in col[1], so the fifth entry is the
    // operator name in col[5].
    ConditionRow r;
    for (int c = 0; c < cols.size(); ++c)
        r.col[size_t(c + 1)] = cols[c];
    return r;
}
} // namespace

class tst_ConditionRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seek_data()
    {
        QTest::addColumn<QList<ConditionRow>>("rows");
        QTest::addColumn<QString>("text");
        // Type codes as these rows use them: 1 is a number written bare, 2 is text in quotes with
        // Like wrapping the value in %, and 3 is a date in quotes with no space before the symbol.
        const ConditionRow item = row({"", "物料代码", "fItemNumber", "2", "包含", "Like", "A01"});
        const ConditionRow qty = row({"与", "数量", "fqty", "1", "大于", ">", "100"});
        QTest::newRow("text contains and number greater")
            << QList<ConditionRow>{item, qty} << " and ( fItemNumber like '%A01%'  and fqty >100";
        QTest::newRow("or joins") << QList<ConditionRow>{item, row({"或", "数量", "fqty", "1", "不等于", "<>",
                                                                    "5"})}
                                  << " and ( fItemNumber like '%A01%'  or fqty <>5";
        // An empty numeric value is written as 0, giving "fqty >0".
        QTest::newRow("empty number compares with 0")
            << QList<ConditionRow>{row({"", "数量", "fqty", "1", "大于", ">", ""})} << " and ( fqty >0";
        // Is null takes no value, so the "x" in the value column is dropped from the text.
        QTest::newRow("为空 ignores the value")
            << QList<ConditionRow>{row({"", "型号", "fmodel", "2", "为空", "Is null", "x"})}
            << " and ( fmodel  is null ";
        // The placeholder 无 row has no field and is skipped, and the next row then opens the group
        // without needing a join word.
        QTest::newRow("a skipped row lets the next open")
            << QList<ConditionRow>{row({"", "无", "", "", "", "", ""}), qty} << " and ( fqty >100";
        QTest::newRow("no operator: skipped")
            << QList<ConditionRow>{row({"", "数量", "fqty", "1", "", "", "3"}), qty} << " and ( fqty >100";
        // The second row lacks a join word, so it is left out without an error, as seek() requires
        // an empty error for every case.
        QTest::newRow("later row without and/or is skipped")
            << QList<ConditionRow>{item, row({"", "数量", "fqty", "1", "大于", ">", "1"})}
            << " and ( fItemNumber like '%A01%' ";
        QTest::newRow("date") << QList<ConditionRow>{row(
                                     {"", "日期", "fdate", "3", "大于等于", ">=", "2026-11-01"})}
                              << " and ( fdate>='2026-11-01'";
        // The single quote in the value is doubled inside the quoted literal.
        QTest::newRow("a quote cannot break out")
            << QList<ConditionRow>{row({"", "名称", "fItemName", "2", "等于", "=", "O'Neil"})}
            << " and ( fItemName='O''Neil'";
        // Rows with nothing in them give empty text, not even the opening " and ( ".
        QTest::newRow("nothing") << QList<ConditionRow>{ConditionRow(), ConditionRow()} << "";
    }
    void seek()
    {
        QFETCH(QList<ConditionRow>, rows);
        QFETCH(QString, text);
        const SeekResult r = buildSeekSQL(rows);
        QCOMPARE(r.error, QString());
        QCOMPARE(r.text, text);
    }

    void badValues_data()
    {
        QTest::addColumn<ConditionRow>("bad");
        QTest::addColumn<QString>("named");
        QTest::newRow("number that is not")
            << row({"", "数量", "fqty", "1", "大于", ">", "1; drop table x"}) << "不是数字";
        // A date must be a real day in exactly yyyy-MM-dd form: trailing text, quotes, a time part
        // or a day past the month's end all fail.
        QTest::newRow("date that is not")
            << row({"", "日期", "fdate", "3", "等于", "=", "2026-02-30"}) << "不是日期";
        QTest::newRow("unknown type") << row({"", "奇怪", "fodd", "9", "等于", "=", "1"}) << "类型";
        QTest::newRow("a date with SQL after it")
            << row({"", "日期", "fdate", "3", "小于等于", "<=", "9999-12-31') or ('1'='1') or ('1'='1"})
            << "不是日期";
        QTest::newRow("a quote inside a date")
            << row({"", "日期", "fdate", "3", "等于", "=", "2020'01'01"}) << "不是日期";
        QTest::newRow("a date and a time")
            << row({"", "日期", "fdate", "3", "等于", "=", "2026-01-01T00:00:00"}) << "不是日期";
        QTest::newRow("NUL in a value")
            << row({"", "名称", "fItemName", "2", "等于", "=", QStringLiteral("A") + QChar(0) + "B"})
            << "空字符";
        // Like belongs to text operators, so a number field refuses it and the error names the
        // operator.
        QTest::newRow("operator of another type")
            << row({"", "数量", "fqty", "1", "包含", "Like", "1"}) << "包含";
    }
    void badValues()
    {
        QFETCH(ConditionRow, bad);
        QFETCH(QString, named);
        const SeekResult r = buildSeekSQL({bad});
        QVERIFY2(r.error.contains(named), qPrintable(r.error));
        // Errors are prefixed with the one-based row number, here row 1.
        QVERIFY(r.error.startsWith(QStringLiteral("第 1 行")));
    }

    // Only 与 and 或 join rows; anything else is named, never taken for "or".
    void joinWordsAreChecked()
    {
        const ConditionRow first = row({"", "物料代码", "fItemNumber", "2", "包含", "Like", "A"});
        // The join column holds text other than 与 or 或; the error must name row 2 and mention 与
        // rather than treat the row as an or.
        const SeekResult r =
            buildSeekSQL({first, row({"and 1=1 --", "数量", "fqty", "1", "大于", ">", "1"})});
        QVERIFY2(r.error.startsWith(QStringLiteral("第 2 行")) && r.error.contains(QStringLiteral("与")),
                 qPrintable(r.error));
    }

    void operatorLists()
    {
        // Names and symbols are parallel lists per type; symbols keep their exact spacing, as the
        // text type's sixth one shows, and type 4 has none.
        QCOMPARE(ConditionOperators::names("2").size(), ConditionOperators::symbols("2").size());
        QCOMPARE(ConditionOperators::symbols("2").at(5), QStringLiteral(" is not  null"));
        QCOMPARE(ConditionOperators::names("3").at(2), QStringLiteral("大于"));
        QVERIFY(ConditionOperators::names("4").isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ConditionRows)
#include "tst_conditionrows.moc"
