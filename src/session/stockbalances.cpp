#include "stockbalances.h"

#include "schema.h"

#include <QDate>
#include <QDebug>

namespace tallow {

namespace {

const QDate noMonthEnd(1899, 12, 31); // before the opening stock's date

struct State
{
    QDate built;      // the last month end whose balances count, or noMonthEnd
    QDate wanted;     // the last month end before the latest bill's month, or invalid
    QDate firstMonth; // the month of the first bill
};

QDate dateOf(const Recordset &rs, int column)
{
    return QDate::fromString(rs.text(column).left(10), Qt::ISODate);
}

DbResult<State> readState(Connection &db, bool lock)
{
    const bool server = db.dialect().backend() == Backend::PostgreSql;
    // On the server the bill writers' triggers queue behind this lock until the
    // balances made from what this transaction reads are committed.
    if (lock && server)
        if (auto rs = db.query(QStringLiteral("select fdate from t_GS_stockBalanceDirty for update")); !rs)
            return rs.error();
    auto rs = db.query(QStringLiteral(
        "select (select max(fdate) from t_GS_stockBalance"
        "        where fdate < (select fdate from t_GS_stockBalanceDirty)),"
        "       (select min(fdate) from tblStockBill), (select max(fdate) from tblStockBill)"));
    if (!rs)
        return rs.error();
    State state;
    if (!rs->next())
        return rs->failed() ? DbResult<State>(rs->error()) : DbResult<State>(state);
    state.built = rs->text(0).isEmpty() ? noMonthEnd : dateOf(*rs, 0);
    const QDate first = dateOf(*rs, 1), last = dateOf(*rs, 2);
    if (first.isValid() && last.isValid()) {
        state.firstMonth = QDate(first.year(), first.month(), 1);
        state.wanted = QDate(last.year(), last.month(), 1).addDays(-1);
    }
    return state;
}

bool current(const State &s)
{
    return !s.wanted.isValid() || s.built >= s.wanted;
}

} // namespace

DbStatus refreshStockBalances(Connection &db)
{
    if (!hasStockBalances(db))
        if (DbStatus st = addStockBalances(db); !st)
            return st;
    auto seen = readState(db, false);
    if (!seen)
        return seen.error();
    if (current(seen.value()))
        return DbStatus::success();
    return inTransaction(db, [&]() -> DbStatus {
        auto locked = readState(db, true);
        if (!locked)
            return locked.error();
        const State s = locked.value();
        if (current(s))
            return DbStatus::success(); // another session made them meanwhile
        const bool server = db.dialect().backend() == Backend::PostgreSql;
        const QString date = server ? QStringLiteral("cast(? as date)") : QStringLiteral("?");
        if (auto st =
                db.execute(QStringLiteral("delete from t_GS_stockBalance where fdate > ") + date, {s.built});
            !st)
            return st.error();
        // Each month end is the one before plus the month's movements; before the
        // first, the opening stock and everything up to it. A balance that came to
        // nothing is left out, but an item and warehouse with nothing at all keep
        // one row of nothing: the summaries list every item that has moved.
        const QString insert =
            QStringLiteral(
                "with g as (select fitemid, fstockid, fstockplaceid, fbatchno, sum(fqty) as fqty, "
                "sum(famount) as famount from ("
                " select fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount"
                " from t_GS_stockBalance where fdate = %1"
                " union all"
                " select fitemid, fstockid, fstockplaceid, fbatchno, fdir * fbaseqty, fdir * famount"
                " from vStockFlow where fdate > %1 and fdate <= %1) x"
                " group by fitemid, fstockid, fstockplaceid, fbatchno) "
                "insert into t_GS_stockBalance (fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, "
                "famount) "
                "select %1, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount from g"
                " where round(fqty, 6) <> 0 or round(famount, 2) <> 0"
                " union all "
                "select %1, fitemid, fstockid, null, '', 0, 0 from g group by fitemid, fstockid"
                " having sum(case when round(fqty, 6) <> 0 or round(famount, 2) <> 0 then 1 else 0 end) = 0")
                .arg(date);
        QDate before = s.built;
        QDate month = s.built == noMonthEnd ? s.firstMonth : s.built.addDays(1);
        for (; month <= s.wanted; month = month.addMonths(1)) {
            const QDate end = month.addMonths(1).addDays(-1);
            if (auto st = db.execute(insert, {before, before, end, end, end}); !st)
                return st.error();
            before = end;
        }
        if (auto st = db.execute(QStringLiteral("update t_GS_stockBalanceDirty set fdate = ") + date,
                                 {QDate(9999, 12, 31)});
            !st)
            return st.error();
        return DbStatus::success();
    });
}

void prepareStockBalances(Connection &connection)
{
    if (DbStatus st = refreshStockBalances(connection); !st)
        qWarning().noquote() << "month-end stock balances not refreshed:" << st.error().driverText;
}

} // namespace tallow
