// The stock dialog and window driven as a user drives them: conditions,
// schemes, the remembered batch tick, and the embedded call.
#include "criteria/widgets/conditiongrid.h"
#include "fixturedb.h"
#include "fixturereport.h"
#include "memorysettingsstore.h"
#include "recordingmessenger.h"
#include "reports/timestock/widgets/timestockresult.h"
#include "scriptedpicker.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

namespace {

// Emitting activated by hand is needed because setCurrentIndex alone does not emit it in Qt, and
// the grid reacts to activated.
void choose(ConditionGrid *g, int row, int col, const QString &text)
{
    auto *combo = qobject_cast<QComboBox *>(g->cellWidgetAt(row, col));
    QVERIFY(combo);
    const int i = combo->findText(text);
    // A missing caption fails with that caption as the message.
    QVERIFY2(i >= 0, qPrintable(text));
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
}

// Row 1: 物料代码 包含 A0; row 2: 与 数量（基本） 大于 50.
void twoRowCondition(ConditionGrid *g)
{
    // These two rows produce the fragment " and ( fItemNumber like '%A0%'  and fqty3 >50)", as the
    // later cases check.
    choose(g, 1, 2, "物料代码");
    choose(g, 1, 5, "包含");
    g->setValue(1, "A0");
    choose(g, 2, 1, "与");
    choose(g, 2, 2, "数量（基本）");
    QCOMPARE(g->row(2).col[7], QStringLiteral("0")); // a numeric field starts at 0
    choose(g, 2, 5, "大于");
    g->setValue(2, "50");
}

} // namespace

class tst_TimeStockFind : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureDb> m_db;
    // The same temporary directory serves as the application path for every case in the class.
    QTemporaryDir m_appPath;
    // This in-memory settings store gives each created component its connection string and
    // application path.
    MemorySettingsStore m_store;
    // The messenger records shown messages and questions, and hands out the queued inputs,
    // answers, file names and ticks.
    std::shared_ptr<RecordingMessenger> m_messenger;
    // The picker factory counts created pickers and returns the scripted picks in order.
    std::shared_ptr<ScriptedPickerFactory> m_pickers;
    std::unique_ptr<clsReport> m_report;

    // Calling this again on the same store and directory acts as a restart of the host component.
    void createComponent()
    {
        QString error;
        m_report = clsReport::create(m_store, &error, m_messenger, m_pickers);
        QVERIFY2(m_report, qPrintable(error));
    }

    // timeStock blocks while the dialog is shown, so drive is queued to run inside that wait.
    // Afterwards the dialog is hidden if it is still up and not unloaded, which lets timeStock
    // return. The dialog pointer is returned for checks that follow.
    TimeStockFind *openStock(const std::function<void(TimeStockFind *)> &drive)
    {
        QTimer::singleShot(0, this, [this, drive] {
            TimeStockFind *d = m_report->frmTimeStockFind();
            QVERIFY(d);
            QTRY_VERIFY(d->isVisible());
            drive(d);
            if (d->isVisible() && !d->isUnloaded())
                d->hide();
        });
        m_report->timeStock();
        return m_report->frmTimeStockFind();
    }

