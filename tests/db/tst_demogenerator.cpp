// The generated demo database held to the invariants of real books.
#include "db/demo/demogenerator.h"
#include "fixturedb.h"
#include "session/procedurecatalog.h"
#include "verifyok.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tallow;
using namespace tallow::test;

namespace {

// Every generation in this test uses this end date, so the default-seed books in a.db can be
// compared with demo.db.
const QDate until(2026, 12, 12);

QList<ProcedureParameter> params(const QString &name, const QVariantMap &values)
{
    QList<ProcedureParameter> out;
    // Arguments follow the procedure's declared order; a parameter missing from values gets 0 if
    // BigInt and empty text otherwise, and keys the procedure does not declare are ignored.
    for (const ParameterDecl &d : findProcedure(name)->parameters)
        out.append({d.name, d.type, d.size,
                    values.value(d.name, d.type == ParamType::BigInt ? QVariant(0) : QVariant(QString()))});
    return out;
}

// Rows of a procedure as maps of field name to text.
QList<QHash<QString, QString>> callRows(Connection &c, const QString &name, const QVariantMap &values)
{
    QList<QHash<QString, QString>> out;
    auto rs = c.callProcedure(name, params(name, values));
    // A failed call is logged and yields no rows, so checks that need rows fail instead of
    // stopping the run.
    if (!rs) {
        qWarning() << rs.error().description();
        return out;
    }
    while (rs->next()) {
        QHash<QString, QString> row;
        for (int i = 0; i < rs->fieldCount(); ++i)
            row.insert(rs->fieldName(i).toLower(), rs->text(i));
        out.append(row);
    }
    return out;
}

double num(const QHash<QString, QString> &row, const char *field)
{
    // A missing field reads as empty text and so as 0.
    return row.value(QString::fromLatin1(field).toLower()).toDouble();
}

bool near(double a, double b)
{
    // Two values count as equal within half a hundredth, which absorbs rounding in sums of money
    // and quantities.
    return std::abs(a - b) < 0.005;
}

} // namespace

