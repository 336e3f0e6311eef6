/*
 * Exercises the XLSX export of a FlexGrid: the number format read off a cell's shown text, cells
 * written as shown text with the fixed column left out, an existing workbook replaced, rows split
 * over several worksheets, worksheet names and document properties taken from the report, overlong
 * cells cut, and an unwritable path reported. Each check reads one member of the written archive
 * through `part`, which runs the external unzip command, so these tests need unzip on the path.
 * The checks are substring matches against the raw XML of that member.
 */
#include "view/xlsxexport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;

namespace {
// Runs `unzip -p`, which writes the named archive member to standard output, and returns that
// output decoded as UTF-8. If unzip cannot start or the member is absent, the output is empty, so
// the caller's contains() checks fail rather than crash.
QString part(const QString &xlsx, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, name});
    // Waits up to Qt's default 30 seconds.
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}
} // namespace

class tst_XlsxExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A number cell's format shows the value as the grid's text does.
    void formatShowsTheGridsText_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("format");
        // Separators in the text give "#,", each digit after the point gives one zero, and a
        // trailing % gives a percent format. For example, "5.392157" has six decimals, so the
        // expected format is "0.000000".
        QTest::newRow("whole with separators") << "1,375" << QByteArray("#,##0");
        QTest::newRow("rounded to none") << "90" << QByteArray("0");
        QTest::newRow("cents") << "-20,736.50" << QByteArray("#,##0.00");
        QTest::newRow("six decimals") << "5.392157" << QByteArray("0.000000");
        QTest::newRow("percent") << "26.67%" << QByteArray("0.00%");
    }
    void formatShowsTheGridsText()
    {
        QFETCH(QString, shown);
        QFETCH(QByteArray, format);
        QCOMPARE(spreadsheetFormat(shown), format);
    }

    // A grid of the fixed column and two data columns, two rows: the sheet holds A1:B2.
    void cellsAsShownTextInPlace()
    {
        // Column 0 is the fixed column and is left out of the sheet, so grid column 1 lands in A
        // and column 2 in B. The heading row plus the one added item make rows 1 and 2, which
        // gives A1:B2.
        FlexGrid g(1, 3);
        g.setText(0, 0, "id");
        g.setText(0, 1, "物料名称");
        g.setText(0, 2, "金额");
        // Even with this column format, B2 is expected as inline text holding the formatted
        // string, not as a number.
        g.setColFormat(2, "#,##0.00");
        // Tab-separated fields fill columns 0, 1 and 2 in order. The value 1234.5 under "#,##0.00"
        // shows as "1,234.50", which is what B2 must hold.
        g.addItem("7\t螺栓\t1234.5");
        QTemporaryDir dir;
        // A non-ASCII file name checks that the path survives the write.
        const QString path = dir.filePath("导出.xlsx");
        QVERIFY(exportToXlsx(g, path));
        const QString sheet = part(path, "xl/worksheets/sheet1.xml");
        QVERIFY2(sheet.contains(R"(<dimension ref="A1:B2"/>)"), qPrintable(sheet.left(400)));
        QVERIFY(sheet.contains(R"(<c r="A1" s="1" t="inlineStr"><is><t>物料名称</t></is></c>)"));
        QVERIFY(sheet.contains(
            R"(<c r="B2" s="1" t="inlineStr"><is><t>1,234.50</t></is></c>)")); // as shown, a text
        // The fixed column's heading and value must appear nowhere in the sheet.
        QVERIFY(!sheet.contains(">id<") && !sheet.contains(">7<"));
        // The stylesheet must carry Excel's text number format "@".
        QVERIFY(part(path, "xl/styles.xml").contains(R"(formatCode="@")"));
    }

    // Over an existing workbook: replaced whole, no partial file left beside it.
    void replacesAnExistingFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("报表.xlsx");
        QFile old(path);
        // A 3-byte placeholder stands at the target path before the export.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        FlexGrid g(2, 3);
        g.setText(1, 1, "x");
        QVERIFY(exportToXlsx(g, path));
        // Only the target name may remain in the folder, with no temporary sibling. A size above
        // the placeholder's 3 bytes shows the content was replaced.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"报表.xlsx"});
        QVERIFY(QFileInfo(path).size() > 3);
    }

    // More rows than a worksheet holds: the rest goes on, under the headings again, on the next sheet.
    void rowsBeyondASheetContinueOnTheNext()
    {
        FlexGrid g(1, 2);
        g.setText(0, 1, "物料");
        // This adds seven data rows to the single data column, values 1 to 7.
        for (int i = 1; i <= 7; ++i)
            g.addRow({QString(), QString::number(i)});
        QTemporaryDir dir;
        const QString path = dir.filePath("x.xlsx");
        // With 4 rows a sheet, the rows split as 1–3, 4–6 and 7 over three sheets, each under its
        // own heading row. Only one data column exists, so every sheet spans column A alone.
        QVERIFY(exportToXlsx(g, path, XlsxCells::Texts, 4)); // a heading and three rows a sheet
        QVERIFY(part(path, "xl/worksheets/sheet1.xml").contains(R"(<dimension ref="A1:A4"/>)"));
        const QString third = part(path, "xl/worksheets/sheet3.xml");
        // The third sheet holds the heading and row 7, hence A1:A2.
        QVERIFY2(third.contains(R"(<dimension ref="A1:A2"/>)"), qPrintable(third.left(400)));
        QVERIFY(third.contains(R"(<c r="A1" s="1" t="inlineStr"><is><t>物料</t></is></c>)"));
        QVERIFY(
            third.contains(R"(<c r="A2" s="1" t="inlineStr"><is><t>7</t></is></c>)")); // the last row kept
    }

    // A workbook names its worksheets after the report and carries its title and criteria; a column the
    // window hides is hidden in the sheet too.
    void namedAfterTheReport()
    {
        FlexGrid g(1, 4);
        g.setText(0, 1, "存货代码");
        g.setText(0, 2, "批次号");
        g.setText(0, 3, "实存数量");
        // Grid column 2 maps to sheet column B (the fixed column is dropped), so the hidden column
        // shows up as col min=2 max=2.
        g.setColHidden(2, true);
        for (int i = 1; i <= 3; ++i)
            g.addRow({QString(), QStringLiteral("A0%1").arg(i), QString(), QString::number(i)});
        QTemporaryDir dir;
        const QString path = dir.filePath("x.xlsx");
        // With 3 rows a sheet, the three data rows need two worksheets, named after the title and
        // then the title with " 2". Designated initializers here need C++20.
        QVERIFY(exportToXlsx(
            g, path, XlsxCells::Texts, 3,
            {.title = QStringLiteral("存货存量比较表"), .criteria = QStringLiteral("物料：全部")}));
        const QString book = part(path, "xl/workbook.xml");
        QVERIFY2(book.contains(R"(<sheet name="存货存量比较表" sheetId="1")"), qPrintable(book));
        QVERIFY(book.contains(R"(<sheet name="存货存量比较表 2" sheetId="2")"));
        const QString core = part(path, "docProps/core.xml");
        QVERIFY(core.contains("<dc:title>存货存量比较表</dc:title>"));
        QVERIFY(core.contains("<dc:subject>物料：全部</dc:subject>"));
        QVERIFY2(part(path, "xl/worksheets/sheet1.xml").contains(R"(<col min="2" max="2" width=)"),
                 qPrintable(part(path, "xl/worksheets/sheet1.xml").left(600)));
        QVERIFY(part(path, "xl/worksheets/sheet1.xml").contains(R"(hidden="1")"));
    }

    void worksheetNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("as it is") << "应收款账龄分析表" << 1 << "应收款账龄分析表";
        QTest::newRow("numbered") << "应收款账龄分析表" << 3 << "应收款账龄分析表 3";
        // Each run of forbidden characters turns into one space and trailing ones vanish, for
        // example "a/b:c[1]*?\" gives "a b c 1".
        QTest::newRow("forbidden characters") << "a/b:c[1]*?\\" << 1 << "a b c 1";
        QTest::newRow("quotes at the ends") << "'x'" << 1 << "x";
        // Names are cut to Excel's 31 characters with the number included: " 2" takes two, leaving
        // 29 of the 40.
        QTest::newRow("cut to 31 with the number") << QString(40, u'表') << 2 << QString(29, u'表') + " 2";
        // Each emoji is one character though it is two UTF-16 units: 20 plus 11 emoji make 31, so
        // the twelfth is dropped.
        QTest::newRow("emoji counted once") << QString(20, u'表') + QStringLiteral("😀😀😀😀😀😀😀😀😀😀😀😀") << 1
                                            << QString(20, u'表') + QStringLiteral("😀😀😀😀😀😀😀😀😀😀😀");
        // A title with no usable character falls back to "Sheet" plus the number.
        QTest::newRow("nothing left") << "///" << 2 << "Sheet2";
    }
    void worksheetNames()
    {
        QFETCH(QString, title);
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(worksheetName(title, number), name);
    }

    // A cell longer than a workbook takes is cut with a mark; the rest of the export goes on.
    void overlongCellIsCut()
    {
        FlexGrid g(1, 3);
        // 40000 characters exceed Excel's cell limit of 32767. The following cell is there to show
        // the export goes on past the cut one.
        g.addRow({QString(), QString(40000, u'字'), QStringLiteral("后")});
        QTemporaryDir dir;
        const QString path = dir.filePath("long.xlsx");
        const DbStatus st = exportToXlsx(g, path);
        // On failure, the error description is printed to explain it.
        QVERIFY2(st, qPrintable(st.ok() ? QString() : st.error().description()));
        const QString sheet = part(path, "xl/worksheets/sheet1.xml");
        QVERIFY(sheet.contains(QStringLiteral("字…（超长，已截断）</t>")));
        QVERIFY(sheet.contains(QStringLiteral("<t>后</t>")));
        // No run of 32767 characters may survive the cut, since the marker must fit within the
        // limit.
        QVERIFY(!sheet.contains(QString(32767, u'字')));
    }

    void unwritablePlaceIsAnError()
    {
        FlexGrid g(1, 2);
        // The path's folder does not exist, so the write must fail with an error that names the
        // path.
        const DbStatus st = exportToXlsx(g, "/nonexistent/folder/x.xlsx");
        QVERIFY(!st);
        QVERIFY(st.error().description().contains("/nonexistent/folder/x.xlsx"));
    }
};

// Nothing here opens a window, so a GUI-less QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_XlsxExport)
#include "tst_xlsxexport.moc"
