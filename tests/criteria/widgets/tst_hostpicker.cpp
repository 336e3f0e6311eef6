/*
 * Drives HostPickerDialog from a zero-delay timer that fires once exec() has started its event
 * loop, typing into the filter box to hide non-matching rows and using arrow and Return keys to
 * choose, then checks chosenNumber; Escape rejects with nothing chosen. HostBasicInfoPicker is
 * checked to open that dialog on rows read from the database and, for a code it cannot list, to
 * return an error naming that code and clear the number picked before.
 */
#include "criteria/widgets/hostpicker.h"
#include "fixturedb.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

class tst_HostPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filterAndKeys()
    {
        HostPickerDialog dialog(
            3, {{"A01", "螺栓", "M8", "个"}, {"A02", "螺母", "", "个"}, {"B01", "钢板", "δ3mm", "千克"}});
        // exec() blocks in its own event loop, so the keys are sent from a timer that fires inside
        // it.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.filterBox()->setText("螺"); // typed Chinese arrives as text
            // 螺 matches the first two rows by name, so the third row is hidden.
            QVERIFY(dialog.table()->isRowHidden(2));
            QTest::keyClick(dialog.filterBox(), Qt::Key_Down); // into the list, on the first match
            QTest::keyClick(dialog.table(), Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenNumber(), QStringLiteral("A01"));

        HostPickerDialog again(
            3, {{"A01", "螺栓", "M8", "个"}, {"A02", "螺母", "", "个"}, {"B01", "钢板", "δ3mm", "千克"}});
        QTimer::singleShot(0, &again, [&] {
            again.filterBox()->setText("螺");
            QTest::keyClick(again.filterBox(), Qt::Key_Down);
            QTest::keyClick(again.table(), Qt::Key_Down); // and on from there
            QTest::keyClick(again.table(), Qt::Key_Return);
        });
        QCOMPARE(again.exec(), int(QDialog::Accepted));
        QCOMPARE(again.chosenNumber(), QStringLiteral("A02"));
    }

    // The chooser opens filtered by what the box already holds.
    void startsFilteredByTheBox()
    {
        // The last argument is the box's starting text, which filters the rows before the dialog
        // is shown.
        HostPickerDialog dialog(3, {{"A01", "螺栓", "M8", "个"}, {"B01", "钢板", "δ3mm", "千克"}}, nullptr,
                                "B0");
        QCOMPARE(dialog.filterBox()->text(), QStringLiteral("B0"));
        QVERIFY(dialog.table()->isRowHidden(0) && !dialog.table()->isRowHidden(1));
        // With one row visible, Return in the filter box accepts that row without moving into the
        // table.
        QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(dialog.filterBox(), Qt::Key_Return); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenNumber(), QStringLiteral("B01"));
    }

    void escapeChoosesNothing()
    {
        HostPickerDialog dialog(1, {{"01.001", "甲公司", "", ""}});
        QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(dialog.chosenNumber(), QString());
    }

    void pickerListsTheClassFromTheDatabase()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        HostBasicInfoPicker picker;
        picker.setConnectString(db.connectionString());
        // The dialog is created inside pick(), so the timer finds it as the active modal widget
        // once pick() is blocking.
        QTimer::singleShot(0, this, [] {
            auto *dialog = qobject_cast<HostPickerDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->table()->rowCount(), 2);
            QCOMPARE(dialog->table()->item(1, 1)->text(), QStringLiteral("成品仓"));
            dialog->table()->selectRow(1);
            QTest::keyClick(dialog->table(), Qt::Key_Return);
        });
        // The fixture named sample lists two rows for code 4, and the second, 成品仓, carries number
        // 02.
        QVERIFY(picker.pick(4, "fNumber", "", QString(), 1, pickerAccessCode, 0, "", ""));
        QCOMPARE(picker.pickedNumber(), QStringLiteral("02"));
        const DbStatus bad = picker.pick(8, "fNumber", "", QString(), 1, pickerAccessCode, 0, "", "");
        QVERIFY(!bad);
        QVERIFY(bad.error().description().contains("8"));
        // A failed pick clears the number left from the previous pick.
        QCOMPARE(picker.pickedNumber(), QString());
    }
};

QTEST_MAIN(tst_HostPicker)
#include "tst_hostpicker.moc"
