// Reading 1,000,000 rows x 7 columns as cell texts: through the database
// layer's Recordset, and through a bare loop over the SQLite C API doing the
// same conversions. The layer should stay within 1.3x of the bare loop.
#include "controls/numberformat.h"
#include "session/connection.h"

#include <QDir>
#include <QString>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace tallow;

namespace {

// The insert script below produces exactly this many rows, and both benchmarks report an error
// when a run reads any other count.
const int rowCount = 1000000;
// Seven columns, matching the fixed count in the bare loop; fnote is null in every fifth row, so
// the null branch of cellText runs too.
const char *query = "select fid, fitemid, fnumber, fname, fqty, famount, fnote from tblBench";

QString databasePath()
{
    // Built once per process, on the first call, which both benchmarks make before their timed
    // loops: any old file is removed, then one transaction inserts the million rows from a
    // recursive counter.
    static const QString path = [] {
        const QString p = QDir::temp().filePath(QStringLiteral("tallow_bench_recordset.db"));
        QFile::remove(p);
        sqlite3 *db = nullptr;
        sqlite3_open(p.toUtf8().constData(), &db);
        sqlite3_exec(
            db,
            "create table tblBench(fid integer primary key, fitemid integer, fnumber text, fname text,"
            " fqty real, famount real, fnote text);"
            "begin;"
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000000)"
            " insert into tblBench select i, i % 3400, printf('03.%02d.%03d', i % 7, i % 997),"
            " '三相异步电动机', (i % 500) * 1.5, (i % 10000) * 12.34, case when i % 5 = 0 then null else "
            "'正常' end"
            " from n;"
            "commit;",
            nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return p;
    }();
    return path;
}

// Text per storage type: null becomes an empty string, integers are written in decimal, reals go
// through numberToText, and anything else is read as UTF-8 with its byte length.
QString cellText(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return numberToText(sqlite3_column_double(stmt, i));
    default:
        // sqlite3_column_bytes comes after sqlite3_column_text, so the length it returns is that
        // of the UTF-8 form just fetched.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                 sqlite3_column_bytes(stmt, i));
    }
}

void BM_BareSqliteLoop(benchmark::State &state)
{
    const QByteArray path = databasePath().toUtf8();
    sqlite3 *db = nullptr;
    // Opened read-only and only once; each iteration prepares, steps and finalizes its own
    // statement, so the cost of preparing is timed here as it is for the Recordset query.
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, query, -1, &stmt, nullptr);
        qint64 rows = 0, chars = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < 7; ++i)
                chars += cellText(stmt, i).size();
            ++rows;
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(chars);
        // A short read would make the time meaningless, so it is reported as an error instead of a
        // result.
        if (rows != rowCount)
            state.SkipWithError("wrong row count");
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * rowCount);
}

void BM_RecordsetText(benchmark::State &state)
{
    auto connection = Connection::open(QStringLiteral("Driver=SQLite;Database=") + databasePath());
    if (!connection) {
        state.SkipWithError("cannot open");
        return;
    }
    for (auto _ : state) {
        // The query is issued again on every iteration, and the field count is taken from the
        // result instead of being fixed at seven.
        auto rs = connection.value()->query(QString::fromLatin1(query));
        qint64 rows = 0, chars = 0;
        const int n = rs->fieldCount();
        while (rs->next()) {
            for (int i = 0; i < n; ++i)
                chars += rs->text(i).size();
            ++rows;
        }
        benchmark::DoNotOptimize(chars);
        if (rows != rowCount)
            state.SkipWithError("wrong row count");
    }
    // Items are rows, so the reported rate is rows per second and can be compared directly with
    // the bare loop.
    state.SetItemsProcessed(state.iterations() * rowCount);
}

} // namespace

// MinTime(3) repeats each benchmark for at least three seconds of whole million-row reads.
BENCHMARK(BM_BareSqliteLoop)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_RecordsetText)->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
