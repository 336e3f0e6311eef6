/*
 * Tests SqliteProcedures::build, which turns a catalogued procedure's name and parameters into one
 * SQL statement plus bound values. The strSql condition is spliced into the text exactly once, and
 * every other parameter is bound. Most cases need no database, since the reader given to build
 * always fails. The last case calls a procedure on the sample book and checks that the database's
 * error keeps the spliced statement.
 */
#include "fixturedb.h"
#include "session/procedurecatalog.h"
#include "session/sqliteprocedures.h"
#include "verifyok.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_SqliteProcedures : public QObject
{
    Q_OBJECT

    static DbResult<ProcedureStatement> build(const QString &name, const QList<ProcedureParameter> &params)
    {
        // Any read build attempts gets this error instead of reaching a database.
        return SqliteProcedures::build(name, params,
                                       [](const QString &) -> DbResult<std::unique_ptr<Cursor>> {
                                           return DbError{"no reads here", QString()};
                                       });
    }

private Q_SLOTS:
    void everyCatalogueProcedureExists()
    {
        for (const ProcedureSignature &sig : procedureSignatures())
            QVERIFY2(SqliteProcedures::names().contains(sig.name), qPrintable(sig.name));
    }

    void conditionIsSplicedOtherValuesBound()
    {
        // The name is written in capitals here and in mixed case elsewhere; build accepts both.
        auto st =
            build("SP_GS_TIMESTOCK",
                  {{"strSql", ParamType::VarChar, 1000, " and fItemNumber like '%:x%' order by fItemNumber"},
                   {"intType", ParamType::BigInt, 10, "1"}});
        TALLOW_VERIFY_OK(st);
        // The condition stands verbatim, even with ':x' inside its quotes.
        QVERIFY(st->sql.contains(" and fItemNumber like '%:x%' order by fItemNumber"));
        QVERIFY(!st->sql.contains(":intType"));
        QVERIFY(!st->bindings.isEmpty());
        // intType's text "1" is bound as a BigInt, so each binding must equal the 64-bit integer
        // 1.
        for (const QVariant &v : st->bindings)
            QCOMPARE(v, QVariant(qlonglong(1)));
    }

    // A value that looks like a placeholder or a parameter is spliced as it stands, once:
    // {{strSql}} inside the condition neither loops nor asks for a parameter x.
    void splicedTextIsNeverReadAgain_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::newRow("the placeholder itself") << " and fItemName = '{{strSql}}'";
        QTest::newRow("another placeholder") << " and fItemName = 'a{{x}}b'";
        QTest::newRow("a parameter name outside quotes") << " and 1=1 or :intType = 0";
    }
    void splicedTextIsNeverReadAgain()
    {
        QFETCH(QString, condition);
        auto st = build("sp_GS_saleSumByCustomer", {{"strSql", ParamType::VarChar, 500, condition}});
        TALLOW_VERIFY_OK(st);
        QVERIFY(st->sql.contains(condition));
        // This procedure takes only strSql, so nothing is bound. A ":intType" inside the spliced
        // text does not ask for a parameter.
        QVERIFY(st->bindings.isEmpty());
    }

    void callErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("named");
        // The third column is the name the error message must contain: the unknown procedure, the
        // missing parameter, or the extra one.
        QTest::newRow("unknown procedure") << "sp_GS_nothing" << QStringList{} << "sp_GS_nothing";
        QTest::newRow("missing parameter") << "sp_GS_timeStock" << QStringList{"strSql"} << "intType";
        QTest::newRow("unknown parameter")
            << "sp_GS_saleSumByCustomer" << QStringList{"strSql", "fdate"} << "fdate";
    }
    void callErrors()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, params);
        QFETCH(QString, named);
        QList<ProcedureParameter> list;
        for (const QString &p : params)
            list.append({p, ParamType::VarChar, 100, QString()});
        auto st = build(name, list);
        QVERIFY(!st);
        QVERIFY2(st.error().description().contains(named), qPrintable(st.error().description()));
    }

    void badConditionReportsTheDatabaseError()
    {
        // A real sample book, so the bad column reaches the database and fails there.
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        auto rs = db.connection().callProcedure("sp_GS_saleSumByCustomer",
                                                {{"strSql", ParamType::VarChar, 500, " and fnope = 1"}});
        QVERIFY(!rs);
        QVERIFY2(rs.error().description().contains("fnope"), qPrintable(rs.error().description()));
        // The error's statement holds the spliced condition, so the failing SQL can be seen.
        QVERIFY(rs.error().statement.contains(" and fnope = 1"));
    }
};

QTEST_GUILESS_MAIN(tst_SqliteProcedures)
#include "tst_sqliteprocedures.moc"
