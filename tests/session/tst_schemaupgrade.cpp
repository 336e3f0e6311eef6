// Books made by an earlier release, kept as they were (tests/support/upgrade/), brought to this
// program's schema version: the upgraded book's catalogue is a fresh book's, and reports give the
// same rows on it. A newer book is refused untouched; on the server a host's view on one of ours
// stops the upgrade by its name. Both backends.
#include "fixturedb.h"
#include "memorysettingsstore.h"
#include "session/schema.h"
#include "verifyok.h"

#include <tallowreport/headless.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_SchemaUpgrade : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static bool server() { return FixtureDb::serverWanted(); }

    static QString fileText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A book as the release before schema versions made it: its connection string, or empty.
    QString oldBook(const QString &name)
    {
        QString cs;
        if (server()) {
            QString error;
            cs = FixtureDb::emptyServerDatabase(&error);
            if (cs.isEmpty())
                qWarning() << error;
        } else {
            cs = QStringLiteral("Driver=SQLite;Database=") + m_dir.filePath(name);
        }
        // Loaded on a connection of its own: the server's dump empties the search path for its session.
        auto loading = Connection::open(cs, OpenMode::CreateIfMissing);
        if (!loading)
            return QString();
        const QString dump = fileText(
            QStringLiteral(TALLOW_UPGRADE_DIR "/book-v0.%1.sql").arg(server() ? "postgresql" : "sqlite"));
        if (DbStatus st = loading.value()->executeScript(dump); !st) {
            qWarning() << st.error().description();
            return QString();
        }
        return cs;
    }

    static bool loadSample(Connection &connection)
    {
        return bool(connection.executeScript(fileText(QStringLiteral(":/fixtures/sample.sql"))));
    }

    // Everything of the schema the catalogue holds, a line each, in a stable order.
    static QStringList catalogue(Connection &connection)
    {
        const QStringList queries =
            server()
                ? QStringList{"select 'function ' || p.proname || '(' || "
                              "pg_get_function_identity_arguments(p.oid) "
                              "|| ') ' || pg_get_functiondef(p.oid) from pg_proc p "
                              "where p.pronamespace = current_schema()::regnamespace order by 1",
                              "select 'view ' || viewname || ' ' || definition from pg_views "
                              "where schemaname = current_schema() order by 1",
                              "select 'trigger ' || pg_get_triggerdef(t.oid) from pg_trigger t "
                              "join pg_class c on c.oid = t.tgrelid "
                              "where not t.tgisinternal and c.relnamespace = current_schema()::regnamespace "
                              "order by 1",
                              "select 'index ' || indexdef from pg_indexes where schemaname = "
                              "current_schema() "
                              "order by 1",
                              "select 'column ' || table_name || '.' || column_name || ' ' || data_type || ' "
                              "' || "
                              "coalesce(column_default, '') from information_schema.columns "
                              "where table_schema = current_schema() order by 1"}
                : QStringList{"select type || ' ' || name || ' ' || tbl_name || ' ' || coalesce(sql, '') "
                              "from sqlite_master order by type, name"};
        QStringList lines;
        for (const QString &sql : queries) {
            auto rs = connection.query(sql);
            if (!rs)
                return {QStringLiteral("<error: %1>").arg(rs.error().description())};
            lines += rowsOf(rs.value());
        }
        return lines;
    }

    // A report's stored cells on a book, through the headless API.
    static QByteArray report(const QString &cs, const QString &name, const ReportCriteria &criteria)
    {
        MemorySettingsStore settings;
        QString error;
        const auto runner = ReportRunner::create(settings, &error);
        runner->setConnectionString(cs);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (!runner->write(name, criteria, ReportFormat::Tsv, out, &error))
            return "<failed: " + error.toUtf8() + ">";
        return out.data();
    }

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    // Every backend has the same numbered migrations.
    void oneListOfMigrations() { QVERIFY(currentSchemaVersion() >= 1); }

    void anEarlierBookIsUpgradedToAFreshOnesSchema()
    {
        const QString cs = oldBook("old.db");
        QVERIFY(!cs.isEmpty());
        auto book = Connection::open(cs);
        TALLOW_VERIFY_OK(book);
        QCOMPARE(schemaVersion(*book.value()).value(), 0);
        TALLOW_VERIFY_OK(upgradeSchema(*book.value()));
        QCOMPARE(schemaVersion(*book.value()).value(), currentSchemaVersion());

        FixtureDb fresh(QStringLiteral("sample"));
        QVERIFY2(fresh.ok(), qPrintable(fresh.error()));
        QCOMPARE(catalogue(*book.value()), catalogue(fresh.connection()));

        // Once is enough: a second upgrade changes nothing.
        TALLOW_VERIFY_OK(upgradeSchema(*book.value()));
        QCOMPARE(catalogue(*book.value()), catalogue(fresh.connection()));

        // The same rows as on a fresh book, the month ends' reports and the money ones alike.
        QVERIFY(loadSample(*book.value()));
        for (const auto &[name, criteria] : QList<std::pair<QString, ReportCriteria>>{
                 {"inOutSum", {{"DTPicker1", "2026-11-30"}}},
                 {"goodsInOutDetail", {{"dtp1(0)", "2026-11-01"}, {"dtp1(1)", "2026-11-30"}}},
                 {"custMoneyInfo", {{"DTPicker1", "2026-11-30"}}},
                 {"moneyAge", {{"DTPicker1", "2026-11-30"}}},
                 {"customerSaleDetail", {{"DTPicker1", "2026-11-01"}, {"DTPicker2", "2026-11-30"}}}}) {
            const QByteArray upgraded = report(cs, name, criteria);
            QVERIFY2(!upgraded.startsWith("<failed"), upgraded.constData());
            QCOMPARE(upgraded, report(fresh.connectionString(), name, criteria));
        }
    }

    // A book of a later release is neither read nor changed.
    void aNewerBookIsRefusedUntouched()
    {
        FixtureDb book(QStringLiteral("sample"));
        QVERIFY2(book.ok(), qPrintable(book.error()));
        const int newer = currentSchemaVersion() + 1;
        TALLOW_VERIFY_OK(setSchemaVersion(book.connection(), newer));
        const QStringList before = catalogue(book.connection());
        const DbStatus upgraded = upgradeSchema(book.connection());
        QVERIFY(!upgraded);
        QVERIFY2(upgraded.error().description().contains(QString::number(newer)),
                 qPrintable(upgraded.error().description()));
        const auto opened = Connection::open(book.connectionString());
        QVERIFY(!opened);
        QVERIFY2(opened.error().description().contains(QStringLiteral("新")),
                 qPrintable(opened.error().description()));
        QCOMPARE(schemaVersion(book.connection()).value(), newer);
        QCOMPARE(catalogue(book.connection()), before);
    }

    // On the server our views are made again without cascade: a host's view on one of them stops
    // the upgrade by its name, and the book stays as it was.
    void aHostsViewOnOursIsNeverDropped()
    {
        if (!server())
            QSKIP("SQLite drops no view that reads another.");
        const QString cs = oldBook(QString());
        QVERIFY(!cs.isEmpty());
        auto book = Connection::open(cs);
        TALLOW_VERIFY_OK(book);
        TALLOW_VERIFY_OK(
            book.value()->executeScript(QStringLiteral("create view host_stock as select * from vGoodsSum")));
        const DbStatus upgraded = upgradeSchema(*book.value());
        QVERIFY(!upgraded);
        QVERIFY2(upgraded.error().description().contains(QStringLiteral("host_stock")),
                 qPrintable(upgraded.error().description()));
        QCOMPARE(schemaVersion(*book.value()).value(), 0);
        auto rs = book.value()->query(QStringLiteral("select count(*) from host_stock"));
        TALLOW_VERIFY_OK(rs);
        TALLOW_VERIFY_OK(book.value()->executeScript(QStringLiteral("drop view host_stock")));
        TALLOW_VERIFY_OK(upgradeSchema(*book.value()));
    }

    // The runner says where a book stands and upgrades it: --check exits 1 while it is behind.
    void theRunnerUpgrades()
    {
        if (server())
            QSKIP("The runner's command is the same on either backend; tried on SQLite.");
        const QString cs = oldBook("cli.db");
        QVERIFY(!cs.isEmpty());
        const QString cli = qEnvironmentVariable("TALLOW_CLI");
        const QString file = m_dir.filePath("cli.db");
        const QString status = QStringLiteral("schema %1, current %2\n");
        QProcess p;
        p.start(cli, {"upgrade", "--check", "--database", file});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), status.arg(0).arg(currentSchemaVersion()));
        p.start(cli, {"upgrade", "--database", file});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput())
                    .startsWith(status.arg(0).arg(currentSchemaVersion())));
        p.start(cli, {"upgrade", "--check", "--database", file});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 status.arg(currentSchemaVersion()).arg(currentSchemaVersion()));
    }
};

QTEST_GUILESS_MAIN(tst_SchemaUpgrade)
#include "tst_schemaupgrade.moc"
