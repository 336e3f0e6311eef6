// The template file: a round trip through bytes and the engine, the loader's
// refusals, records from a grid, and the pages a template makes.
#include "print/gui/pageoutput.h"
#include "print/gui/templatestore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;

namespace {

// An aging-like grid: column 0 hidden, a code, a name, an amount, column 3 hidden; two rows, a total.
FlexGrid sampleGrid()
{
    FlexGrid g(1, 6);
    const QStringList headings{"", "客户代码", "客户名称", "内码", "余额", "备注"};
    for (int c = 0; c < 6; ++c)
        g.setText(0, c, headings[c]);
    g.setColHidden(0, true);
    g.setColHidden(3, true);
    g.setColFormat(4, QStringLiteral("#,##0.00"));
    g.setColWidth(1, 1200);
    g.setColWidth(2, 2400);
    g.setColWidth(4, 1500);
    g.setColRepeat(1, true);
    g.addItem(QStringLiteral("x\tC01\t上海中联机械\t7\t1234.5\t"));
    g.addItem(QStringLiteral("x\tC02\t南京富源\t8\t\t无"));
    g.addItem(QStringLiteral("x\t合计\t\t\t1234.5\t"));
    return g;
}

QString pdfText(const QString &path)
{
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class tst_Template : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip()
    {
        const Template made =
            TemplateStore::defaultTemplate(sampleGrid(), QStringLiteral("应收款账龄分析表"));
        QTemporaryDir dir;
        const QString path = dir.filePath("t.grf");
        QVERIFY(made.saveFile(path));
        auto loaded = TemplateReport::fromFile(path);
        QVERIFY2(loaded, qPrintable(loaded.ok() ? QString() : loaded.error().description()));
        QCOMPARE(loaded->layout(), made);
        QCOMPARE(Template::load(loaded->layout().save()).value(), made);
        QCOMPARE(loaded->title(), QStringLiteral("应收款账龄分析表"));
        // Hidden columns take no field: f1 code, f2 name, f3 amount, f4 remark.
        QCOMPARE(made.columns.size(), 4);
        QCOMPARE(made.columns[2].heading, QStringLiteral("余额"));
        QCOMPARE(made.columns[2].field, QStringLiteral("f3"));
        // Text fields print what the window shows, a blank cell blank; the code column names the row.
        QCOMPARE(loaded->fieldType("f3"), int(TemplateField::Text));
        QCOMPARE(loaded->fieldType("f2"), int(TemplateField::Text));
        QCOMPARE(made.columns[0].repeat, true);
        QCOMPARE(made.columns[1].repeat, false);
        QVERIFY(made.page.fitWidth);
        QVERIFY(made.reportHeader.everyPage);
        QCOMPARE(loaded->fieldType("f9"), 0);
        QVERIFY(loaded->textControl(TemplateReport::Section::ReportHeader, 3));
        QVERIFY(!loaded->textControl(TemplateReport::Section::ReportHeader, 4));
        QVERIFY(loaded->textControl(TemplateReport::Section::ReportFooter, 2));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("named");
        const QByteArray good = TemplateStore::defaultTemplate(sampleGrid(), "T").save();
        const auto edited = [&](const std::function<void(QJsonObject &)> &change) {
            QJsonObject o = QJsonDocument::fromJson(good).object();
            change(o);
            return QJsonDocument(o).toJson();
        };
        QTest::newRow("empty") << QByteArray("  ") << "空的";
        QTest::newRow("not JSON") << QByteArray("<report/>") << "不是 JSON";
        QTest::newRow("another format") << edited([](QJsonObject &o) { o["format"] = "Grid++"; }) << "format";
        QTest::newRow("unknown version") << edited([](QJsonObject &o) { o["version"] = 9; }) << "版本 9";
        QTest::newRow("no report footer")
            << edited([](QJsonObject &o) { o.remove("reportFooter"); }) << "报表尾";
        QTest::newRow("field twice") << edited([](QJsonObject &o) {
            QJsonArray fields = o["fields"].toArray();
            fields.append(fields[0]);
            o["fields"] = fields;
        }) << "出现了两次";
        QTest::newRow("column of no field") << edited([](QJsonObject &o) {
            QJsonArray columns = o["columns"].toArray();
            QJsonObject c = columns[0].toObject();
            c["field"] = "f99";
            columns[0] = c;
            o["columns"] = columns;
        }) << "f99";
        QTest::newRow("bad type code") << edited([](QJsonObject &o) {
            QJsonArray fields = o["fields"].toArray();
            fields[0] = QJsonObject{{"name", "f1"}, {"type", 3}};
            o["fields"] = fields;
        }) << "类型码";
        QTest::newRow("negative width") << edited([](QJsonObject &o) {
            QJsonArray columns = o["columns"].toArray();
            QJsonObject c = columns[0].toObject();
            c["width"] = -5;
            columns[0] = c;
            o["columns"] = columns;
        }) << "width";
        // Refused without being converted to int first (undefined behaviour under the sanitizers).
        QTest::newRow("width beyond any int") << edited([](QJsonObject &o) {
            QJsonArray columns = o["columns"].toArray();
            QJsonObject c = columns[0].toObject();
            c["width"] = 3.9e121;
            columns[0] = c;
            o["columns"] = columns;
        }) << "width";
        QTest::newRow("50 MB") << QByteArray(50 * 1024 * 1024, ' ') + "{}"
                               << "上限";
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, named);
        const auto loaded = Template::load(bytes);
        QVERIFY(!loaded);
        QVERIFY2(loaded.error().description().startsWith(QStringLiteral("打印模板无法使用")) &&
                     loaded.error().description().contains(named),
                 qPrintable(loaded.error().description()));
    }

