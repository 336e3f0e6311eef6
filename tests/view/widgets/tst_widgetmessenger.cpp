// The standard dialogs behind the component's messages, driven as a user would.
#include "view/widgets/widgetmessenger.h"

#include <tallowreport/clsreport.h>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallow;

class tst_WidgetMessenger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(installChineseTexts()); }

    // A name typed without ".xlsx" over an existing workbook meets the overwrite
    // question, in Chinese; answering 否 keeps the old file.
    void savingOverAFileAsksFirst()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("库存.xlsx"));
        QFile old(existing);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old workbook");
        old.close();

        QString asked;
        bool dialogStayedOpen = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The question comes up inside accept(); answer it from the event loop it runs.
            QTimer::singleShot(0, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    box->button(QMessageBox::No)->click();
                }
            });
            dialog->selectFile(dir.filePath(QStringLiteral("库存")));
            static_cast<QDialog *>(dialog)->accept(); // as the 保存 button does
            dialogStayedOpen = dialog->isVisible();
            dialog->reject();
        });
        WidgetMessenger messenger;
        const auto name = messenger.saveFileName(QStringLiteral("导出到Excel"),
                                                 QStringLiteral("Excel文件(*.xlsx)"), QString());
        QVERIFY2(asked.contains(QStringLiteral("库存.xlsx")) && asked.contains(QStringLiteral("已存在")),
                 qPrintable(asked));
        QVERIFY(dialogStayedOpen);
        QVERIFY(!name);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old workbook"));
    }

    // The export's tick box stands in the save dialog as offered and hands back what the user chose.
    void saveDialogCarriesTheTick()
    {
        QTemporaryDir dir;
        QString caption;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *tick = dialog->findChild<QCheckBox *>(QStringLiteral("tick"));
            if (!tick || tick->isChecked()) {
                dialog->reject();
                return;
            }
            caption = tick->text();
            tick->setChecked(true);
            dialog->selectFile(dir.filePath(QStringLiteral("新")));
            static_cast<QDialog *>(dialog)->accept();
        });
        WidgetMessenger messenger;
        bool values = false;
        const auto name =
            messenger.saveFileName(QStringLiteral("导出到Excel"), QStringLiteral("Excel文件(*.xlsx)"),
                                   QString(), &values, QStringLiteral("数值导出为数字"));
        QVERIFY(name);
        QCOMPARE(caption, QStringLiteral("数值导出为数字"));
        QVERIFY(values);
    }

    // The file list's 类型 column says 文件夹, not Qt's untranslated "Folder".
    void folderTypeInChinese()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("报表")));
        QString type;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *model = dialog->findChild<QFileSystemModel *>();
            const QString folder = QDir(dir.path()).filePath(QStringLiteral("报表"));
            QTRY_VERIFY(model && model->index(folder).isValid());
            type = model->index(folder).siblingAtColumn(2).data().toString();
            dialog->reject();
        });
        WidgetMessenger messenger;
        QVERIFY(!messenger.saveFileName(QStringLiteral("导出到Excel"), QStringLiteral("Excel文件(*.xlsx)"),
                                        QDir(dir.path()).filePath(QStringLiteral("库存.xlsx"))));
        QCOMPARE(type, QStringLiteral("文件夹"));
    }

    // A short message under a long title: the box is wide enough for the whole title.
    void shortMessageShowsItsWholeTitle()
    {
        const QString title = QStringLiteral("塔罗进销存管理系统（报表）");
        int width = 0, needed = 0;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                width = box->width();
                needed = box->fontMetrics().horizontalAdvance(title);
                box->accept();
            }
        });
        WidgetMessenger().message(QStringLiteral("保存成功!"), MessageIcon::Information, title);
        // The title bar's icon and buttons take about 100 pixels beside the title.
        QVERIFY2(width >= needed + 100, qPrintable(QStringLiteral("%1 < %2 + 100").arg(width).arg(needed)));
    }
};

QTEST_MAIN(tst_WidgetMessenger)
#include "tst_widgetmessenger.moc"