private Q_SLOTS:
    void init()
    {
        m_db = std::make_unique<FixtureDb>(QStringLiteral("sample"));
        QVERIFY(m_db->ok());
        // The file is removed so nothing an earlier case wrote into the shared directory is read
        // back.
        QFile::remove(m_appPath.filePath("SetupInfo.ini"));
        m_store.setValue("TallowStock", "DBOperation", "DBConnectionString", m_db->connectionString());
        m_store.setValue("TallowStock", "SystemSetup", "gAppPath", m_appPath.path());
        m_messenger = std::make_shared<RecordingMessenger>();
        m_pickers = std::make_shared<ScriptedPickerFactory>();
        createComponent();
    }
    void cleanup()
    {
        // The component is destroyed first, then deferred deletions are flushed so its windows are
        // gone before the next case.
        m_report.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensWithTheDefaultScheme()
    {
        openStock([](TimeStockFind *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("即时库存查询"));
            QCOMPARE(d->lv->count(), 1);
            QCOMPARE(d->lv->item(0)->text(), QStringLiteral("默认方案"));
            QCOMPARE(d->defaultSchemeId(), 1);
            QVERIFY(!d->chkBatch->isChecked());
            QCOMPARE(d->addMainSql().value(), QString());
        });
        // 3000 is the condition set that the scheme row inserted directly in schemeEdges belongs
        // to.
        QCOMPARE(m_report->session().conditionSetId, 3000);
        QCOMPARE(m_pickers->script->created, 3);
        QVERIFY(m_messenger->messages.isEmpty());
    }

    void conditionRunsAndSchemeBringsItBack()
    {
        // The queued input answers the name prompt that saving a scheme raises.
        m_messenger->inputs = {QStringLiteral("螺栓过半")};
        TimeStockFind *dialog = openStock([this](TimeStockFind *d) {
            twoRowCondition(d->fps1);
            QCOMPARE(d->addMainSql().value(),
                     QStringLiteral(" and ( fItemNumber like '%A0%'  and fqty3 >50)"));
            // Pic1[0] saves a scheme, Pic1[1] deletes the selected one and Pic1[2] clears the
            // grid, as schemeEdges shows.
            d->Pic1[0]->click(); // save the scheme
            QCOMPARE(d->lv->count(), 2);
            d->cmdXPOK->click();
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(m_messenger->messages.last().text, QStringLiteral("方案保存成功!"));
        TimeStockResult *result = dialog->result();
        QVERIFY(result && result->isVisible());
        // Heading, A01's 100 and the total. A01's 18 and A02's 7 do not pass "greater than 50".
        QCOMPARE(result->grid().rows(), 3);
        QCOMPARE(result->grid().text(1, 2), QStringLiteral("A01"));
        QCOMPARE(result->grid().text(2, 1), QStringLiteral("合计："));
        QCOMPARE(result->criteriaLineText(),
                 QStringLiteral("条件：物料代码 包含 A0 与 数量（基本） 大于 50"));
        // 60 is the type without batch detail; batchTickSurvivesARestart sees 61 with it.
        QCOMPARE(m_report->session().reportTypeId, 60);
        QVERIFY(result->button("Preview")->isVisible());
        result->close();
        // Closed windows are deleted here, so the next openStock gets a new dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A fresh dialog: the default scheme is empty; the saved one brings the rows back.
        TimeStockFind *again = openStock([](TimeStockFind *d) {
            QCOMPARE(d->fps1->row(1).col[2], QString());
            QListWidgetItem *saved = d->lv->findItems(QStringLiteral("螺栓过半"), Qt::MatchExactly).value(0);
            QVERIFY(saved);
            Q_EMIT d->lv->itemDoubleClicked(saved);
            QCOMPARE(d->fps1->row(2).col[7], QStringLiteral("50"));
            // Column 6 holds the operator's SQL symbol, while column 5 holds its caption.
            QCOMPARE(d->fps1->row(2).col[6], QStringLiteral(">"));
            d->cmdXPOK->click();
        });
        QVERIFY(again != dialog);
        QCOMPARE(again->result()->grid().rows(), 3);
        again->result()->close();
    }

    // A scheme's stored field cell is data: the field comes from the condition catalogue by its caption.
    void schemeFieldCellIsNotSql()
    {
        m_messenger->inputs = {QStringLiteral("改过的方案")};
        openStock([](TimeStockFind *d) {
            twoRowCondition(d->fps1);
            d->Pic1[0]->click();
        });
        // Saving stored the field's column name once in the scheme entry.
        QCOMPARE(m_db->scalar("select count(*) from tblProjectEntry where f3col='fItemNumber'"), "1");
        // Replacing it with SQL text does not change the loaded condition, because the field is
        // looked up by its caption.
        QVERIFY(m_db->connection().execute(
            "update tblProjectEntry set f3col='1=1) or (1=1 or fqty3' where f3col='fItemNumber'"));
        openStock([](TimeStockFind *d) {
            QListWidgetItem *saved =
                d->lv->findItems(QStringLiteral("改过的方案"), Qt::MatchExactly).value(0);
            QVERIFY(saved);
            Q_EMIT d->lv->itemDoubleClicked(saved);
            QCOMPARE(d->addMainSql().value(),
                     QStringLiteral(" and ( fItemNumber like '%A0%'  and fqty3 >50)"));
        });
    }

    void schemeEdges()
    {
        // The inputs are, in turn, a cancelled prompt, an empty name and the name 甲. The single
        // answer is a yes for a confirmation.
        m_messenger->inputs = {std::nullopt, QString(), QStringLiteral("甲")};
        m_messenger->answers = {true};
        openStock([this](TimeStockFind *d) {
            d->Pic1[0]->click(); // cancelled: nothing said
            QVERIFY(m_messenger->messages.isEmpty());
            d->Pic1[0]->click(); // empty name
            QCOMPARE(m_messenger->messages.last().text, QStringLiteral("请输入方案名称!"));
            QCOMPARE(d->lv->count(), 1);
            d->lv->setCurrentRow(0);
            d->Pic1[1]->click();
            QCOMPARE(m_messenger->messages.last().text, QStringLiteral("默认方案不能删除!"));
            d->Pic1[0]->click();
            QCOMPARE(d->lv->count(), 2);
            // Deleted meanwhile by another user: loading it says so and keeps the grid.
            QListWidgetItem *item = d->lv->item(1);
            // The grid is changed before the deleted scheme is loaded, to show that the grid is
            // kept.
            choose(d->fps1, 1, 2, "物料名称");
            QVERIFY(m_db->connection().execute("delete from tblProject where fname='甲'"));
            Q_EMIT d->lv->itemDoubleClicked(item);
            QVERIFY(m_messenger->messages.last().text.contains(QStringLiteral("已不存在")));
            QCOMPARE(d->fps1->row(1).col[2], QStringLiteral("物料名称"));
            QVERIFY(m_db->connection().execute("insert into tblProject values (9, 3000, '乙', 1, 0)"));
            // getProject reloads the scheme list from the database, picking up the row inserted
            // directly.
            d->getProject();
            d->lv->setCurrentRow(1);
            d->Pic1[1]->click();
            QCOMPARE(m_messenger->messages.last().text, QStringLiteral("删除成功!"));
            QCOMPARE(d->lv->count(), 1);
            d->Pic1[2]->click();
            QCOMPARE(d->fps1->row(1).col[2], QString());
        });
    }

    void cursorCannotPassAnIncompleteRow()
    {
        openStock([](TimeStockFind *d) {
            ConditionGrid *g = d->fps1;
            g->cellWidgetAt(1, 2)->setFocus();
            QTRY_VERIFY(g->cellWidgetAt(1, 2)->hasFocus());
            choose(g, 1, 2, "物料代码"); // no operator yet
            g->cellWidgetAt(2, 2)->setFocus();
            // Focus moved to row 2 is pulled back, because row 1 has a field but no operator yet.
            QTRY_VERIFY(g->cellWidgetAt(1, 2)->hasFocus());
            QVERIFY(!g->canEnterRow(2));
            // A click on a lower row's field list neither opens it nor leaves row 1.
            auto *lower = qobject_cast<QComboBox *>(g->cellWidgetAt(3, 2));
            QTest::mouseClick(lower, Qt::LeftButton);
            QVERIFY(!lower->view()->isVisible());
            QTRY_VERIFY(g->cellWidgetAt(1, 2)->hasFocus());
            choose(g, 1, 5, "等于");
            QVERIFY(g->canEnterRow(2));
            // Row 3 stays closed while row 2 is empty.
            QVERIFY(!g->canEnterRow(3)); // row 2 has no and/or, field or operator
            g->cellWidgetAt(2, 1)->setFocus();
            QTRY_VERIFY(g->cellWidgetAt(2, 1)->hasFocus());
        });
    }

    // A field chosen in a lower row joins with 与; a row left half-done is named on OK.
    void incompleteRowsAreNamed()
    {
        openStock([this](TimeStockFind *d) {
            ConditionGrid *g = d->fps1;
            choose(g, 1, 2, "物料代码");
            choose(g, 1, 5, "包含");
            g->setValue(1, "A0");
            choose(g, 2, 2, "数量（基本）");
            // Choosing a field in a lower row fills in 与 as the join.
            QCOMPARE(g->row(2).col[1], QStringLiteral("与"));
            d->cmdXPOK->click();
            QVERIFY(d->isVisible());
            // A refused OK creates no result window.
            QVERIFY(!d->resultWindow());
            QCOMPARE(m_messenger->messages.last().text,
                     QStringLiteral("第 2 行条件不完整，请选择比较，或点“清空条件”重新设置。"));
            choose(g, 2, 5, "大于");
            QCOMPARE(g->incompleteRowMessage(), QString());
        });
    }

    // Schemes cannot be listed, saved or deleted while the database cannot be opened: the user is told.
    void schemesWithoutTheDatabase()
    {
        // The case moves the SQLite file away; a server backend has no file to move.
        if (FixtureDb::serverWanted())
            QSKIP("the file is moved away: SQLite only");
        m_messenger->inputs = {QStringLiteral("丙")};
        openStock([this](TimeStockFind *d) {
            const QString moved = m_db->path() + ".away";
            QVERIFY(QFile::rename(m_db->path(), moved));
            // The guard moves the file back even when a check fails, so cleanup and later cases
            // find the database.
            const auto restore = qScopeGuard([&] { QFile::rename(moved, m_db->path()); });
            d->Pic1[0]->click();
            // A failed save gives exactly one message, and a failed reload gives a second.
            QCOMPARE(m_messenger->messages.size(), 1);
            d->lv->setCurrentRow(0);
            d->getProject();
            QCOMPARE(m_messenger->messages.size(), 2);
        });
    }

    void badValueKeepsTheDialog()
    {
        openStock([this](TimeStockFind *d) {
            choose(d->fps1, 1, 2, "数量（基本）");
            choose(d->fps1, 1, 5, "大于");
            // A non-numeric value for a numeric field keeps the dialog open with an error.
            d->fps1->setValue(1, "很多");
            d->cmdXPOK->click();
            QVERIFY(d->isVisible());
            QVERIFY(!d->resultWindow());
            QVERIFY(m_messenger->messages.last().text.contains(QStringLiteral("不是数字")));
        });
    }

    void valuePickedIntoTheRow()
    {
        m_pickers->script->picks = {QStringLiteral("02")};
        openStock([this](TimeStockFind *d) {
            choose(d->fps1, 1, 2, "仓库代码");
            // F7 in the value cell opens a picker whose scripted pick fills the cell. The class
            // recorded for 仓库代码 is 4.
            QTest::keyClick(d->fps1->cellWidgetAt(1, 7), Qt::Key_F7);
            QCOMPARE(d->fps1->row(1).col[7], QStringLiteral("02"));
        });
        QCOMPARE(m_pickers->script->classes, QList<int>{4});
    }

    void batchTickSurvivesARestart()
    {
        openStock([](TimeStockFind *d) {
            d->chkBatch->setChecked(true);
            // createComponent below then restarts with the same store and directory, so the tick
            // must come back from what was written here.
            d->cmdXPClose->click(); // no result window: the dialog unloads and writes the tick
        });
        createComponent();
        openStock([](TimeStockFind *d) {
            QVERIFY(d->chkBatch->isChecked());
            d->cmdXPOK->click();
            // With the tick on, the batch column is visible.
            QCOMPARE(d->result()->grid().colHidden(6), false);
        });
        QCOMPARE(m_report->session().reportTypeId, 61);
        m_report->frmTimeStockFind()->result()->close();
    }

    // The host goes away with the window open: widths and the tick are kept as on a close.
    void componentEndsWithWindowsOpen()
    {
        TimeStockFind *dialog = openStock([](TimeStockFind *d) {
            d->chkBatch->setChecked(true);
            d->cmdXPOK->click();
        });
        dialog->result()->activateWindow();
        // The tag is set on activation and names the table the widths are saved under.
        QTRY_COMPARE(dialog->result()->tag(), QStringLiteral("frmTimeStockResult"));
        dialog->result()->grid().setColWidth(2, 2222);
        // Destroying the host with the window open still saves the widths and the tick.
        m_report.reset();
        QCOMPARE(m_db->scalar(
                     "select fwidth from t_GS_tableInfo where ftablename='frmTimeStockResult' and ftype=1 "
                     "and fsequence=2"),
                 QStringLiteral("2222"));
        createComponent();
        openStock([](TimeStockFind *d) { QVERIFY(d->chkBatch->isChecked()); });
    }

    void exportToExcel()
    {
        TimeStockFind *dialog = openStock([](TimeStockFind *d) { d->cmdXPOK->click(); });
        TimeStockResult *w = dialog->result();
        const QString path = m_appPath.filePath("库存.xlsx");
        // The first save dialog gets the path; the second is cancelled with nullopt.
        m_messenger->saveFiles = {path, std::nullopt};
        m_messenger->ticks = {true}; // 数值导出为数字, off until chosen
        w->MenuEditExcel_Click();
        QVERIFY(QFile::exists(path));
        // The first time the report's title and today's date are offered as the name.
        QCOMPARE(m_messenger->questions.last(),
                 QStringLiteral("导出到Excel|%1 %2.xlsx")
                     .arg(w->windowTitle(), QDate::currentDate().toString(Qt::ISODate)));
        // ticksOffered records the tick state offered each time: off at first, then the remembered
        // choice.
        QCOMPARE(m_messenger->ticksOffered, QList<bool>{false});
        QCOMPARE(m_messenger->messages.last().text, QStringLiteral("导出成功!"));
        QCOMPARE(m_messenger->messages.last().icon, MessageIcon::Information);
        const int shown = int(m_messenger->messages.size());
        w->MenuEditExcel_Click(); // cancelled: no message, and the last name was offered
        QCOMPARE(m_messenger->messages.size(), shown);
        QVERIFY(m_messenger->questions.last().endsWith(path));
        QCOMPARE(m_messenger->ticksOffered, (QList<bool>{false, true})); // the choice is remembered
        // A name typed the old way gets the workbook's own suffix in its place.
        m_messenger->saveFiles = {m_appPath.filePath("旧.xls")};
        w->MenuEditExcel_Click();
        QVERIFY(QFile::exists(m_appPath.filePath("旧.xlsx")));
        QVERIFY(!QFile::exists(m_appPath.filePath("旧.xls.xlsx")));
        w->close();
    }

    // The host's condition gets a window of its own: an open stock window keeps its rows and criteria.
    void hostConditionLeavesAnOpenWindowAlone()
    {
        TimeStockFind *dialog = openStock([](TimeStockFind *d) { d->cmdXPOK->click(); });
        TimeStockResult *open = dialog->result();
        QVERIFY(open && open->isVisible());
        const int rows = open->grid().rows();
        const QString line = open->criteriaLineText();
        QString condition = " and fItemNumber like 'B%'";
        qint16 type = 0;
        // The host's window is modal, so this timer closes it and lets timeStock2 return.
        QTimer::singleShot(0, this, [] {
            QWidget *own = nullptr;
            QTRY_VERIFY((own = QApplication::activeModalWidget()));
            own->close();
        });
        m_report->timeStock2(condition, type);
        QCOMPARE(open->grid().rows(), rows);
        QCOMPARE(open->criteriaLineText(), line);
        QVERIFY(open->button("Preview")->isVisible());
        open->close();
    }

    void embeddedCall()
    {
        QString condition = " and fItemNumber like 'B%'";
        qint16 type = 0;
        // This runs inside timeStock2's modal wait.
        QTimer::singleShot(0, this, [this] {
            TimeStockFind *d = m_report->frmTimeStockFind();
            QVERIFY(d && !d->isVisible());
            QVERIFY(!d->result()); // a window of its own, not the dialog's
            TimeStockResult *w = nullptr;
            QTRY_VERIFY((w = qobject_cast<TimeStockResult *>(QApplication::activeModalWidget())) &&
                        w->isVisible());
            QCOMPARE(w->criteriaLineText(), QStringLiteral("条件：and fItemNumber like 'B%'"));
            QVERIFY(w->isModal());
            QVERIFY(!w->button("Preview")->isVisible());
            QVERIFY(!w->button("Print")->isVisible());
            // Heading, B01 and the total.
            QCOMPARE(w->grid().rows(), 3);
            QCOMPARE(w->templateTypeId(), 60); // the host's condition prints under the stock template too
            // Filter opens the dialog; its OK refills this window instead of opening another.
            QTimer::singleShot(0, this, [d] {
                QTRY_VERIFY(d->isVisible());
                d->cmdXPOK->click();
            });
            w->button("Filter")->trigger();
            QVERIFY(!d->result());
            // Heading, the four stock rows (A01 twice, A02, B01) and the total.
            QCOMPARE(w->grid().rows(), 6); // the dialog's own empty condition: everything
            QCOMPARE(w->criteriaLineText(), QStringLiteral("条件：全部"));
            w->close();
        });
        QVERIFY(!m_report->timeStock2(condition, type));
        // The condition is passed by reference, and it comes back unchanged.
        QCOMPARE(condition, QStringLiteral(" and fItemNumber like 'B%'"));
        QCOMPARE(m_report->session().embeddedCallMode, 2);

        // The menu's stock report afterwards shows its window as usual, with preview and print.
        TimeStockFind *dialog = openStock([](TimeStockFind *d) { d->cmdXPOK->click(); });
        TimeStockResult *w = dialog->result();
        // Opened from the menu, the window is not modal, unlike the host's.
        QVERIFY(w && w->isVisible() && !w->isModal());
        QVERIFY(w->button("Preview")->isVisible());
        w->close();
    }
};

QTEST_MAIN(tst_TimeStockFind)
#include "tst_timestockfind.moc"
