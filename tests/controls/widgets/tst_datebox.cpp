// Typing a whole date over a date box's selected text sets the whole date, by key events as a
// clerk types them; what is not a date gives the old date back.
#include "controls/widgets/datebox.h"

#include <QLineEdit>
#include <QTest>

using namespace tallow;

class tst_DateBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedOverTheWholeDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("another year") << "2025-12-14" << false << QDate(2025, 12, 14);
        QTest::newRow("digits only") << "20250301" << true << QDate(2025, 3, 1);
        QTest::newRow("slashes") << "2024/02/29" << false << QDate(2024, 2, 29);
        QTest::newRow("short, on Enter") << "2025-1-5" << true << QDate(2025, 1, 5);
        QTest::newRow("no such day: the old date") << "2025-02-30" << true << QDate(2026, 12, 14);
        QTest::newRow("half a date: the old date") << "2025" << true << QDate(2026, 12, 14);
    }
    void typedOverTheWholeDate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QDate, expected);
        DateBox box;
        box.setDate(QDate(2026, 12, 14));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, typed);
        if (enter)
            QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.date(), expected);
        QCOMPARE(box.findChild<QLineEdit *>()->text(), expected.toString(Qt::ISODate));
    }

    // Typing into one section, the text not all selected, stays QDateEdit's own editing.
    void sectionEditingIsUnchanged()
    {
        DateBox box;
        box.setDate(QDate(2026, 12, 14));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        box.setCurrentSection(QDateTimeEdit::YearSection);
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.date(), QDate(2027, 12, 14));
    }
};

QTEST_MAIN(tst_DateBox)
#include "tst_datebox.moc"
