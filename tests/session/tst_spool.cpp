#include "session/spool.h"

#include <QTest>

using namespace tallow;

class tst_Spool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lines come back as they went in, whether the spool stayed in memory, moved to its file,
    // or has its last bytes still waiting to be written there; a last line may lack its break.
    void linesComeBackInOrder_data()
    {
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<int>("lines");
        QTest::newRow("in memory") << qsizetype(1 << 20) << 100;
        QTest::newRow("in its file, a tail in memory") << qsizetype(64) << 100;
        QTest::newRow("in its file, longer than a read") << qsizetype(64) << 20000;
    }
    void linesComeBackInOrder()
    {
        QFETCH(qsizetype, limit);
        QFETCH(int, lines);
        Spool spool(limit);
        QByteArray all;
        for (int i = 0; i < lines; ++i) {
            const QByteArray line = "行 " + QByteArray::number(i) + QByteArray(i % 7, 'x');
            all += line + '\n';
            QVERIFY(spool.append(line + (i + 1 < lines ? "\n" : "")));
        }
        QCOMPARE(spool.size(), all.size() - 1);
        for (int pass = 0; pass < 2; ++pass) { // read twice: the text and the JSON forms do
            Spool::Reader reader(spool);
            QByteArrayView line;
            int n = 0;
            for (; reader.nextLine(line); ++n)
                QCOMPARE(line, QByteArrayView("行 " + QByteArray::number(n) + QByteArray(n % 7, 'x')));
            QCOMPARE(n, lines);
            QVERIFY(!reader.failed());
        }
    }

    // Several readers at once, each over its own stretch, as the colour runs of the JSON form read.
    void readersOfStretches()
    {
        Spool spool(16);
        for (quint32 i = 0; i < 1000; ++i)
            QVERIFY(spool.append(QByteArrayView(reinterpret_cast<const char *>(&i), sizeof i)));
        Spool::Reader low(spool, 0, 40), high(spool, 3996);
        quint32 a = 0, b = 0;
        for (quint32 i = 0; i < 10; ++i) {
            QVERIFY(low.next(reinterpret_cast<char *>(&a), 4));
            QCOMPARE(a, i);
        }
        QVERIFY(!low.next(reinterpret_cast<char *>(&a), 4));
        QVERIFY(high.next(reinterpret_cast<char *>(&b), 4));
        QCOMPARE(b, 999u);
        QVERIFY(!high.next(reinterpret_cast<char *>(&b), 4));
    }
};

QTEST_GUILESS_MAIN(tst_Spool)
#include "tst_spool.moc"
