// Printing on a real print queue: the runner's --printer hands a CUPS queue the
// pages --format pdf writes, grid and template reports alike, and a queue that
// does not exist or refuses jobs is an error with a non-zero exit.
// scripts/cups-for-tests.sh sets the queues up; without them the test skips.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Tests the runner's printing to a CUPS queue. Each case starts the CLI as a child process through
// run, which returns the exit code and the standard error. initTestCase builds a demo book once,
// and every later run appends its --database arguments. The main case first writes the report to a
// PDF and counts its pages with pdfinfo. It then sends the same report to the queue named in
// TALLOW_CUPS_QUEUE and polls TALLOW_CUPS_OUT for a new PDF with that page count. The other cases
// cover failures: a missing or refusing queue, and an lp that a signal kills.
class tst_PrintQueue : public QObject
{
    Q_OBJECT

    struct Run
    {
        // The child's exit code, with its whole standard error decoded as UTF-8 for the messages
        // of failed checks.
        int exitCode;
        QString err;
    };
    // Starts the runner named by TALLOW_CLI and waits up to two minutes. The wait's result is not
    // checked, so a run that times out is judged only by the exit code read afterwards.
    static Run run(const QStringList &args)
    {
        QProcess p;
        p.start(qEnvironmentVariable("TALLOW_CLI"), args);
        p.waitForFinished(120000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }
    // The page count from pdfinfo's "Pages:" line, or -1 when that line is missing. A file still
    // being written can give -1 or a smaller count, and the polling loop below retries on both.
    static int pages(const QString &pdf)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(30000);
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    // PDF names in the folder where the queue writes its jobs. A listing taken before printing and
    // one taken after show which file is the new job.
    static QStringList printed()
    {
        return QDir(qEnvironmentVariable("TALLOW_CUPS_OUT"))
            .entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }

    QTemporaryDir m_dir;
    // The --database option and the demo book's path, appended to every run after initTestCase.
    QStringList m_database;

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("TALLOW_CUPS_QUEUE"))
            QSKIP("No CUPS queue was set up (scripts/cups-for-tests.sh does, as root).");
        m_database = {QStringLiteral("--database"), m_dir.filePath(QStringLiteral("demo.db"))};
        const Run made =
            run(QStringList{"demo", "create"} + m_database + QStringList{"--until", "2026-12-12", "--quiet"});
        QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    }

    void jobArrivesWithThePagesOfThePdf_data()
    {
        QTest::addColumn<QStringList>("report");
        QTest::newRow("grid report, two months of sales detail") << QStringList{
            "customerSaleDetail", "--set", "DTPicker1=2026-10-01", "--set", "DTPicker2=2026-11-30"};
        QTest::newRow("stock through its default template") << QStringList{"timeStock"};
    }
    void jobArrivesWithThePagesOfThePdf()
    {
        QFETCH(QStringList, report);
        // Both runs share this report and these criteria, so the PDF and the print job hold the
        // same pages.
        const QStringList base = QStringList{"run"} + report + m_database;
        const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
        const Run file = run(base + QStringList{"--format", "pdf", "--output", pdf});
        QVERIFY2(file.exitCode == 0, qPrintable(file.err));
        const int expected = pages(pdf);
        // More than one page, so the comparison below can tell a whole job from one that was cut
        // short.
        QVERIFY(expected > 1);

        const QStringList before = printed();
        const Run job = run(base + QStringList{"--printer", qEnvironmentVariable("TALLOW_CUPS_QUEUE")});
        QVERIFY2(job.exitCode == 0, qPrintable(job.err));
        // The queue's backend writes the job a moment later.
        QString arrived;
        QElapsedTimer waited;
        waited.start();
        // Polls every 250 ms for up to 60 s. Any name missing from the earlier listing is the job;
        // if several appear, the last one listed is used.
        while (arrived.isEmpty() && waited.elapsed() < 60000) {
            for (const QString &name : printed())
                if (!before.contains(name))
                    arrived = QDir(qEnvironmentVariable("TALLOW_CUPS_OUT")).filePath(name);
            if (arrived.isEmpty())
                QTest::qWait(250);
        }
        QVERIFY2(!arrived.isEmpty(), "no job arrived from the queue within a minute (see /var/log/cups)");
        int got = -1;
        // Up to 40 tries 250 ms apart, about ten seconds, until the count equals the PDF's.
        for (int i = 0; i < 40 && got != expected; ++i) { // the file may still be being written
            got = pages(arrived);
            if (got != expected)
                QTest::qWait(250);
        }
        QCOMPARE(got, expected);
        QFile::remove(arrived);
    }

    void queueThatCannotTakeTheJob_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::newRow("no such queue") << QStringLiteral("TallowNoSuchQueue");
        // The queue named by TALLOW_CUPS_REFUSING.
        QTest::newRow("refuses jobs") << qEnvironmentVariable("TALLOW_CUPS_REFUSING");
    }
    void queueThatCannotTakeTheJob()
    {
        QFETCH(QString, queue);
        const Run job =
            run(QStringList{"run", "customerSaleSum"} + m_database + QStringList{"--printer", queue});
        QVERIFY(job.exitCode != 0);
        // The error has to name the queue it failed on.
        QVERIFY2(job.err.contains(queue), qPrintable(job.err));
    }

    // An lp that a signal ends is reported as such, not as an exit code.
    void lpKilledBySignal()
    {
        QTemporaryDir bin;
        QFile lp(bin.filePath(QStringLiteral("lp")));
        QVERIFY(lp.open(QIODevice::WriteOnly));
        // A script named lp that kills its own shell with signal 9, so the runner sees a signal
        // end instead of an exit code.
        lp.write("#!/bin/sh\nkill -9 $$\n");
        lp.close();
        QVERIFY(lp.setPermissions(lp.permissions() | QFile::ExeOwner));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Put first on PATH, so the runner finds this lp before the system's.
        env.insert(QStringLiteral("PATH"), bin.path() + u':' + env.value(QStringLiteral("PATH")));
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("TALLOW_CLI"),
                QStringList{"run", "customerSaleSum"} + m_database + QStringList{"--printer", "Office"});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // The message has to name the signal, 9 here.
        QVERIFY2(err.contains(QStringLiteral("lp 被信号 9 终止")), qPrintable(err));
    }
};

// A main without a GUI application: QCoreApplication is enough for child processes and
// QTest::qWait.
QTEST_GUILESS_MAIN(tst_PrintQueue)
#include "tst_printqueue.moc"
