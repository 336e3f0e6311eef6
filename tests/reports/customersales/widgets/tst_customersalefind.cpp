// The customer sales dialogs and windows driven as a user drives them.
#include "controls/widgets/codedcombobox.h"
#include "controls/widgets/flexgridview.h"
#include "fixturereport.h"
#include "reports/customersales/widgets/customersaleresult.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tallow;
using namespace tallow::test;

// init builds a fresh sample database and report for each test, with scripted pickers and a
// messenger that records messages. cleanup destroys them again.
class tst_CustomerSaleFind : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureReport> m_fixture;

    // Runs the report method; the dialog is driven from inside its modal loop.
    CustomerSaleFind *openDetail(const std::function<void(CustomerSaleFind *)> &drive)
    {
        // The timer fires inside the modal loop that the report method at 746 runs. That lets
        // drive act on the shown dialog, and hiding it afterwards lets that method return.
        QTimer::singleShot(0, this, [this, drive] {
            CustomerSaleFind *d = m_fixture->report->customerSaleDetailFind();
            QVERIFY(d);
            QTRY_VERIFY(d->isVisible());
            drive(d);
            // A drive that leaves the dialog shown and loaded gets it hidden here. One that hides
            // or unloads it is left as it is.
            if (d->isVisible() && !d->isUnloaded())
                d->hide();
        });
        m_fixture->report->customerSaleDetail();
        // After a cancel that unloads, this may already be null, or it becomes null once deferred
        // deletions run.
        return m_fixture->report->customerSaleDetailFind();
    }

    static void setNovember(CustomerSaleFind *d)
    {
        d->DTPicker1->setDate(QDate(2026, 11, 1));
        d->DTPicker2->setDate(QDate(2026, 11, 30));
    }