    // What can never print is refused when it is imported or saved, with the reason.
    void unprintableTemplates_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("named");
        QTest::newRow("printable") << ""
                                   << "";
        QTest::newRow("header taller than the page") << "header" << QStringLiteral("页面太小");
        QTest::newRow("margins wider than the paper") << "margins" << QStringLiteral("页边距");
        QTest::newRow("A10 paper") << "A10" << QStringLiteral("页边距");
    }
    void unprintableTemplates()
    {
        QFETCH(QString, change);
        QFETCH(QString, named);
        Template t = TemplateStore::defaultTemplate(sampleGrid(), "T");
        if (change == "header")
            t.reportHeader.height = 20000;
        else if (change == "margins")
            t.page.left = t.page.right = 9000;
        else if (change == "A10")
            t.paper = "A10";
        const auto why = TemplateStore::printProblem(t);
        if (named.isEmpty()) {
            QCOMPARE(why, std::nullopt);
        } else {
            QVERIFY(why);
            QVERIFY2(why->contains(named), qPrintable(*why));
        }
    }

    // Devices and pipes are refused at once; a file over the limit is named as such.
    void loadFileRefusals()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe.grf");
        QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
        const QString big = dir.filePath("big.grf");
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(Template::maxBytes + 10));
        }
        for (const auto &[path, named] :
             QList<std::pair<QString, QString>>{{"/dev/zero", QStringLiteral("不是一个普通文件")},
                                                {fifo, QStringLiteral("不是一个普通文件")},
                                                {big, QStringLiteral("上限")}}) {
            const auto loaded = Template::loadFile(path);
            QVERIFY(!loaded);
            QVERIFY2(loaded.error().description().contains(named), qPrintable(loaded.error().description()));
        }
    }

    // Records as the template windows deliver them: visible columns numbered from 1, the total
    // row a record too; an empty cell prints blank in the default template's text fields, as the
    // window shows it, and "0" in a number field of a template that asks for one.
    void recordsFromTheGrid_data()
    {
        QTest::addColumn<int>("amountType");
        QTest::addColumn<QString>("emptyAmount");
        QTest::newRow("default text field") << int(TemplateField::Text) << "C02\\s+南京富源\\s+无";
        QTest::newRow("number field") << int(TemplateField::Number) << "C02\\s+南京富源\\s+0.00\\s+无";
    }
    void recordsFromTheGrid()
    {
        QFETCH(int, amountType);
        QFETCH(QString, emptyAmount);
        const FlexGrid grid = sampleGrid();
        Template t = TemplateStore::defaultTemplate(grid, QStringLiteral("客户应收款报表"));
        t.fields[2].type = amountType;
        TemplateReport report(t);
        report.setColumnWidth(2, 9999); // overwritten from the grid's widths
        TemplateStore::fetchRecords(report, grid, 1);
        QCOMPARE(report.recordCount(), 3);
        QCOMPARE(report.layout().columns[1].width, 2400);
        const auto pages = report.layOut(1440);
        QVERIFY(!pages->error());
        QTemporaryDir dir;
        const QString path = dir.filePath("records.pdf");
        QVERIFY(writePdf(*pages, path));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QRegularExpression(emptyAmount)), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("C01\\s+上海中联机械\\s+1,234.50")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("合计\\s+1,234.50")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("内码")));          // the hidden column stays out
        QVERIFY(text.contains(QStringLiteral("客户应收款报表"))); // header control 1 holds the title
        QVERIFY(text.contains(QStringLiteral("制表人")));
    }

    // The stock's eleven columns (16,100 twips) against 15,838 printable in landscape A4: the default
    // template shrinks them onto one band rather than print 金额 alone on pages of its own.
    void defaultTemplateFitsThePrintableWidth()
    {
        const QList<int> widths{1100, 1300, 1900, 1500, 800, 1400, 1750, 1400, 1750, 1300, 1900};
        FlexGrid grid(1, int(widths.size()) + 1);
        grid.setColHidden(0, true);
        for (int c = 1; c <= widths.size(); ++c) {
            grid.setColWidth(c, widths[c - 1]);
            grid.setText(0, c, QStringLiteral("列%1").arg(c));
        }
        for (int r = 1; r <= 60; ++r)
            grid.addItem(QStringLiteral("\t物料%1").arg(r));
        TemplateReport report(TemplateStore::defaultTemplate(grid, QStringLiteral("即时库存"), false));
        TemplateStore::fetchRecords(report, grid, 1);
        const auto pages = report.layOut(); // at the printer's 600 units to the inch
        QVERIFY(report.layout().page.landscape());
        QCOMPARE(pages->colBandCount(), 1);
        QVERIFY(pages->scale() > 0.97 && pages->scale() < 1);
    }

    // The default report header (title and the run's criteria) and the headings on every page,
    // the report footer after the last row, the template's page text.
    void sectionsAcrossPages()
    {
        FlexGrid grid(1, 2);
        grid.setText(0, 1, QStringLiteral("存货名称"));
        for (int r = 1; r <= 120; ++r)
            grid.addItem(QStringLiteral("\t物料%1").arg(r));
        Template t = TemplateStore::defaultTemplate(grid, QStringLiteral("即时库存"), false);
        QCOMPARE(t.reportHeader.texts.size(), 3); // stock on hand: control 2 its criteria line, 3 unused
        QCOMPARE(t.reportHeader.texts[1].text, QStringLiteral("{criteria}"));
        QCOMPARE(t.reportHeader.texts[2].text, QString());
        t.pageFooter = QStringLiteral("共 {pages} 页，第 {page} 页");
        TemplateReport report(t);
        report.setCriteriaLine(QStringLiteral("条件：物料代码 包含 01.01"));
        TemplateStore::fetchRecords(report, grid, 1);
        const auto pages = report.layOut();
        QTemporaryDir dir;
        const QString path = dir.filePath("sections.pdf");
        QVERIFY(writePdf(*pages, path));
        const int n = pages->pageCount();
        QVERIFY(n >= 3);
        QProcess p;
        for (int i = 1; i <= n; ++i) {
            p.start("pdftotext", {"-f", QString::number(i), "-l", QString::number(i), "-layout", path, "-"});
            QVERIFY(p.waitForFinished());
            const QString page = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY(page.contains(QStringLiteral("即时库存")));
            QVERIFY(page.contains(QStringLiteral("条件：物料代码 包含 01.01")));
            QVERIFY(page.contains(QStringLiteral("存货名称")));
            QCOMPARE(page.contains(QStringLiteral("制表人")), i == n);
            QVERIFY2(page.contains(
                         QRegularExpression(QStringLiteral("共\\s*%1\\s*页，第\\s*%2\\s*页").arg(n).arg(i))),
                     qPrintable(page));
        }
    }
};

QTEST_MAIN(tst_Template)
#include "tst_template.moc"
