/*
 * Checks the three display format strings built from a decimal count (quantity, price and amount)
 * against fixed expected patterns, one table row per count.
 */
#include "session/displayformats.h"

#include <QTest>

using namespace tallow;

class tst_DisplayFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formats_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("amount");
        // With no decimals the price pattern still allows six places, while quantity and amount
        // show none.
        QTest::newRow("none") << 0 << "#,###"
                              << "#,###.######"
                              << "#,###";
        // From two decimals up, only the quantity pattern has a 0 before the point; price and
        // amount match each other.
        QTest::newRow("two") << 2 << "#,###0.##"
                             << "#,###.##"
                             << "#,###.##";
        QTest::newRow("three") << 3 << "#,###0.###"
                               << "#,###.###"
                               << "#,###.###";
        // A negative count gives exactly the zero-decimal patterns.
        QTest::newRow("negative") << -1 << "#,###"
                                  << "#,###.######"
                                  << "#,###";
    }
    void formats()
    {
        QFETCH(int, decimals);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, amount);
        QCOMPARE(quantityFormat(decimals), quantity);
        QCOMPARE(priceFormat(decimals), price);
        QCOMPARE(amountFormat(decimals), amount);
    }
};

QTEST_GUILESS_MAIN(tst_DisplayFormats)
#include "tst_displayformats.moc"
