// Hostile text in every box that reaches SQL, through every report: each run
// either fills its grid or is refused with a message, and no table changes.
#include "fixturesession.h"
#include "memorysettingsstore.h"
#include "reports/headlessreport.h"

#include <QRegularExpression>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

const QStringList &hostileValues()
{
    static const QStringList values{
        QStringLiteral("'"),
        QStringLiteral("'; drop table canary; --"),
        QStringLiteral("' or '1'='1"),
        QStringLiteral("A01' --"),
        QStringLiteral("/* 注释 */ A01"),
        QStringLiteral("{{strSql}}"),
        QStringLiteral("a{{x}}b"),
        QString(QChar(0)) + QStringLiteral("A01"),
        QStringLiteral("＇ or ＇1＇=＇1"),
        QString(65536, u'x'),
        QString::fromUtf8("\xff\xfe\xc3"),
        QStringLiteral("A0\n1\r\t"),
        QStringLiteral("%_\\"),
    };
    return values;
}

// The code boxes a report's runner takes ("txt(0)", "Te(3)", "txt1(0)"): the first
// of each from/to pair (both are spliced alike), to keep the run short on the server.
QStringList codeBoxes(const HeadlessReport &report)
{
    QStringList boxes;
    for (const ControlDecl &control : report.declarations())
        if (control.type == ControlType::Code && control.caption.endsWith(QStringLiteral("（从）")))
            boxes << control.name;
    return boxes;
}

} // namespace

class tst_HostileInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureDb> m_db;

    QString counts()
    {
        QStringList out;
        for (const char *table :
             {"canary", "icitem", "tblCustomer", "tblStock", "tblStockBill", "tblStockBillEntry",
              "tblSaleBill", "tblSaleBillEntry", "tblMoneyBill", "tblProject"})
            out << m_db->scalar(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(table)));
        return out.join(u',');
    }

private Q_SLOTS:
    void initTestCase()
    {
        TALLOW_REQUIRE_BACKEND();
        m_db = std::make_unique<FixtureDb>(QStringLiteral("sample"));
        QVERIFY(m_db->ok());
        QVERIFY(m_db->connection().executeScript(
            "create table canary (x integer); insert into canary values (1);"));
    }

    void everyBoxOfEveryReport_data()
    {
        QTest::addColumn<QString>("report");
        for (const QString &name : headlessReportNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyBoxOfEveryReport()
    {
        QFETCH(QString, report);
        const auto held = sessionOn(*m_db);
        QVERIFY(held);
        Session &session = *held;
        const QString before = counts();
        const auto probe = makeHeadlessReport(report);
        QVERIFY(probe);
        const QStringList boxes = codeBoxes(*probe);
        if (boxes.isEmpty())
            QSKIP("no code box"); // timeStock2 takes the host's condition, not the user's
        int refused = 0, ran = 0;
        ConnectionScope scope(session.db); // one connection for all the runs, as a window's session holds it
        QVERIFY(scope.ok());
        for (const QString &box : boxes) {
            for (const QString &value : hostileValues()) {
                auto r = makeHeadlessReport(report);
                if (r->set(box, value)) {
                    ++refused; // refused with a message before any SQL
                    continue;
                }
                FlexGrid grid;
                const DbStatus st = r->run(session, grid);
                if (!st) {
                    // Refused by the database with its reason (a too long or too complex value) is fine;
                    // a statement the value broke is not.
                    const QString why = st.error().description();
                    QVERIFY2(
                        !why.isEmpty() && !why.contains("syntax") && !why.contains("unrecognized token") &&
                            !why.contains("unterminated"),
                        qPrintable(box + QStringLiteral("=") + value.left(40) + QStringLiteral(": ") + why));
                    ++refused;
                } else {
                    ++ran;
                }
            }
        }
        QCOMPARE(counts(), before);
        QVERIFY2(ran > 0, "every hostile value refused: the boxes were not tried");
        qInfo("%s: %d boxes, %d runs, %d refused", qPrintable(report), int(boxes.size()), ran, refused);
    }

    // A backslash before a quote is a plain character to the component; a server that reads it as an
    // escape (standard_conforming_strings off) must not be handed the text: every connection sets it on.
    // Through the item rights of a user who may see A01 only, the value returns no more rows than none.
    void backslashWithNonStandardStrings()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        if (db.connection().dialect().backend() == Backend::PostgreSql)
            QVERIFY(db.connection().executeScript(
                "do $$ begin execute format('alter database %I set standard_conforming_strings = off', "
                "current_database()); end $$"));
        QVERIFY(db.connection().execute("insert into tblUserItemNumber values (2, 3, 'A01', 'A01')"));
        MemorySettingsStore store;
        store.setValue("TallowStock", "DBOperation", "DBConnectionString", db.connectionString());
        store.setValue("TallowStock", "SystemLogin", "gLoginUserId", "2");
        auto settings = SessionSettings::load(store);
        QVERIFY(settings);
        Session session(std::move(*settings));
        const auto rowsWith = [&](const QString &report, const QString &box, const QString &value) {
            auto r = makeHeadlessReport(report);
            if (!value.isEmpty() && r->set(box, value))
                return -1;
            FlexGrid grid;
            const DbStatus st = r->run(session, grid);
            return st ? grid.dataRowCount() : -2;
        };
        for (const auto &[report, box] : QList<std::pair<QString, QString>>{
                 {"notice", "txt(0)"}, {"inOutSum", "Te(0)"}, {"goodsInOutDetail", "txt(0)"}}) {
            const int none = rowsWith(report, box, QString());
            QVERIFY2(none >= 0, qPrintable(report));
            const int hostile = rowsWith(report, box, QStringLiteral("\\') or 1=1 --"));
            QVERIFY2(
                hostile <= none,
                qPrintable(
                    QStringLiteral("%1: %2 rows, %3 without the value").arg(report).arg(hostile).arg(none)));
        }
    }

    // The condition grid's value cell: a quote and a comment stay inside the literal.
    void conditionValueStaysALiteral()
    {
        const auto held = sessionOn(*m_db);
        QVERIFY(held);
        Session &session = *held;
        const QString before = counts();
        for (const QString &value : hostileValues()) {
            auto r = makeHeadlessReport(QStringLiteral("timeStock"));
            QCOMPARE(r->set("fps1(1,2)", QStringLiteral("物料代码")), std::nullopt);
            QCOMPARE(r->set("fps1(1,5)", QStringLiteral("等于")), std::nullopt);
            if (r->set("fps1(1,7)", value))
                continue;
            FlexGrid grid;
            if (r->run(session, grid))
                QCOMPARE(grid.dataRowCount(), 0); // no item has such a code: a literal, not SQL
        }
        QCOMPARE(counts(), before);
    }
};

QTEST_GUILESS_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"