private Q_SLOTS:
    void init()
    {
        // The setting is seeded into the in-memory store before the report is built.
        m_fixture = std::make_unique<FixtureReport>(QStringLiteral("sample"), [](MemorySettingsStore &store) {
            store.setValue("TallowStock", "SystemSetup", "intZeroNumber", "2");
        });
        QVERIFY2(m_fixture->ok(), qPrintable(m_fixture->db.error() + m_fixture->error));
    }
    void cleanup()
    {
        // The report is reset before deferred deletions are delivered, so that objects scheduled
        // for deletion are gone before the next test's init.
        m_fixture->report.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void loadsWithTodayAndEveryListAtAll()
    {
        openDetail([](CustomerSaleFind *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("客户销售情况明细表"));
            QCOMPARE(d->DTPicker1->date(), QDate::currentDate());
            for (CodedComboBox *list : d->PC)
                QCOMPARE(list->currentText(), QStringLiteral("全部"));
            // PC[2] holds the six sale methods that the criteria test reads from the database.
            QCOMPARE(d->PC[2]->count(), 6);
            QVERIFY(d->Check1->isChecked());
            // With every box at its default, the condition is only today's date at both ends.
            QCOMPARE(d->addMainSql(), QStringLiteral(" and a.fdate>='%1' and a.fdate<='%1' ")
                                          .arg(QDate::currentDate().toString(Qt::ISODate)));
        });
        // Opening the dialog created exactly one picker.
        QCOMPARE(m_fixture->pickers->script->created, 1);
    }

    // Tab walks the boxes as they stand, top to bottom and left to right: the dates first, the
    // lists in their places (单据状态 left of 钩稽状态), and ends on 确定.
    void tabFollowsTheBoxesAsShown()
    {
        QStringList walked;
        openDetail([&](CustomerSaleFind *d) {
            d->DTPicker1->setFocus();
            QTest::qWait(20);
            // The count of 20 only stops the walk if 确定 is never reached, and the comparison then
            // fails.
            for (int i = 0; i < 20; ++i) {
                QWidget *w = QApplication::focusWidget();
                // A date box has the focus in its own line edit.
                // A date box has the focus in its own line edit, and Tab passes its sections first.
                const QString name =
                    w->objectName().startsWith("qt_") ? w->parentWidget()->objectName() : w->objectName();
                // Tab steps through a date box's sections first, so repeated names collapse into
                // one entry.
                if (walked.isEmpty() || walked.last() != name)
                    walked << name;
                if (w == d->cmdXPOK)
                    break;
                QTest::keyClick(w, Qt::Key_Tab);
                QTest::qWait(10);
            }
        });
        QCOMPARE(walked, (QStringList{"DTPicker1", "DTPicker2", "txt(0)", "txt(1)", "txt(2)", "txt(3)",
                                      "txt(4)", "txt(5)", "PC(1)", "PC(0)", "PC(2)", "Check1", "cmdXPOK"}));
    }

    void enterMovesOnAndNeverConfirms()
    {
        openDetail([](CustomerSaleFind *d) {
            d->codeBox(0)->setFocus();
            QTRY_VERIFY(d->codeBox(0)->hasFocus());
            // Return moves the focus to the next box.
            QTest::keyClick(d->codeBox(0), Qt::Key_Return);
            QTRY_VERIFY(d->codeBox(1)->hasFocus());
            d->codeBox(5)->setFocus();
            QTRY_VERIFY(d->codeBox(5)->hasFocus());
            // On the last box, Return only moves the focus on: the dialog stays shown and no
            // result window opens.
            QTest::keyClick(d->codeBox(5), Qt::Key_Return);
            QTRY_VERIFY(!d->codeBox(5)->hasFocus());
            QVERIFY(d->isVisible());
            QVERIFY(!d->resultWindow());
        });
    }

    void pickerFillsExactlyItsBox()
    {
        // The picks are taken in order. The empty second pick is the cancelled one at 838.
        m_fixture->pickers->script->picks = {"01.01.002", "", "001"};
        openDetail([this](CustomerSaleFind *d) {
            d->codeBox(3)->setText("keep");
            d->codeBox(2)->setFocus();
            QTRY_VERIFY(d->codeBox(2)->hasFocus());
            QTest::keyClick(d->codeBox(2), Qt::Key_F7);
            QCOMPARE(d->codeBox(2)->text(), QStringLiteral("01.01.002"));
            // A picked code is left selected in its box.
            QCOMPARE(d->codeBox(2)->selectedText(), QStringLiteral("01.01.002"));
            QCOMPARE(d->codeBox(3)->text(), QStringLiteral("keep"));
            QTest::keyClick(d->codeBox(3), Qt::Key_F7); // cancelled
            QCOMPARE(d->codeBox(3)->text(), QStringLiteral("keep"));
            d->seekButton(4)->click();
            QCOMPARE(d->codeBox(4)->text(), QStringLiteral("001"));
            QTRY_VERIFY(d->codeBox(4)->hasFocus());
            // The picker records the class asked for: 1 for both customer boxes and 9 for box 4.
            QCOMPARE(m_fixture->pickers->script->classes, (QList<int>{1, 1, 9}));
        });
        QCOMPARE(m_fixture->pickers->script->created, 1); // one picker from load to unload
    }

    void pickerErrorKeepsTheBox()
    {
        // Every pick fails with this text. The box keeps what was typed, and one exclamation
        // message with the program's title is shown.
        m_fixture->pickers->script->error = "基础资料组件出错";
        openDetail([this](CustomerSaleFind *d) {
            d->codeBox(0)->setText("A");
            d->seekButton(0)->click();
            QCOMPARE(d->codeBox(0)->text(), QStringLiteral("A"));
        });
        QCOMPARE(m_fixture->messenger->messages.size(), 1);
        QCOMPARE(m_fixture->messenger->messages[0].icon, MessageIcon::Exclamation);
        QCOMPARE(m_fixture->messenger->messages[0].title, QStringLiteral("塔洛进销存"));
    }

    void okShowsTheResultAndFilterRefillsIt()
    {
        CustomerSaleFind *dialog = openDetail([](CustomerSaleFind *d) {
            setNovember(d);
            d->cmdXPOK->click();
            QVERIFY(!d->isVisible());
        });
        QVERIFY(dialog);
        auto *result = dialog->result();
        QVERIFY(result);
        QVERIFY(result->isVisible());
        // Nine rows: the heading, four lines, three subtotals and the total, as in the detail
        // test.
        QCOMPARE(result->grid().rows(), 9);
        QCOMPARE(result->grid().text(8, 1), QStringLiteral("合计"));
        QCOMPARE(result->grid().backColor(4, 3), GridColor(233, 233, 180));
        QCOMPARE(result->rowCountText(),
                 QStringLiteral("共 4 行")); // bill lines only, not subtotals or the total
        // Lists left at 全部 are named so, with full-width spaces between the parts.
        QVERIFY2(result->criteriaLineText().startsWith(
                     QStringLiteral("日期：2026-11-01 至 2026-11-30　物料：全部　客户：全部　业务员：全部")),
                 qPrintable(result->criteriaLineText()));
        QVERIFY(m_fixture->messenger->messages.isEmpty());

        // Filter shows the same dialog with its values; its OK refills the same window.
        result->button("Filter")->trigger();
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->DTPicker1->date(), QDate(2026, 11, 1));
        // Unchecking Check1 drops the subtotal rows, so the grid falls from 9 rows to 6, while the
        // line count stays at 4.
        dialog->Check1->setChecked(false);
        dialog->cmdXPOK->click();
        QCOMPARE(dialog->result(), result);
        QCOMPARE(result->grid().rows(), 6);
        QCOMPARE(result->rowCountText(), QStringLiteral("共 4 行"));

        // Cancel while the window is open only hides the dialog.
        result->button("Filter")->trigger();
        QTRY_VERIFY(dialog->isVisible());
        dialog->cmdXPClose->click();
        QVERIFY(!dialog->isVisible());
        // The dialog is only hidden, not unloaded, and the result grid keeps its rows.
        QVERIFY(!dialog->isUnloaded());
        QCOMPARE(result->grid().rows(), 6);
        result->close();
    }

    void callingAgainWhileTheWindowIsOpenShowsTheSameDialog()
    {
        CustomerSaleFind *first = openDetail([](CustomerSaleFind *d) {
            setNovember(d);
            d->codeBox(2)->setText("01");
            d->cmdXPOK->click();
        });
        CustomerSaleFind *second = openDetail([](CustomerSaleFind *d) {
            QCOMPARE(d->codeBox(2)->text(), QStringLiteral("01"));
            QCOMPARE(d->DTPicker1->date(), QDate(2026, 11, 1));
        });
        // A second call while the result window is open reuses the dialog, with its previous
        // entries.
        QCOMPARE(second, first);
        first->result()->close();
    }

    void cancelBeforeAnyResultUnloads()
    {
        CustomerSaleFind *dialog = openDetail([](CustomerSaleFind *d) { d->cmdXPClose->click(); });
        // Cancelling before any result unloads the dialog, and once deferred deletions run the
        // report holds none.
        QVERIFY(!dialog || dialog->isUnloaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_fixture->report->customerSaleDetailFind());
    }

    void closingStoresWidthsAndStartsAfresh()
    {
        CustomerSaleFind *dialog = openDetail([](CustomerSaleFind *d) {
            setNovember(d);
            d->codeBox(0)->setText("A");
            d->cmdXPOK->click();
        });
        auto *result = dialog->result();
        QVERIFY(result);
        result->activateWindow();
        // This waits until the result window carries its tag after activation.
        QTRY_COMPARE(result->tag(), QStringLiteral("customerSaleDetailResult"));
        result->grid().setColWidth(3, 4321);
        result->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_fixture->report->customerSaleDetailFind());
        // Closing the window stores column 3's width in t_GS_tableInfo under the window's table
        // name with ftype 1. It also unloads the dialog.
        QCOMPARE(
            m_fixture->db.scalar(
                "select fwidth from t_GS_tableInfo where ftablename='RcustomerSaleDetailResult' and ftype=1 "
                "and fsequence=3"),
            QStringLiteral("4321"));

        // The next call loads a fresh dialog, and the next window restores the stored width.
        CustomerSaleFind *fresh = openDetail([](CustomerSaleFind *d) {
            // The fresh dialog does not keep the earlier "A".
            QCOMPARE(d->codeBox(0)->text(), QString());
            setNovember(d);
            d->cmdXPOK->click();
        });
        QVERIFY(fresh != dialog);
        auto *again = fresh->result();
        again->activateWindow();
        // The stored width comes back once the new window is activated.
        QTRY_COMPARE(again->grid().colWidth(3), 4321);
        again->close();
    }

    void databaseErrorsAreShown()
    {
        openDetail([this](CustomerSaleFind *d) {
            setNovember(d);
            // The entry table is dropped while the dialog is open, so OK fails. The message starts
            // with a Chinese sentence and names the table.
            QVERIFY(m_fixture->db.connection().executeScript("drop table tblSaleBillEntry"));
            d->cmdXPOK->click();
            QVERIFY(d->isVisible()); // the dialog stays with the user's input
        });
        QCOMPARE(m_fixture->messenger->messages.size(), 1);
        QCOMPARE(m_fixture->messenger->messages[0].icon, MessageIcon::Exclamation);
        // The driver's own words come after a Chinese sentence saying what failed.
        QVERIFY(m_fixture->messenger->messages[0].text.startsWith(QStringLiteral("数据库操作失败")));
        QVERIFY(m_fixture->messenger->messages[0].text.contains("tblSaleBillEntry"));
    }

    // Codes too long together for the procedure's condition: the message names the longest box and
    // the condition's limit, not the procedure's parameter.
    void tooLongCodesNameTheirBox()
    {
        openDetail([](CustomerSaleFind *d) {
            setNovember(d);
            for (int i = 0; i < 6; ++i)
                d->codeBox(i)->setText(QString(i == 3 ? 40 : 38, u'9'));
            d->cmdXPOK->click();
            QVERIFY(d->isVisible());
        });
        QCOMPARE(m_fixture->messenger->messages.size(), 1);
        QCOMPARE(m_fixture->messenger->messages[0].text,
                 QStringLiteral(
                     "代码合起来太长：这张报表的全部条件最多只能有 500 个字符。最长的代码在“客户代码（至）”"
                     "中（40 个字符），请输入较短的代码。"));
    }

    void summaryDialogHasNoSalespersonRange()
    {
        // As in openDetail, customerSaleSum runs the summary dialog's modal loop, and the timer
        // drives it. This dialog has no box 4 and no Check1, and it gives the 6 rows of the
        // summary test.
        QTimer::singleShot(0, this, [this] {
            CustomerSaleFind *d = m_fixture->report->customerSaleSumFind();
            QTRY_VERIFY(d && d->isVisible());
            QVERIFY(!d->codeBox(4));
            QVERIFY(!d->Check1);
            QCOMPARE(d->windowTitle(), QStringLiteral("客户销售情况汇总表"));
            setNovember(d);
            d->cmdXPOK->click();
            QCOMPARE(d->result()->grid().rows(), 6);
        });
        m_fixture->report->customerSaleSum();
        // The summary dialog stays loaded after OK, so its result window can still be reached and
        // closed here.
        m_fixture->report->customerSaleSumFind()->result()->close();
    }
};

QTEST_MAIN(tst_CustomerSaleFind)
#include "tst_customersalefind.moc"
