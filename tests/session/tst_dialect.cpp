/*
 * Tests Dialect::rewrite, which adapts T-SQL text to a backend, and the SQL literal helpers. For
 * both SQLite and PostgreSQL an isnull( call becomes coalesce(, with any blanks before the
 * parenthesis removed; only PostgreSQL also turns like into ilike. The rows check that string
 * literals, doubled quotes, comments, quoted names and words that merely contain isnull or like
 * are left as they are.
 */
#include "session/dialect.h"
#include "session/sqltext.h"

#include <QTest>

using namespace tallow;

class tst_Dialect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rewrite_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("sqlite");
        QTest::addColumn<QString>("postgres");
        QTest::newRow("isnull call") << " and isnull(a.fhookinterid,0)<>0"
                                     << " and coalesce(a.fhookinterid,0)<>0"
                                     << " and coalesce(a.fhookinterid,0)<>0";
        QTest::newRow("mixed case and blank") << "select ISNULL (b.fItemType,0)"
                                              << "select coalesce(b.fItemType,0)"
                                              << "select coalesce(b.fItemType,0)";
        // The first isnull( is inside a literal and stays; only the second is rewritten.
        QTest::newRow("inside a literal it stays") << "x like '%isnull(%' and isnull(y,0)=0"
                                                   << "x like '%isnull(%' and coalesce(y,0)=0"
                                                   << "x ilike '%isnull(%' and coalesce(y,0)=0";
        // The doubled quote in it's does not close the literal, so the isnull( that follows is
        // still inside it.
        QTest::newRow("doubled quote keeps the literal open") << "x='it''s isnull(' or isnull(z,1)=1"
                                                              << "x='it''s isnull(' or coalesce(z,1)=1"
                                                              << "x='it''s isnull(' or coalesce(z,1)=1";
        QTest::newRow("not like") << "fItemNumber Not like '%A%'"
                                  << "fItemNumber Not like '%A%'"
                                  << "fItemNumber Not ilike '%A%'";
        QTest::newRow("names containing the words") << "select fisnullable, flikely from t"
                                                    << "select fisnullable, flikely from t"
                                                    << "select fisnullable, flikely from t";
        // The apostrophe inside the -- comment does not open a literal, so the quoted text on the
        // next line is still seen as a literal and left alone.
        QTest::newRow("a comment with a quote keeps the literal after it")
            << "x like '01%' -- it's a note\n and fItemName <> 'isnull(x) like y'"
            << "x like '01%' -- it's a note\n and fItemName <> 'isnull(x) like y'"
            << "x ilike '01%' -- it's a note\n and fItemName <> 'isnull(x) like y'";
        QTest::newRow("block comments and quoted names stay")
            << "/* isnull( like */ select \"isnull(\" from t where \"a like\" like 'x'"
            << "/* isnull( like */ select \"isnull(\" from t where \"a like\" like 'x'"
            << "/* isnull( like */ select \"isnull(\" from t where \"a like\" ilike 'x'";
        // Letters of another script directly before isnull or like make them part of a name, so
        // only the free-standing isnull( call is rewritten.
        QTest::newRow("names in other scripts")
            << "select 物料isnull(1) from t where 名称like'x' or isnull(a,0)=0"
            << "select 物料isnull(1) from t where 名称like'x' or coalesce(a,0)=0"
            << "select 物料isnull(1) from t where 名称like'x' or coalesce(a,0)=0";
    }
    // Each row runs the same input through both backends.
    void rewrite()
    {
        QFETCH(QString, sql);
        QFETCH(QString, sqlite);
        QFETCH(QString, postgres);
        QCOMPARE(Dialect(Backend::Sqlite).rewrite(sql), sqlite);
        QCOMPARE(Dialect(Backend::PostgreSql).rewrite(sql), postgres);
    }

    void literal()
    {
        QCOMPARE(sqlEscape(u"O'Brien"), QStringLiteral("O''Brien"));
        QCOMPARE(sqlLiteral(u"客户'A"), QStringLiteral("'客户''A'"));
        // An empty value still gives a pair of quotes.
        QCOMPARE(sqlLiteral(u""), QStringLiteral("''"));
    }
};

QTEST_GUILESS_MAIN(tst_Dialect)
#include "tst_dialect.moc"
