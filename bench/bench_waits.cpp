// Who waits for whom: a clerk's writer saving stock bills in a loop (each bill and its line
// in one transaction, as the host saves them) beside a reader running stock on hand over and
// over, every run after a bill (so the month ends are always stale and every report tries
// to refresh them, as stock on hand does before it reads). Prints the longest and the median wait of each
// side.
//   bench_waits CONNECTION-STRING [SECONDS]
// A scratch copy is best: the bills it writes stay in the book.
#include "reports/timestock/timestock.h"
#include "session/connection.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace tallow;

namespace {

struct Waits
{
    std::vector<double> ms;
    QString error;

    void print(const char *who) const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty()) {
            std::printf("%-8s none %s\n", who, qPrintable(error));
            return;
        }
        std::printf("%-8s %6zu runs  median %8.1f ms  longest %8.1f ms %s\n", who, sorted.size(),
                    sorted[sorted.size() / 2], sorted.back(), qPrintable(error));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_waits CONNECTION-STRING [SECONDS]\n");
        return 2;
    }
    const QString cs = QString::fromLocal8Bit(argv[1]);
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
    std::atomic<bool> stop{false};
    Waits writer, reader;

    std::thread writing([&] {
        auto db = Connection::open(cs);
        if (!db) {
            writer.error = db.error().description();
            return;
        }
        auto top = db.value()->query(QStringLiteral("select max(finterid), max(fdate) from tblStockBill"));
        qint64 id = top && top->next() ? top->integer(0) : 0;
        // A month before the latest bill: each bill makes the last month end stale.
        const QDate latest = top ? QDate::fromString(top->text(1).left(10), Qt::ISODate) : QDate();
        const QDate date = latest.isValid() ? latest.addMonths(-1) : QDate(2026, 11, 15);
        top = DbError{};
        while (!stop) {
            QElapsedTimer t;
            t.start();
            ++id;
            const DbStatus st = inTransaction(*db.value(), [&]() -> DbStatus {
                if (auto r = db.value()->execute(
                        QStringLiteral("insert into tblStockBill (finterid, fbillno, fdate, ftrantype) "
                                       "values (?, ?, ?, 7)"),
                        {id, QStringLiteral("WAIT%1").arg(id), date});
                    !r)
                    return r.error();
                return db.value()
                    ->execute(
                        QStringLiteral("insert into tblStockBillEntry (finterid, fentryid, fitemid, "
                                       "fstockid, fbatchno, fUnitid, fqty, fbaseqty, fprice, famount) "
                                       "select ?, 1, min(fitemid), (select min(fitemid) from tblStock), '', "
                                       "min(fUnitid), 1, 1, 1, 1 from icitem"),
                        {id})
                    .status();
            });
            writer.ms.push_back(double(t.nsecsElapsed()) / 1e6);
            if (!st) {
                writer.error = st.error().description();
                return;
            }
        }
    });
    std::thread reading([&] {
        auto db = Connection::open(cs);
        if (!db) {
            reader.error = db.error().description();
            return;
        }
        while (!stop) {
            QElapsedTimer t;
            t.start();
            FlexGrid grid;
            TimeStock::setupGrid(grid, 0, 0, false);
            const DbStatus st =
                TimeStock::fill(*db.value(), grid, TimeStock::orderClause(TimeStock::Order::ByItem), false);
            reader.ms.push_back(double(t.nsecsElapsed()) / 1e6);
            if (!st) {
                reader.error = st.error().description();
                return;
            }
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    writing.join();
    reading.join();
    writer.print("writer");
    reader.print("report");
    return writer.error.isEmpty() && reader.error.isEmpty() ? 0 : 1;
}