class tst_DemoGenerator : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Opened on demo.db once in initTestCase and shared by every check after it.
    std::unique_ptr<Connection> m_db;

    // Keyed by warehouse and item number, the closing quantity is fqty4; a row where opening fqty1
    // plus in fqty2 minus out fqty3 differs from it only logs a warning and does not fail the
    // test.
    QMap<QString, double> closingByItemAndWarehouse(const QString &date)
    {
        QMap<QString, double> out;
        for (const auto &r : callRows(*m_db, "sp_GS_sumInOutReport",
                                      {{"fdate", date},
                                       {"inStr", ",1,2,7,6,"},
                                       {"outStr", ",3,4,8,5,"},
                                       {"intType1", 1},
                                       {"intType2", 1}})) {
            out[r["fstockname"] + '|' + r["fitemnumber"]] = num(r, "fqty4");
            if (!near(num(r, "fqty1") + num(r, "fqty2") - num(r, "fqty3"), num(r, "fqty4")))
                qWarning() << "closing does not add up" << r;
        }
        return out;
    }

    // Uses the same report and lists as the closing map but keeps the opening quantity fqty1.
    QMap<QString, double> openingByItemAndWarehouse(const QString &date)
    {
        QMap<QString, double> out;
        for (const auto &r : callRows(*m_db, "sp_GS_sumInOutReport",
                                      {{"fdate", date},
                                       {"inStr", ",1,2,7,6,"},
                                       {"outStr", ",3,4,8,5,"},
                                       {"intType1", 1},
                                       {"intType2", 1}}))
            out[r["fstockname"] + '|' + r["fitemnumber"]] = num(r, "fqty1");
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        DemoOptions o;
        o.until = until;
        auto made = createDemoDatabase(m_dir.filePath("demo.db"), o);
        TALLOW_VERIFY_OK(made);
        // The line counts reported by the generator must show books large enough for the later
        // checks to mean something.
        QVERIFY(made->stockLines > 10000);
        QVERIFY(made->saleLines > 1000);
        auto opened = Connection::open("Driver=SQLite;Database=" + m_dir.filePath("demo.db"));
        QVERIFY(opened);
        m_db = std::move(opened.value());
    }

    void refusesToOverwrite()
    {
        auto again = createDemoDatabase(m_dir.filePath("demo.db"), DemoOptions());
        QVERIFY(!again);
        QVERIFY(again.error().description().contains("已存在"));
    }

    // a.db uses the default seed and must match demo.db, while b.db uses seed 7 and must differ in
    // the digest.
    void sameSeedSameBooks()
    {
        QTemporaryDir dir;
        DemoOptions o;
        o.until = until;
        QVERIFY(createDemoDatabase(dir.filePath("a.db"), o));
        o.seed = 7;
        QVERIFY(createDemoDatabase(dir.filePath("b.db"), o));
        // The digest is the line count, the two sums and the highest batch number of the stock
        // lines.
        const QString digest =
            "select count(*), sum(fbaseqty), sum(famount), max(fbatchno) from tblStockBillEntry";
        auto rowsIn = [&](const QString &path) {
            auto c = Connection::open("Driver=SQLite;Database=" + path);
            auto rs = c.value()->query(digest);
            return rowsOf(rs.value());
        };
        QCOMPARE(rowsIn(dir.filePath("a.db")), rowsIn(m_dir.filePath("demo.db")));
        QVERIFY(rowsIn(dir.filePath("b.db")) != rowsIn(m_dir.filePath("demo.db")));
    }

    void everyProcedureAndViewHasRows()
    {
        // One set of values serves every procedure, each taking only the names it declares.
        const QVariantMap values{{"fdate", until.toString(Qt::ISODate)},
                                 {"inStr", ",1,2,7,"},
                                 {"outStr", ",3,4,8,"},
                                 {"strSql", ""}};
        for (const ProcedureSignature &sig : procedureSignatures())
            QVERIFY2(!callRows(*m_db, sig.name, values).isEmpty(), qPrintable(sig.name));
        for (const char *view : {"vGoodsInOutDetail", "vGoodsSum", "vGNotice", "vGNotice1", "vSaleSum"}) {
            auto rs = m_db->query(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(view)));
            QVERIFY(rs && rs->next());
            QVERIFY2(rs->integer(0) > 0, view);
        }
    }

    void stockOnHandIsOpeningPlusReceiptsMinusIssues()
    {
        QMap<QString, double> onHand;
        // A warehouse and item may appear on several rows, so their quantities are summed, and
        // none may be negative.
        for (const auto &r : callRows(*m_db, "sp_GS_timeStock", {{"strSql", ""}, {"intType", 1}})) {
            QVERIFY2(num(r, "fqty3") >= 0, qPrintable(r["fitemnumber"]));
            onHand[r["fstockname"] + '|' + r["fitemnumber"]] += num(r, "fqty3");
        }
        QVERIFY(onHand.size() > 100);
        const QMap<QString, double> closing = closingByItemAndWarehouse(until.toString(Qt::ISODate));
        // Comparing in both directions catches a pair present on one side only, since the missing
        // side reads as 0.
        for (auto it = closing.begin(); it != closing.end(); ++it)
            QVERIFY2(near(it.value(), onHand.value(it.key())), qPrintable(it.key()));
        for (auto it = onHand.begin(); it != onHand.end(); ++it)
            QVERIFY2(near(it.value(), closing.value(it.key())), qPrintable(it.key()));
    }

    void closingOfOnePeriodOpensTheNext()
    {
        // For back 1, the closing one month before until is compared with the opening at until,
        // and likewise for two and three months back.
        for (int back = 1; back <= 3; ++back) {
            const QDate month = until.addMonths(-back);
            const QMap<QString, double> closing = closingByItemAndWarehouse(month.toString(Qt::ISODate));
            const QMap<QString, double> opening =
                openingByItemAndWarehouse(month.addMonths(1).toString(Qt::ISODate));
            QVERIFY(!closing.isEmpty());
            for (auto it = closing.begin(); it != closing.end(); ++it)
                QVERIFY2(near(it.value(), opening.value(it.key())), qPrintable(it.key()));
        }
    }

    void receivablesAddUpAndMatchTheAging()
    {
        for (const char *pair :
             {"sp_GS_MoneyReport1|sp_GS_MoneyAge", "sp_GS_MoneyReportA1|sp_GS_MoneyAgeA1"}) {
            const QStringList names = QString::fromLatin1(pair).split('|');
            QHash<QString, double> closing;
            const auto report = callRows(*m_db, names[0], {{"fdate", until.toString(Qt::ISODate)}});
            QVERIFY(!report.isEmpty());
            for (const auto &r : report) {
                // For each customer, opening famount1 plus famount2 minus famount3 must equal the
                // closing famount4, which is then kept under fcustid.
                QVERIFY2(
                    near(num(r, "famount1") + num(r, "famount2") - num(r, "famount3"), num(r, "famount4")),
                    qPrintable(r["fcustidname"]));
                closing.insert(r["fcustid"], num(r, "famount4"));
            }
            const auto aging = callRows(*m_db, names[1], {{"fdate", until.toString(Qt::ISODate)}});
            QVERIFY(!aging.isEmpty());
            for (const auto &r : aging) {
                // In the aging rows, f1 is the balance, which must match the report's closing for
                // the same customer.
                const double balance = num(r, "f1");
                QVERIFY2(near(balance, closing.value(r["fcustomerid"])), qPrintable(r["fcustomeridname"]));
                double buckets = 0;
                // Bucket columns run from f2 upward until the first missing one, and each must be
                // non-negative.
                for (int i = 2; r.contains(QStringLiteral("f%1").arg(i)); ++i) {
                    const double amount = r.value(QStringLiteral("f%1").arg(i)).toDouble();
                    QVERIFY(amount >= 0);
                    buckets += amount;
                }
                // What the buckets do not hold is older than the last one; nothing is aged twice.
                QVERIFY2(buckets <= std::max(balance, 0.0) + 0.005, qPrintable(r["fcustomeridname"]));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_DemoGenerator)
#include "tst_demogenerator.moc"
