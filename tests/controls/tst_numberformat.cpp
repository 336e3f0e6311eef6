/*
 * Tests the conversions between doubles and the text shown in grid cells: writing a value in plain
 * decimals with 15 significant digits, rounding it to a fixed number of decimals, applying a
 * column's display pattern, taking a server's decimal string as it stands, and reading cell text
 * back as a number. Most checks run each case twice, through the QString function and through its
 * UTF-8 appending twin, and both must give the same characters. The two randomized tests use fixed
 * seeds so that a failure repeats, and take QString::number with 'g' and precision 15 as the
 * reference.
 */
#include "controls/numberformat.h"

#include <QTest>

#include <cmath>
#include <random>

using namespace tallow;

class tst_NumberFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numberToText_data()
    {
        // Every row expects plain decimals, with no exponent and no trailing zeros.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 1234.5 << "1234.5";
        QTest::newRow("million without exponent") << 1e6 << "1000000";
        // 0.1 + 0.2 is 0.30000000000000004 as a double; cut to 15 significant digits it is
        // 0.300000000000000, and dropping the zeros leaves 0.3.
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -0.25 << "-0.25";
        QTest::newRow("small") << 0.00001234 << "0.00001234";
        QTest::newRow("large") << 123456789012.0 << "123456789012";
        // 1e20 needs 21 digits, more than 15, yet it is still written out in full rather than with
        // an exponent.
        QTest::newRow("huge") << 1e20 << "100000000000000000000";
        QTest::newRow("fifteen digits") << 2.0 / 3.0 << "0.666666666666667";
        // Fifteen significant digits are four whole and eleven decimal ones; the sixteenth digit
        // is 7, so the last kept 5 becomes 6.
        QTest::newRow("price") << -1234.5678901234567 << "-1234.56789012346";
        QTest::newRow("ten thousandth") << 0.0001 << "0.0001";
        QTest::newRow("margin") << 26.666666666666668 << "26.6666666666667";
        // The value's decimal expansion ends exactly at a 5 in the sixteenth digit, so the tie
        // rounds up, as Qt rounds it.
        QTest::newRow("a tie at the 15th digit rounds up") << 0.2841339111328125 << "0.284133911132813";
        QTest::newRow("trailing zeros of a short form") << 1234.50 << "1234.5";
        // Rounding to 15 digits turns the run of nines into a carry, giving 1.00000000000000,
        // which is just 1 once the zeros are dropped.
        QTest::newRow("nines carried into a whole number") << 0.9999999999999999 << "1";
        QTest::newRow("nines carried into a new digit") << 99999999999999.99 << "100000000000000";
        QTest::newRow("a sixteenth digit of 5 above the tie") << 800.7987173774666 << "800.798717377467";
        // The stored double lies slightly below the printed tie, so its sixteenth-digit 5 rounds
        // down: ...468 and not ...469.
        QTest::newRow("a shortest form on the tie, the value below it")
            << 9833.570242244685 << "9833.57024224468";
        QTest::newRow("sixteen digits down to fifteen") << 12345678901.234567 << "12345678901.2346";
        QTest::newRow("a small negative of seventeen digits")
            << -0.0012345678901234567 << "-0.00123456789012346";
        QTest::newRow("a thousandth") << 0.001 << "0.001";
        QTest::newRow("four decimals below one") << -0.0015 << "-0.0015";
        QTest::newRow("ten digits and four decimals") << 9999999999.9999 << "9999999999.9999";
        QTest::newRow("five decimals") << 1.23456 << "1.23456";
    }
    // The grid's cells take the same text straight into UTF-8.
    void numberToText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(tallow::numberToText(value), text);
        // Starting the buffer with "x" shows that appendNumberText adds after the bytes already
        // there rather than replacing them.
        QByteArray utf8("x");
        appendNumberText(utf8, value);
        QCOMPARE(utf8, "x" + text.toUtf8());
    }

    // Computed prices and margins have 15 significant digits as Qt rounds them (an exact tie up),
    // in a cell's text and in numberToText's, which both take a shorter way.
    void computedFiguresRoundAsQtDoes()
    {
        // The fixed seed gives the same 200000 values on every run.
        std::mt19937_64 random(20261214);
        std::uniform_int_distribution<qint64> cents(-100000000, 100000000), quantities(1, 9999);
        for (int i = 0; i < 200000; ++i) {
            // Amounts of up to a million, in cents, divided by a quantity from 1 to 9999 give long
            // repeating fractions: 12345 cents over 7 is 17.6357142857...
            const double value = double(cents(random)) / 100 / double(quantities(random));
            if (std::abs(value) < 1e-3 || value == std::trunc(value))
                continue; // Qt writes those with an exponent or as whole numbers
            // Qt's 'g' form with precision 15 is the text both outputs must equal.
            const QString qt = QString::number(value, 'g', 15);
            QCOMPARE(tallow::numberToText(value), qt);
            QByteArray utf8;
            appendNumberText(utf8, value);
            QCOMPARE(utf8, qt.toUtf8());
        }
    }

    // Stored quantities and amounts have a few decimals; they, and the doubles either side of
    // them, come out as Qt writes them.
    void storedFiguresAsQtWritesThem()
    {
        std::mt19937_64 random(20261215);
        std::uniform_int_distribution<qint64> units(1, 99999999999999);
        std::uniform_int_distribution<int> decimals(1, 5), shorter(0, 13);
        for (int i = 0; i < 100000; ++i) {
            // Integer division by a power of ten from 1 to 10^13 cuts the digit count, possibly to
            // zero, and the second division places one to five decimals; zero and other whole
            // results fall to the skip below.
            const double exact = double(units(random) / qint64(std::pow(10, shorter(random)))) /
                                 std::pow(10.0, decimals(random));
            for (const double value :
                 {exact, -exact, std::nextafter(exact, 0.0), std::nextafter(exact, 1e300)}) {
                if (std::abs(value) < 1e-3 || value == std::trunc(value))
                    continue;
                const QString qt = QString::number(value, 'g', 15);
                QByteArray utf8;
                // Only the UTF-8 appending path is compared here.
                appendNumberText(utf8, value);
                QCOMPARE(utf8, qt.toUtf8());
            }
        }
    }

    void formatNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // The table every report's number columns rely on.
        const QStringList values{"1234.5", "0", "0.5", "-1234.567", "0.2"};
        // Under "#,###" 0.5 shows as 1 and 0.2 as 0, with halves away from zero; "#,##0.00" keeps
        // two decimals even for 0; a trailing % multiplies by 100 first, so 1234.5 shows as
        // 123,450%.
        const QList<std::pair<QString, QStringList>> table = {
            {"#,###0.##", {"1,234.5", "0", "0.5", "-1,234.57", "0.2"}},
            {"#,###", {"1,235", "0", "1", "-1,235", "0"}},
            {"#,###.##", {"1,234.5", "0", "0.5", "-1,234.57", "0.2"}},
            {"#,##0.00", {"1,234.50", "0.00", "0.50", "-1,234.57", "0.20"}},
            {"#,###.######", {"1,234.5", "0", "0.5", "-1,234.567", "0.2"}},
            {"#,###.##%", {"123,450%", "0%", "50%", "-123,456.7%", "20%"}},
        };
        // Row names join the pattern and the value, for example "#,### 0.5".
        for (const auto &[format, shown] : table)
            for (int i = 0; i < values.size(); ++i)
                QTest::addRow("%s %s", qPrintable(format), qPrintable(values[i]))
                    << values[i] << format << shown[i];
        // The double nearest 1.005 lies just below it, yet the result is 1.01, so the rounding
        // does not go by that double alone.
        QTest::newRow("decimal rounding") << "1.005"
                                          << "#,###0.##"
                                          << "1.01";
        QTest::newRow("carry into a new digit") << "999.995"
                                                << "#,##0.00"
                                                << "1,000.00";
        QTest::newRow("half away from zero") << "-2.5"
                                             << "#,###"
                                             << "-3";
        // A negative that rounds to zero is shown as 0, without a minus sign.
        QTest::newRow("negative rounding to zero") << "-0.2"
                                                   << "#,###"
                                                   << "0";
        // Text that is not a number comes back unchanged, and so does empty text.
        QTest::newRow("text stays as it is") << "合计"
                                             << "#,###.##"
                                             << "合计";
        QTest::newRow("empty stays empty") << ""
                                           << "#,###.##"
                                           << "";
        QTest::newRow("leading point") << ".5"
                                       << "#,###0.##"
                                       << "0.5";
        // Blanks around a number are dropped before it is formatted.
        QTest::newRow("blanks around") << " 12 "
                                       << "#,###"
                                       << "12";
        QTest::newRow("grouping millions") << "1234567.891"
                                           << "#,###0.##"
                                           << "1,234,567.89";
        QTest::newRow("three optional decimals") << "2.1"
                                                 << "#,###0.###"
                                                 << "2.1";
    }
    void formatNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(tallow::formatNumber(text, format), shown);
    }

    // Figures rounded for a cell: decimal rounding of what the value shows, half away from zero.
    void roundedText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        // With 15 significant digits 7905.4999999999991 shows as 7905.5, and that shown half
        // rounds away from zero to 7906.
        QTest::newRow("float sum of cents just under a half") << 7905.4999999999991 << 0 << "7906";
        // 2.675 is stored as 2.67499999999999982..., but its shown form 2.675 rounds to 2.68.
        QTest::newRow("half a cent in binary") << 2.675 << 2 << "2.68";
        QTest::newRow("negative half") << -0.125 << 2 << "-0.13";
        // Up to three decimals are kept, but trailing zeros are dropped, so 12.5 is not padded to
        // 12.500.
        QTest::newRow("trailing zeros dropped") << 12.5 << 3 << "12.5";
        // 9.996 to two decimals carries to 10.00, written as 10.
        QTest::newRow("carry into the integer") << 9.996 << 2 << "10";
        // -0.004 rounds to zero and is written without a sign.
        QTest::newRow("rounds to nothing") << -0.004 << 2 << "0";
        QTest::newRow("no decimals kept") << 1234.5678 << 0 << "1235";
        QTest::newRow("large amount") << 37074654.225 << 2 << "37074654.23";
    }
    void roundedText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        QCOMPARE(tallow::roundedText(value, decimals), shown);
        QByteArray utf8("x");
        appendRoundedText(utf8, value, decimals);
        QCOMPARE(utf8, "x" + shown.toUtf8());
    }

    // A server's exact decimal goes into a cell as it is where that is what rounding its double
    // makes, and is refused (the caller reads the number) where it is not.
    void roundedDecimal_data()
    {
        // appendRoundedDecimal must either append exactly what appendRoundedText gives for the
        // text's double, or return false and append nothing.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("passes");
        // Zeros beyond the kept decimals still pass, because dropping them changes no digit.
        QTest::newRow("the scale's zeros") << QByteArray("1234.5600") << 2 << true;
        QTest::newRow("a whole number") << QByteArray("80") << 0 << true;
        QTest::newRow("a whole number of a scale") << QByteArray("80.000") << 0 << true;
        QTest::newRow("negative") << QByteArray("-0.125") << 3 << true;
        QTest::newRow("a negative zero") << QByteArray("-0.00") << 2 << true;
        QTest::newRow("zero") << QByteArray("0") << 2 << true;
        QTest::newRow("leading zeros") << QByteArray("007.5") << 2 << true;
        // A nonzero digit beyond the kept decimals would need rounding, so the text is refused.
        QTest::newRow("more decimals than kept") << QByteArray("2.675") << 2 << false;
        QTest::newRow("a half to round") << QByteArray("-0.005") << 2 << false;
        QTest::newRow("fifteen digits") << QByteArray("123456789012.345") << 3 << true;
        // Fifteen significant digits pass; sixteen are more than the 15-digit form writes, so they
        // are refused.
        QTest::newRow("sixteen digits") << QByteArray("1234567890123.456") << 3 << false;
        QTest::newRow("a large sum") << QByteArray("37074654.23") << 2 << true;
        // Text that is not a plain decimal with a whole part is refused: a sign alone, NaN, an
        // exponent, a bare point or a leading point.
        QTest::newRow("no digits") << QByteArray("-") << 2 << false;
        QTest::newRow("not a number") << QByteArray("NaN") << 2 << false;
        QTest::newRow("an exponent") << QByteArray("1e3") << 2 << false;
        QTest::newRow("a point alone") << QByteArray(".") << 2 << false;
        QTest::newRow("no whole part") << QByteArray(".5") << 2 << false;
    }
    void roundedDecimal()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, decimals);
        QFETCH(bool, passes);
        QByteArray passed("x");
        QCOMPARE(appendRoundedDecimal(passed, text, decimals), passes);
        if (!passes) {
            // A refused text leaves the buffer as it was.
            QCOMPARE(passed, QByteArray("x"));
            return;
        }
        QByteArray rounded("x");
        // A passing text must match, byte for byte after the same prefix, the result of rounding
        // its double.
        appendRoundedText(rounded, text.toDouble(), decimals);
        QCOMPARE(passed, rounded);
    }

    // Cell texts read as numbers: the plain decimal form only, blanks around allowed.
    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        // The value column is what textToNumber returns; non-numeric text reads as 0.0.
        QTest::newRow("amount") << "37074654.22" << true << 37074654.22;
        QTest::newRow("blanks and sign") << "  -12.50 " << true << -12.5;
        QTest::newRow("plus") << "+3" << true << 3.0;
        QTest::newRow("no integer digits") << ".5" << true << 0.5;
        // Seventy ones before ".5" make a long text that must still read as the nearest double,
        // about 1.11e69.
        QTest::newRow("longer than the fast path")
            << QString(70, u'1') + QStringLiteral(".5") << true << 1.1111111111111111e69;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("point alone") << "." << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("sign inside") << "1-2" << false << 0.0;
        // Thousands separators, full-width digits and exponents make text non-numeric, though each
        // could stand for a number.
        QTest::newRow("thousands separator") << "1,234" << false << 0.0;
        QTest::newRow("full-width digit") << "５" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        // The ideographic space counts as a blank that may surround the number.
        QTest::newRow("ideographic blanks around") << "\u300012.5\u3000" << true << 12.5;
    }
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        QCOMPARE(isNumericText(text), numeric);
        QCOMPARE(tallow::textToNumber(text), value);
        const QByteArray stored = text.toUtf8(); // as the grid keeps a cell
        // The same checks run through the QByteArrayView overloads on the UTF-8 bytes.
        QCOMPARE(isNumericText(QByteArrayView(stored)), numeric);
        QCOMPARE(tallow::textToNumber(QByteArrayView(stored)), value);
    }
};

// Runs the slots under a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(tst_NumberFormat)
#include "tst_numberformat.moc"
