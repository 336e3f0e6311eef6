// The command-line runner as a developer uses it: TSV out, errors on stderr with a non-zero exit.
#include "fixturedb.h"
#include "pdfpages.h"

#include <tallowreport/version.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow::test;

// Runs the runner as a separate process named by the TALLOW_CLI environment variable, so every
// check sees only its exit status, standard output and standard error. Most slots open a fresh
// FixtureDb named "sample" and pass its path with --database. Each slot ending in _data supplies
// the rows for the slot of the same name without the suffix.
class tst_Cli : public QObject
{
    Q_OBJECT

    struct Run
    {
        // exitCode is what QProcess reports after the wait; out and err are decoded as UTF-8
        // because the expected strings hold Chinese text.
        int exitCode;
        QString out, err;
    };
    // Starts the runner with the given arguments, waits up to 60 seconds and then reads both
    // streams. The wait's result is not checked here, so the callers' comparisons of exitCode and
    // out are what reveal a runner that did not finish.
    Run run(const QStringList &args)
    {
        QProcess p;
        p.start(qEnvironmentVariable("TALLOW_CLI"), args);
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private Q_SLOTS:
    // Ordering by fnumber fixes the row order, so the whole output can be compared exactly: a
    // header line of column names, then one tab-separated line per row, each ending in a newline.
    void queryPrintsTsv()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const Run r =
            run({"query", "--database", db.path(), "select fnumber, fname from tblStock order by fnumber"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("fnumber\tfname\n01\t原料仓\n02\t成品仓\n"));
    }

    // The book is named by its connection string instead of a database path, and the procedure's
    // parameters follow its name as name=value words.
    void callTakesNamedParameters()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const Run r =
            run({"call", "--connection", db.connectionString(), "sp_GS_MoneyReportA1", "fdate=2026-11-30"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("fcustid\tfCustIdName\tfamount1\tfamount2\tfamount3\tfamount4\n1\t供应"
                                       "商甲\t500\t200\t100\t600\n"));
    }

    // The runner fills the same grid as the window: rows, subtotal colours, total, formats.
    void runReport()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // base carries the report, the book and both date pickers; each run below appends its own
        // switches, so all outputs cover the same date range.
        const QStringList base{"run",   "customerSaleDetail",   "--database", db.path(),
                               "--set", "DTPicker1=2026-11-01", "--set",      "DTPicker2=2026-11-30"};
        // With --sql-only only the condition text is printed. txt(2)=01 becomes the customer-code
        // clause, the two dates become the fdate bounds, PC(0) becomes the fhookinterid check and
        // PC(2) becomes fstyleid=2, in that order, with the runner's doubled spaces kept.
        const Run sql = run(base + QStringList{"--sql-only", "--set", "PC(0)=已钩稽", "--set", "PC(2)=赊销",
                                               "--set", "txt(2)=01"});
        QCOMPARE(sql.exitCode, 0);
        QCOMPARE(
            sql.out,
            QStringLiteral(
                " and (c.fnumber >= '01' or c.fnumber like '%01%')  and a.fdate>='2026-11-01' "
                "and a.fdate<='2026-11-30'  and isnull(a.fhookinterid,0)<>0 and isnull(a.fstyleid,0)=2\n"));
        // The JSON carries the grid. rows is the row count, rowBackColors is keyed by row index as
        // a string, and text is an array of rows of cell strings. Here there are 9 rows, coloured
        // rows 4, 5 and 7, and the last row's column 11 reads 99.44.
        const Run json = run(base + QStringList{"--format", "json"});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(o["rows"].toInt(), 9);
        QCOMPARE(o["rowBackColors"].toObject().keys(), (QStringList{"4", "5", "7"}));
        QCOMPARE(o["text"].toArray()[8].toArray()[11].toString(), QStringLiteral("99.44"));
        // With Check1 set to 0 the TSV has 6 newline-terminated lines, header included, and the
        // header still begins with the finterid column.
        const Run tsv = run(base + QStringList{"--format", "tsv", "--set", "Check1=0"});
        QCOMPARE(tsv.out.count('\n'), 6);
        QVERIFY(tsv.out.startsWith("finterid\t日期\t"));
        // With no --format the runner writes its plain text form, and the summary still shows its
        // total label.
        const Run text =
            run({"run", "customerSaleSum", "--database", db.path(), "--set", "DTPicker1=2026-11-01"});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains(QStringLiteral("合计")), qPrintable(text.out));
    }

    // --language en: the headings, the total, the criteria line and the printed title and counter in
    // English; the controls, the values --set takes and the cells as they were. Chinese by default.
    void runInEnglish()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const QStringList base{"run",   "customerSaleSum",      "--database", db.path(),
                               "--set", "DTPicker1=2026-11-01", "--set",      "DTPicker2=2026-11-30"};
        // Here --language comes after the command; the PDF run below puts it before the command
        // and in the --language=en spelling.
        const Run tsv = run(base + QStringList{"--format", "tsv", "--language", "en"});
        QCOMPARE(tsv.exitCode, 0);
        // SkipEmptyParts drops the empty piece after the final newline, so last() is the total
        // row, whose first cell is empty.
        const QStringList lines = tsv.out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.first().startsWith(QStringLiteral("finterid\tCustomer code\tCustomer name\t")),
                 qPrintable(lines.first()));
        QVERIFY2(lines.last().startsWith(QStringLiteral("\tTotal\t")), qPrintable(lines.last()));
        QVERIFY2(tsv.out.contains(QStringLiteral("甲公司")), qPrintable(tsv.out)); // the book's own text

        // The temporary directory and the PDF inside it are removed when the slot returns.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sum.pdf");
        const Run printed =
            run(QStringList{"--language=en"} + base + QStringList{"--format", "pdf", "--output", pdf});
        QCOMPARE(printed.exitCode, 0);
        QProcess text;
        // pdftotext with "-" writes the extracted text to its standard output, so the title, the
        // criteria line and the page counter are checked as a reader of the PDF would find them.
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        for (const char *expected : {"Customer Sales Summary", "Start date: 2026-11-01", "Page 1 of 2"})
            QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));

        // Without --language the same run uses the Chinese headings.
        const Run chinese = run(base + QStringList{"--format", "tsv"});
        QVERIFY(chinese.out.startsWith(QStringLiteral("finterid\t客户代码\t")));
        // An unsupported language is a command-line error with status 2, and the message names the
        // option.
        const Run wrong = run(base + QStringList{"--language", "fr"});
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY2(wrong.err.contains(QStringLiteral("--language")), qPrintable(wrong.err));
    }

    // A PDF's text is its text under any locale: a Chinese desktop's fontconfig names the faces in Chinese
    // and would pick one whose glyphs map back to look-alike radicals (⽇ for 日, ⻚ for 页).
    void pdfTextSearchesUnderAnyLocale_data()
    {
        // Each row's value becomes both LANG and LC_ALL for the runner; the C.UTF-8 row is the
        // baseline to compare against the Chinese locale.
        QTest::addColumn<QString>("lang");
        QTest::newRow("C") << "C.UTF-8";
        QTest::newRow("Chinese desktop") << "zh_CN.UTF-8";
    }
    void pdfTextSearchesUnderAnyLocale()
    {
        QFETCH(QString, lang);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        QTemporaryDir dir;
        const QString pdf = dir.filePath("notice.pdf");
        QProcess p;
        // Starts from the test's own environment so everything else, PATH included, is kept. Only
        // the locale is overridden, and LC_ALL is set too because it takes precedence over LANG.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", lang);
        env.insert("LC_ALL", lang);
        p.setProcessEnvironment(env);
        // Started directly instead of through run(), because run() cannot pass an environment.
        p.start(qEnvironmentVariable("TALLOW_CLI"),
                {"run", "stockNotice", "--database", db.path(), "--format", "pdf", "--output", pdf});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // The page counter is matched with optional whitespace around the 1, since extracted text
        // may carry spaces between the characters.
        QVERIFY2(printed.contains(QStringLiteral("存货存量比较表")) &&
                     printed.contains(QRegularExpression(QStringLiteral("第\\s*1\\s*页"))),
                 qPrintable(printed));
    }

    // PDF as the preview lays it out, with the stored page setup or one given for this run only.
    void runPdfAndCsv()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // Stores a page setup for type 200 with margins 500, 500, 800, 700 and orientation 1. The
        // first PDF below is expected to be landscape, so the stored row is what turns
        // customerSaleDetail's page.
        QVERIFY(db.connection().execute(
            "insert into tblPrintInfo(ftypeid,fleft,fright,ftop,fBottom,fOrientation) values(200, 500, 500, "
            "800, 700, 1)"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("detail.pdf");
        const QStringList base{"run",   "customerSaleDetail",   "--database", db.path(),
                               "--set", "DTPicker1=2026-11-01", "--set",      "DTPicker2=2026-11-30"};
        QCOMPARE(run(base + QStringList{"--format", "pdf", "--output", pdf}).exitCode, 0);
        QProcess info;
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished());
        const QString landscape = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(landscape.contains("842 x 595 pts"), qPrintable(landscape)); // A4, turned as stored
        // --page-setup takes the same five values in the order of the stored row. Here the margins
        // are unchanged and the orientation is 0, which gives portrait A4.
        QCOMPARE(
            run(base + QStringList{"--format", "pdf", "--output", pdf, "--page-setup", "500,500,800,700,0"})
                .exitCode,
            0);
        // The same QProcess is started again for the second pdfinfo once the first has finished.
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished());
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains("595 x 842 pts"));
        // The override applies to that run only: the stored orientation is still 1.
        QCOMPARE(db.scalar("select fOrientation from tblPrintInfo where ftypeid=200"), QStringLiteral("1"));

        // Left and right margins of 6000 are refused with the margin message, and the run exits
        // non-zero.
        const Run bad = run(
            base + QStringList{"--format", "pdf", "--output", pdf, "--page-setup", "6000,6000,800,700,0"});
        QVERIFY(bad.exitCode != 0);
        QVERIFY2(bad.err.contains(QStringLiteral("页边距太大")), qPrintable(bad.err));
        // The aging prints through its template: the default one until one is stored.
        const QStringList money{
            "run",      "moneyAge", "--database", db.path(), "--set", "DTPicker1=2026-11-30",
            "--format", "pdf",      "--output",   pdf};
        // No template row is stored for the aging yet, so it prints through the default template.
        // The output must still show the title, the run's date and the preparer label.
        QCOMPARE(run(money).exitCode, 0);
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("应收款账龄分析表")) && printed.contains("2026-11-30") &&
                     printed.contains(QStringLiteral("制表人")),
                 qPrintable(printed));
        // Stores bytes that are not a template under finterid 92. The next aging run must then
        // fail with the unusable-template message.
        QVERIFY(db.connection().execute("insert into tblReportPrint(finterid, fcontent) values(92, ?)",
                                        {QByteArray("not a template")}));
        const Run broken = run(money);
        QVERIFY(broken.exitCode != 0);
        QVERIFY2(broken.err.contains(QStringLiteral("打印模板无法使用")), qPrintable(broken.err));

        const QString csv = dir.filePath("detail.csv");
        QCOMPARE(run(base + QStringList{"--format", "csv", "--output", csv}).exitCode, 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The CSV starts with the UTF-8 byte-order mark EF BB BF, and mid(3) skips those three
        // bytes before decoding.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Lines end in CRLF; SkipEmptyParts drops the empty piece after the last one.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 9);
        QVERIFY2(lines.first().startsWith(QStringLiteral("日期,客户代码,")), qPrintable(lines.first()));
        QVERIFY(!lines.first().contains("finterid")); // hidden columns stay out, as on screen
    }

    void runStock()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // fps1(row,column) cells fill a condition grid: column 2 holds the field, 5 the
        // comparison, 7 the value, and column 1 of row 2 the joining word. The --sql-only run
        // shows row 1 becoming fItemNumber like '%A0%' and row 2 becoming fqty3 >50, joined by and
        // inside one bracket.
        const QStringList conditions{
            "--set", "fps1(1,2)=物料代码", "--set", "fps1(1,5)=包含",         "--set", "fps1(1,7)=A0",
            "--set", "fps1(2,1)=与",       "--set", "fps1(2,2)=数量（基本）", "--set", "fps1(2,5)=大于",
            "--set", "fps1(2,7)=50"};
        const Run sql =
            run(QStringList{"run", "timeStock", "--database", db.path(), "--sql-only"} + conditions);
        QCOMPARE(sql.exitCode, 0);
        QCOMPARE(sql.out, QStringLiteral(" and ( fItemNumber like '%A0%'  and fqty3 >50)\n"));
        // With chkBatch at 0 and the same conditions the TSV has three lines, a header and two
        // rows, one of them item A01.
        const Run tsv = run(QStringList{"run", "timeStock", "--database", db.path(), "--format", "tsv",
                                        "--set", "chkBatch=0"} +
                            conditions);
        QCOMPARE(tsv.exitCode, 0);
        QCOMPARE(tsv.out.count('\n'), 3);
        QVERIFY(tsv.out.contains(QStringLiteral("原料仓\t原料仓\tA01\t螺栓")));

        // Adds a saved scheme named in tblProject with one entry row: field fItemNumber,
        // comparison =, value B01.
        QVERIFY(db.connection().executeScript("insert into tblProject values (5, 3000, '只看钢板', 1, 0);"
                                              "insert into tblProjectEntry values (5, 3000, 1, '', "
                                              "'物料代码', 'fItemNumber', '2', '等于', '=', 'B01', '3');"));
        const Run scheme =
            run({"run", "timeStock", "--database", db.path(), "--scheme", "只看钢板", "--sql-only"});
        // The scheme's stored row yields the same bracketed clause the --set cells produce.
        QCOMPARE(scheme.out, QStringLiteral(" and ( fItemNumber='B01')\n"));
        // timeStock2 takes its condition text through --condition; with the store number 02 the
        // TSV has 4 lines.
        const Run embedded = run({"run", "timeStock2", "--database", db.path(), "--condition",
                                  " and fStockNumber='02'", "--set", "chkBatch=0", "--format", "tsv"});
        QCOMPARE(embedded.exitCode, 0);
        QCOMPARE(embedded.out.count('\n'), 4);
        // A scheme name that is not stored is an error that quotes the name back.
        const Run missing = run({"run", "timeStock", "--database", db.path(), "--scheme", "没有这个"});
        QVERIFY(missing.exitCode != 0);
        QVERIFY(missing.err.contains(QStringLiteral("没有这个")));
    }

    void runRefusesBadControls_data()
    {
        // named is the text the error must contain: the report, the control, the list entry, or
        // the yyyy-MM-dd format a bad date is held to.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown report") << QStringList{"run", "nothing"} << "nothing";
        QTest::newRow("unknown control")
            << QStringList{"run", "customerSaleSum", "--set", "txt(4)=1"} << "txt(4)";
        // 2026-02-30 has the right shape but is no calendar day, so the date check goes beyond the
        // pattern.
        QTest::newRow("bad date") << QStringList{"run", "customerSaleSum", "--set", "DTPicker1=2026-02-30"}
                                  << "yyyy-MM-dd";
        // The --sql-only output shows dates placed inside SQL text, so anything past yyyy-MM-dd,
        // such as quotes, slashes or a time part, must be refused.
        QTest::newRow("a date with SQL after it")
            << QStringList{"run", "customerSaleSum", "--set", "DTPicker1=2020-01-01' or '1'='1"}
            << "yyyy-MM-dd";
        QTest::newRow("a date with slashes")
            << QStringList{"run", "customerSaleSum", "--set", "DTPicker1=2020/01/01"} << "yyyy-MM-dd";
        QTest::newRow("a date with a time")
            << QStringList{"run", "customerSaleSum", "--set", "DTPicker1=2020-01-01T00:00:00"}
            << "yyyy-MM-dd";
        // PC lists accept only their known entries; any other entry is named in the error.
        QTest::newRow("unknown list entry")
            << QStringList{"run", "customerSaleSum", "--set", "PC(1)=作废"} << "作废";
        QTest::newRow("unknown sales method")
            << QStringList{"run", "customerSaleSum", "--set", "PC(2)=赠送"} << "赠送";
    }
    void runRefusesBadControls()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // --database is appended after the --set pairs, so options are accepted after the report
        // name as well.
        const Run r = run(args + QStringList{"--database", db.path()});
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.err.contains(named), qPrintable(r.err));
    }

    // A failure exits 1 with its reason; a command line that is wrong exits 2, with a hint that
    // names the command's --help.
    void failures_data()
    {
        // status is the exact exit code expected: 1 for a failure while working, 2 for a wrong
        // command line.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("status");
        QTest::newRow("bad SQL") << QStringList{"query", "select fnope from tblStock"} << "fnope" << 1;
        // An unknown procedure or parameter counts as a wrong command line with status 2, while
        // bad SQL in query is a failure with status 1.
        QTest::newRow("unknown procedure") << QStringList{"call", "sp_nothing"} << "sp_nothing" << 2;
        QTest::newRow("unknown parameter")
            << QStringList{"call", "sp_GS_MoneyAge", "fwhat=1"} << "fwhat" << 2;
        // A strSql value of 301 characters fails with status 1, and the message quotes the length
        // 301.
        QTest::newRow("overlong condition")
            << QStringList{"call", "sp_GS_MoneyAge", "fdate=2026-11-30", "strSql=" + QString(301, 'x')}
            << "301" << 1;
        // The row names its own missing database, so the slot adds no fixture path, and the
        // message must repeat the path.
        QTest::newRow("missing database")
            << QStringList{"query", "--database", "/nonexistent/x.db", "select 1"} << "/nonexistent/x.db"
            << 1;
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "frobnicate" << 2;
        // query refuses text that holds a second statement after a semicolon.
        QTest::newRow("a second statement") << QStringList{"query", "select 1; delete from tblStock"}
                                            << QStringLiteral("一次只能执行一条语句") << 1;
        // template import refuses /dev/zero because it is a device, not a regular file.
        QTest::newRow("template from a device") << QStringList{"template", "import", "92", "/dev/zero"}
                                                << QStringLiteral("不是一个普通文件") << 1;
        // export with no file is a usage error whose hint points to the command's --help.
        QTest::newRow("template without a file") << QStringList{"template", "export", "92"}
                                                 << QStringLiteral("tallow-report template --help") << 2;
        // A full disk: an error, and the device stays a device (never replaced by a file).
        QTest::newRow("output to a full device")
            << QStringList{"run", "customerSaleSum", "--output", "/dev/full"} << "/dev/full" << 1;
        // "stock" is not a report name; the hint points to run --help.
        QTest::newRow("unknown report") << QStringList{"run", "stock"} << "tallow-report run --help" << 2;
        QTest::newRow("unknown option") << QStringList{"run", "inOutSum", "--colour"} << "--colour" << 2;
        QTest::newRow("bad control value")
            << QStringList{"run", "inOutSum", "--set", "DTPicker1=2026-02-30"} << "DTPicker1" << 2;
        QTest::newRow("bad scale") << QStringList{"demo", "create", "x.db", "--scale", "many"} << "--scale"
                                   << 2;
        // An empty printer name is a usage error whose message mentions the printer's name.
        QTest::newRow("printer of no name")
            << QStringList{"run", "customerSaleSum", "--printer", ""} << QStringLiteral("打印机的名称") << 2;
        // schema refuses a backend it does not know, here oracle, with status 2.
        QTest::newRow("schema of no backend")
            << QStringList{"schema", "--backend", "oracle"} << "oracle" << 2;
    }
    // Standard output that cannot be written    // Standard output that cannot be written (a full disk) fails
    // the command, whatever it prints.
    void fullStandardOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        // Any argument that is exactly DB is replaced with the fixture's path by the slot.
        QTest::newRow("query") << QStringList{"query", "--database", "DB", "select fnumber from tblStock"};
        QTest::newRow("call") << QStringList{"call", "--database", "DB", "sp_GS_MoneyReportA1",
                                             "fdate=2026-11-30"};
        // Rows that read no book, such as schema and the help texts, show that the write check
        // covers every output and not only query results.
        QTest::newRow("schema") << QStringList{"schema"};
        QTest::newRow("run --help") << QStringList{"run", "--help"};
        QTest::newRow("--help") << QStringList{"--help"};
    }
    void fullStandardOutput()
    {
        QFETCH(QStringList, args);
        // Skipped on systems without /dev/full, the device whose writes fail with no space left.
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full here");
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // The anchors limit the replacement to an argument that is exactly DB.
        args.replaceInStrings(QRegularExpression("^DB$"), db.path());
        QProcess p;
        // Standard output goes to /dev/full, so the runner's writes fail while standard error
        // stays readable for the message.
        p.setStandardOutputFile("/dev/full");
        p.start(qEnvironmentVariable("TALLOW_CLI"), args);
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(p.exitCode() != 0);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("无法写到标准输出")), qPrintable(err));
    }

    // A database whose path holds a semicolon is still one path.
    void databasePathWithASemicolon()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        QTemporaryDir dir;
        // The file name mixes Chinese characters with a semicolon.
        const QString odd = dir.filePath("账;套.db");
        QVERIFY(db.connection().executeScript("vacuum into '" + odd + "'")); // a whole copy, WAL included
        const Run r = run({"query", "--database", odd, "select count(*) as n from tblStock"});
        QCOMPARE(r.exitCode, 0);
        // The fixture's two stock rows come back, so the whole path reached the runner as one
        // database.
        QCOMPARE(r.out, QStringLiteral("n\n2\n"));
    }

    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // Commands that read a book get the fixture's path inserted right after the command name,
        // unless the row already gives --database. Each row then fails for its own reason and not
        // for lack of a book.
        const bool readsABook = QStringList{"query", "call", "run", "template"}.contains(args.first());
        if (readsABook && !args.contains("--database"))
            args.insert(1, "--database"), args.insert(2, db.path());
        // Where /dev/full exists as a regular file a write to it would succeed, so such rows are
        // skipped.
        if (args.contains("/dev/full") && QFileInfo("/dev/full").isFile())
            QSKIP("/dev/full is not a device here");
        QFETCH(int, status);
        const Run r = run(args);
        QCOMPARE(r.exitCode, status);
        QVERIFY2(r.err.contains(named), qPrintable(r.err));
        // A failure leaves standard output empty.
        QCOMPARE(r.out, QString());
        // After every row /dev/full must still not be a regular file, so a failed write may not
        // replace the device.
        QVERIFY(!QFileInfo("/dev/full").isFile());
    }

    // An output that names the book being read, or a file SQLite keeps beside it, is refused (by
    // file identity: a link or another spelling of the path too), and the book is as it was.
    void outputNeverOverTheBook_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        // The output value is appended after --output, then --database and the book follow it.
        const QStringList csv{"run", "stockNotice", "--format", "csv", "--output"};
        // In the slot, BOOK becomes the copied book's path and DIR its directory.
        QTest::newRow("the book") << csv << "BOOK";
        QTest::newRow("its write-ahead log") << csv << "BOOK-wal";
        QTest::newRow("its journal") << csv << "BOOK-journal";
        // This path resolves to the book only once sub exists, which the slot creates before the
        // run.
        QTest::newRow("another spelling") << csv << "DIR/./sub/../book.db";
        QTest::newRow("a link to it") << csv << "DIR/link.db";
        QTest::newRow("xlsx") << QStringList{"run", "stockNotice", "--format", "xlsx", "--output"} << "BOOK";
        QTest::newRow("pdf") << QStringList{"run", "stockNotice", "--format", "pdf", "--output"} << "BOOK";
        // For template default the output path follows the template number directly.
        QTest::newRow("default template") << QStringList{"template", "default", "92"} << "BOOK";
    }
    void outputNeverOverTheBook()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        QTemporaryDir dir;
        const QString book = dir.filePath("book.db");
        // Each row works on a fresh copy, so the row count checked afterwards reflects only this
        // run.
        QVERIFY(db.connection().executeScript("vacuum into '" + book + "'"));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        // QFile::link makes a symbolic link on Unix, so link.db differs from the book in name
        // only.
        QVERIFY(QFile::link(book, dir.filePath("link.db")));
        output.replace("BOOK", book).replace("DIR", dir.path());
        const Run r = run(args + QStringList{output, "--database", book});
        // The refusal is a command-line error with status 2, and the message refers to the book
        // being read.
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("正在读的账套")), qPrintable(r.err));
        // The book still answers a query with its 2 stock rows.
        const Run after = run({"query", "--database", book, "select count(*) as n from tblStock"});
        QCOMPARE(after.out, QStringLiteral("n\n2\n"));
    }

    // Every command answers -h and --help with its usage on standard output, and the runner its
    // version; the lists that bash completion reads have a name a line.
    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("shown");
        // The version macro is a string literal joined to its neighbours, so the expected text is
        // the program name, a space, the version and a newline.
        QTest::newRow("--version") << QStringList{"--version"}
                                   << "tallow-report " TALLOWREPORT_VERSION_STRING "\n";
        // The top-level help must describe the exit statuses.
        QTest::newRow("--help") << QStringList{"--help"} << QStringLiteral("退出状态");
        QTest::newRow("-h") << QStringList{"-h"} << QStringLiteral("退出状态");
        // For each command both -h and --help must print a usage line that names the command.
        for (const char *command : {"demo", "query", "call", "run", "template", "schema", "upgrade"}) {
            QTest::addRow("%s --help", command)
                << QStringList{command, "--help"} << QStringLiteral("用法：tallow-report %1").arg(command);
            QTest::addRow("%s -h", command)
                << QStringList{command, "-h"} << QStringLiteral("用法：tallow-report %1").arg(command);
        }
        // The surrounding newlines make inOutSum a whole line followed directly by inOutDaily.
        QTest::newRow("run --list") << QStringList{"run", "--list"} << "\ninOutSum\ninOutDaily\n";
        // --list-controls prints one control name a line, DTPicker1 directly above Te(0).
        QTest::newRow("--list-controls")
            << QStringList{"run", "inOutSum", "--list-controls"} << "DTPicker1\nTe(0)\n";
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, shown);
        const Run r = run(args);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(shown), qPrintable(r.out));
        // No help text may contain create table, which catches schema --help printing the schema
        // itself.
        QVERIFY2(!r.out.contains("create table"), "schema --help printed the schema");
        // Help and version leave standard error empty.
        QCOMPARE(r.err, QString());
    }

    // Paper a clerk can file, on two months of the demo book: every page of the sales detail
    // (banded across) and of the stock through its default template carries the title, the run's
    // criteria and a customer or item code, and no text lies outside a page.
    void printedPagesCarryTheirLabels_data()
    {
        // report holds the report name and its --set pairs; title and criteria are looked for as
        // plain text on every page, and code as a regular expression.
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("code"); // a customer's or an item's
        // The code pattern is two digits, a dot, two digits, a dot, three digits.
        QTest::newRow("sales detail, two months")
            << QStringList{"customerSaleDetail", "--set", "DTPicker1=2026-10-01", "--set",
                           "DTPicker2=2026-11-30"}
            << "客户销售情况明细表"
            << "起始日期：2026-10-01"
            << "\\d{2}\\.\\d{2}\\.\\d{3}";
        // The stock row sets only a contains-0 item condition, so the criteria line printed is the
        // field, the comparison and the value run together.
        QTest::newRow("stock, default template")
            << QStringList{"timeStock",      "--set", "fps1(1,2)=物料代码", "--set",
                           "fps1(1,5)=包含", "--set", "fps1(1,7)=0"}
            << "即时库存"
            << "条件：物料代码包含0"
            << "\\d{2}\\.\\d{2}\\.\\d{3}";
    }
    void printedPagesCarryTheirLabels()
    {
        QFETCH(QStringList, report);
        QFETCH(QString, title);
        QFETCH(QString, criteria);
        QFETCH(QString, code);
        // The directory is static, so the demo book made for the first row is reused by the second
        // and lasts until the program ends.
        static QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("demo.db"));
        // The demo book is created only when missing; --until sets the last day it covers and
        // --quiet keeps its progress off the output.
        if (!QFileInfo::exists(book))
            QCOMPARE(run({"demo", "create", "--database", book, "--until", "2026-12-12", "--quiet"}).exitCode,
                     0);
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        const Run r = run(QStringList{"run"} + report +
                          QStringList{"--database", book, "--format", "pdf", "--output", pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QList<PdfPage> pages = pdfPages(pdf);
        // More than two pages are required, so the labels are checked on middle pages too and not
        // only the first and last.
        QVERIFY(pages.size() > 2);
        const QRegularExpression codes(code);
        for (int i = 0; i < pages.size(); ++i) {
            const QString text = pages[i].text();
            const QString where = QStringLiteral("page %1: ").arg(i + 1);
            QVERIFY2(text.contains(title), qPrintable(where + text));
            QVERIFY2(text.contains(criteria), qPrintable(where + text));
            QVERIFY2(text.contains(codes), qPrintable(where + text));
            // outside() lists the text pieces placed off the page; the failure message joins them
            // with commas.
            QVERIFY2(pages[i].outside().isEmpty(), qPrintable(where + pages[i].outside().join(u',')));
        }
    }
};

// QTEST_GUILESS_MAIN builds a main on QCoreApplication, so no display is needed, and the moc
// include below supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
