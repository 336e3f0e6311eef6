#include "session/monthendbalances.h"

#include "session/schema.h"

#include <QDate>
#include <QDebug>
#include <QLoggingCategory>
#include <QMap>

#include <optional>

Q_LOGGING_CATEGORY(monthEnds, "tallow.monthends", QtWarningMsg)

namespace tallow {

namespace {

// No month end yet: an invalid date, which goes into a statement as '-infinity', before every
// date a document may carry (a typed year 0025 included) and the opening stock's 0001-01-01.
const QDate noMonthEnd;

QVariant dateValue(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant(QStringLiteral("-infinity"));
}

// One kind of month-end balances: its tables, where its documents' dates are found, and how one
// month end is made from the one before. `insert` names its parts: {{target}} the table it writes,
// {{source}} the month ends it starts from, {{before}} and {{end}} the month end before and the one
// it makes, {{amount}} the sum of the amounts as a month end keeps it, {{something}} what a
// balance holds that did not come to nothing.
struct Ledger
{
    const char *balances;
    const char *counting; // the view of the month ends that count
    const char *mark;
    const char *latest; // the last document's date
    // The date of the first document after a date (every placeholder %1 that date).
    const char *nextAfter;
    QString insert;
    const char *changes; // the movements changed since the last refresh, or null: no such record
    const char *what;    // for the log
    int lockKey;         // the server's advisory lock that one refresh at a time holds
};

struct State
{
    QDate built;         // the last month end whose balances count, or noMonthEnd
    QDate wanted;        // the last month end before the latest document's month, or invalid
    bool current = true; // no document after built up to wanted: nothing to make
};

QString datePlaceholder(Connection &db)
{
    return db.dialect().backend() == Backend::PostgreSql ? QStringLiteral("cast(? as date)")
                                                         : QStringLiteral("?");
}

// A date written into a statement: a month end the refresh itself computed, never a user's text.
QString dateLiteral(Connection &db, const QDate &date)
{
    const QString text = date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("-infinity");
    return db.dialect().backend() == Backend::PostgreSql ? QStringLiteral("date '%1'").arg(text)
                                                         : QStringLiteral("'%1'").arg(text);
}

// The sum of a month end's amounts. SQLite adds doubles, in the order its plan reads the rows;
// kept to the cent, as the documents are, a month end has the same bytes whatever order made it.
// The server's sums are exact.
QString amountSum(Connection &db)
{
    return db.dialect().backend() == Backend::PostgreSql ? QStringLiteral("sum(famount)")
                                                         : QStringLiteral("round(sum(famount), 2)");
}

// A balance that did not come to nothing: a month end keeps its row. (A row of nothing is kept only
// for an item and warehouse with nothing at all.)
const QString something = QStringLiteral("(round(fqty, 6) <> 0 or round(famount, 2) <> 0)");

// What makes the month end `end` into `target` from the month ends in `source` at `before`.
QString monthEndInsert(Connection &db, const Ledger &ledger, const QString &target, const QString &source,
                       const QDate &before, const QDate &end)
{
    QString sql = ledger.insert;
    sql.replace(QLatin1String("{{target}}"), target)
        .replace(QLatin1String("{{source}}"), source)
        .replace(QLatin1String("{{amount}}"), amountSum(db))
        .replace(QLatin1String("{{something}}"), something)
        .replace(QLatin1String("{{before}}"), dateLiteral(db, before))
        .replace(QLatin1String("{{end}}"), dateLiteral(db, end));
    return sql;
}

QDate dateOf(const Recordset &rs, int column)
{
    return QDate::fromString(rs.text(column).left(10), Qt::ISODate);
}

// The first document's date after `after`, or an invalid date when none is.
DbResult<QDate> nextDocument(Connection &db, const Ledger &ledger, const QDate &after)
{
    const QString sql =
        QString::fromLatin1(ledger.nextAfter).replace(QLatin1String("%1"), datePlaceholder(db));
    QVariantList values;
    for (qsizetype i = 0; i < sql.count(u'?'); ++i)
        values << dateValue(after);
    auto rs = db.query(sql, values);
    if (!rs)
        return rs.error();
    const QDate next = rs->next() ? dateOf(*rs, 0) : QDate();
    if (rs->failed())
        return rs->error();
    return next;
}

DbResult<State> readState(Connection &db, const Ledger &ledger)
{
    auto rs = db.query(QStringLiteral("select (select max(fdate) from %1), %2")
                           .arg(QLatin1String(ledger.counting), QLatin1String(ledger.latest)));
    if (!rs)
        return rs.error();
    State state;
    if (!rs->next())
        return rs->failed() ? DbResult<State>(rs->error()) : DbResult<State>(state);
    state.built = rs->text(0).isEmpty() ? noMonthEnd : dateOf(*rs, 0);
    if (const QDate last = dateOf(*rs, 1); last.isValid())
        state.wanted = QDate(last.year(), last.month(), 1).addDays(-1);
    // Months without a document get no month end (a reader takes the last one
    // before the day it needs, and no document lies between), so a bill dated
    // years ahead by mistake costs one month end, not one for every month between.
    if (state.wanted.isValid() && state.built < state.wanted) {
        auto next = nextDocument(db, ledger, state.built);
        if (!next)
            return next.error();
        state.current = !next->isValid() || *next > state.wanted;
    }
    return state;
}

// Whether this session may write the month ends: not on a read-only file, a server in
// recovery (a hot standby) or a read-only transaction, nor as a user without the rights.
bool canRefresh(Connection &db, const Ledger &ledger)
{
    if (db.readOnly())
        return false;
    if (db.dialect().backend() != Backend::PostgreSql)
        return true;
    auto rs = db.query(QStringLiteral("select to_regclass(?) is null or (has_table_privilege(?, 'UPDATE') "
                                      "and has_table_privilege(?, 'INSERT, DELETE'))"),
                       {QString::fromLatin1(ledger.mark), QString::fromLatin1(ledger.mark),
                        QString::fromLatin1(ledger.balances)});
    return rs && rs->next() && rs->text(0) != QLatin1String("f");
}

// The month ends made again from the last that counts. Nobody waits for it: it begins only
// when it can take what it needs at once, takes no lock a writer of bills needs but for its
// last statements, and raises the stale mark only if no writer changed anything meanwhile.
// What it cannot do now waits for a later report (Skipped); the reports read on from the last
// month end that counts.
enum class Outcome
{
    Done,
    Skipped
};

// The dates a query gives, in its order.
DbResult<QList<QDate>> datesOf(Connection &db, const QString &sql)
{
    auto rs = db.query(sql);
    if (!rs)
        return rs.error();
    QList<QDate> dates;
    while (rs->next())
        dates << dateOf(*rs, 0);
    if (rs->failed())
        return rs->error();
    return dates;
}

// The month ends after `after`, as the table holds them: one index lookup each, in one statement
// (on the server a round trip each was most of a refresh's time).
DbResult<QList<QDate>> monthEndsAfter(Connection &db, const Ledger &ledger, const QDate &after)
{
    return datesOf(db, QStringLiteral("with recursive e(fdate) as ("
                                      " select min(fdate) from %1 where fdate > %2"
                                      " union all"
                                      " select (select min(b.fdate) from %1 b where b.fdate > e.fdate) from e"
                                      " where e.fdate is not null) "
                                      "select fdate from e where fdate is not null")
                           .arg(QLatin1String(ledger.balances), dateLiteral(db, after)));
}

// The month ends a refresh wants after the last that counts: one for each month with a
// document, up to the month before the latest document's.
DbResult<QList<QDate>> wantedMonthEnds(Connection &db, const Ledger &ledger, const State &s)
{
    const auto monthEnd = [&db](const QString &day) {
        return db.dialect().backend() == Backend::PostgreSql
                   ? QStringLiteral(
                         "cast(date_trunc('month', %1) + interval '1 month' - interval '1 day' as date)")
                         .arg(day)
                   : QStringLiteral("date(%1, 'start of month', '+1 month', '-1 day')").arg(day);
    };
    const QString next = QLatin1String(ledger.nextAfter);
    const QString wanted = dateLiteral(db, s.wanted);
    return datesOf(db, QStringLiteral("with recursive w(fdate) as ("
                                      " select %1"
                                      " union all"
                                      " select %2 from w where w.fdate is not null and w.fdate < %3) "
                                      "select fdate from w where fdate is not null and fdate <= %3")
                           .arg(monthEnd(QStringLiteral("(%1)").arg(
                                    QString(next).replace(QLatin1String("%1"), dateLiteral(db, s.built)))),
                                monthEnd(QStringLiteral("(%1)").arg(
                                    QString(next).replace(QLatin1String("%1"), QLatin1String("w.fdate")))),
                                wanted));
}

// Makes the month ends after s.built into `target`, each from the one before (the first
// from the balances, the rest from `target`) plus its month's documents. From one month with
// documents to the next: the months between have none, and the month end before them stands for
// theirs, so the cost grows with the months that hold documents, not with the calendar up to the
// latest date (a bill dated 9999 by mistake costs one).
DbStatus makeMonthEnds(Connection &db, const Ledger &ledger, const State &s, const QString &target)
{
    auto wanted = wantedMonthEnds(db, ledger, s);
    if (!wanted)
        return wanted.error();
    QDate before = s.built;
    for (const QDate &end : std::as_const(*wanted)) {
        const QString source = before == s.built ? QLatin1String(ledger.balances) : target;
        if (auto st = db.execute(monthEndInsert(db, ledger, target, source, before, end)); !st)
            return st.error();
        before = end;
    }
    return DbStatus::success();
}

// Where a refresh that adds the recorded changes keeps the month-end rows it made: a temporary
// table, of the session (SQLite) or of the transaction (the server).
QString scratchOf(Connection &db, const Ledger &ledger)
{
    // The server finds a temporary table before any other of its name; SQLite is told.
    return (db.dialect().backend() == Backend::PostgreSql ? QString() : QStringLiteral("temp.")) +
           QStringLiteral("tallow_new_") + QLatin1String(ledger.what);
}

DbStatus makeScratch(Connection &db, const Ledger &ledger, const QString &made)
{
    const QString balances = QLatin1String(ledger.balances);
    return db.executeScript(
        db.dialect().backend() == Backend::PostgreSql
            ? QStringLiteral("create temp table %1 on commit drop as select * from %2 where false")
                  .arg(made, balances)
            : QStringLiteral("create temp table if not exists %1 as select * from %2 where 0; delete from %3")
                  .arg(made.mid(5), balances, made));
}

// The recorded changes: the items whose movements changed since the last refresh, each with the
// earliest date one changed at, and how many movements changed.
struct Changes
{
    QMap<qint64, QDate> items;
    qint64 movements = 0;
};

// Nothing when the record cannot stand for the changes: it names every movement (a change to the
// opening stock, a TRUNCATE, a book upgraded from before the record was kept), or the ledger keeps
// none.
DbResult<std::optional<Changes>> recordedChanges(Connection &db, const Ledger &ledger)
{
    if (!ledger.changes)
        return std::optional<Changes>();
    auto rs = db.query(QStringLiteral("select fitemid, min(fdate), count(*) from %1 group by fitemid")
                           .arg(QLatin1String(ledger.changes)));
    if (!rs)
        return rs.error();
    Changes changes;
    bool everything = false;
    while (rs->next()) {
        if (rs->isNull(0))
            everything = true;
        else
            changes.items.insert(rs->integer(0), dateOf(*rs, 1));
        changes.movements += rs->integer(2);
    }
    if (rs->failed())
        return rs->error();
    if (everything)
        return std::optional<Changes>();
    return std::optional(changes);
}

// The items changed on or before a day, as a list for "in (…)"; empty when none was.
QString itemsChangedBy(const QMap<qint64, QDate> &items, const QDate &day)
{
    QStringList list;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        if (it.value() <= day)
            list << QString::number(it.key());
    return list.join(u',');
}

QString dateList(Connection &db, const QList<QDate> &dates)
{
    QStringList list;
    for (const QDate &date : dates)
        list << dateLiteral(db, date);
    return list.join(u',');
}

// What a refresh that adds the recorded changes made, and how it is published: the changed
// items' rows of the month ends that stand, from the month end of each item's first change on,
// give way to those in the scratch table, where the new month ends after them are too.
struct ChangedMonthEnds
{
    QList<QDate> changedEnds; // the month ends that stand and hold changes
    QString items;            // every changed item, as a list
};

// Adds the recorded changes to the month ends that stand, into `made`, all in one statement:
// each month end's rows of a changed item, from the month end of its first change on, plus every
// change dated up to that month end. The month ends wanted after the last that stands are then
// made from the one before, whole. The rows come out as a full rebuild makes them: an item and
// warehouse whose balances all came to nothing keeps its row of nothing while a movement of it
// is left up to the month end. Nothing when the month ends wanted are not those that stand (a
// month that holds bills now and had none, or the other way round): then all are made again.
DbResult<std::optional<ChangedMonthEnds>> addChanges(Connection &db, const Ledger &ledger, const State &s,
                                                     const Changes &recorded, const QString &made)
{
    const QMap<qint64, QDate> &items = recorded.items;
    auto standing = monthEndsAfter(db, ledger, s.built);
    if (!standing)
        return standing.error();
    auto wanted = wantedMonthEnds(db, ledger, s);
    if (!wanted)
        return wanted.error();
    if (!standing->isEmpty() && wanted->mid(0, standing->size()) != *standing)
        return std::optional<ChangedMonthEnds>();
    ChangedMonthEnds changed{.changedEnds = {}, .items = itemsChangedBy(items, QDate(9999, 12, 31))};
    if (!items.isEmpty()) {
        const QDate first = std::min_element(items.cbegin(), items.cend()).value();
        for (const QDate &end : std::as_const(*standing))
            if (end >= first)
                changed.changedEnds << end;
    }
    // Each change is added to every month end after it: a back-dated import of many lines costs
    // less made again month by month from the bills.
    if (recorded.movements * changed.changedEnds.size() > 2'000'000)
        return std::optional<ChangedMonthEnds>();
    const QString balances = QLatin1String(ledger.balances);
    const QString changes = QLatin1String(ledger.changes);
    if (!changed.changedEnds.isEmpty()) {
        const QString ends = dateList(db, changed.changedEnds);
        const QString endsTable =
            db.dialect().backend() == Backend::PostgreSql
                ? QStringLiteral("(select unnest(array[%1]) as fdate)").arg(ends)
                : QStringLiteral("(select column1 as fdate from (values (%1)))")
                      .arg(QString(ends).replace(QLatin1String(","), QLatin1String("),(")));
        const QString sql =
            QStringLiteral(
                "with g as (select fdate, fitemid, fstockid, fstockplaceid, fbatchno, sum(fqty) as fqty, "
                "%7 as famount from ("
                " select b.fdate, b.fitemid, b.fstockid, b.fstockplaceid, b.fbatchno, b.fqty, b.famount"
                " from (select fitemid, min(fdate) as ffirst from %3 group by fitemid) f"
                " cross join %2 b"
                " where b.fdate in (%5) and b.fitemid in (%6) and b.fitemid = f.fitemid and b.fdate >= "
                "f.ffirst"
                " union all"
                " select e.fdate, c.fitemid, c.fstockid, c.fstockplaceid, c.fbatchno, c.fqty, c.famount"
                " from %4 e join %3 c on c.fdate <= e.fdate) x"
                " group by fdate, fitemid, fstockid, fstockplaceid, fbatchno) "
                "insert into %1 (fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount) "
                "select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount from g where %8"
                " union all "
                "select fdate, fitemid, fstockid, null, '', 0, 0 from g group by fdate, fitemid, fstockid"
                " having sum(case when %8 then 1 else 0 end) = 0"
                // A row of nothing stands for a movement up to the month end: a change that took one
                // away may have taken the last.
                " and (not exists (select 1 from %3 r where r.fcount < 0 and r.fitemid = g.fitemid"
                "  and r.fstockid = g.fstockid and r.fdate <= g.fdate)"
                " or exists (select 1 from vStockMove m where m.fitemid = g.fitemid and m.fstockid = "
                "g.fstockid"
                "  and m.fdate <= g.fdate)"
                " or exists (select 1 from tblInitStock i where i.fitemid = g.fitemid and i.fstockid = "
                "g.fstockid))")
                .arg(made, balances, changes, endsTable, ends, changed.items, amountSum(db), something);
        if (auto st = db.execute(sql); !st)
            return st.error();
    }
    // The month ends wanted after the last that stands, each from the one before as it stands now.
    QDate before = standing->isEmpty() ? s.built : standing->last();
    for (const QDate &end : wanted->mid(standing->size())) {
        const QString changedBefore = itemsChangedBy(items, before);
        const QString source =
            changedBefore.isEmpty()
                ? QStringLiteral("(select * from %1 union all select * from %2)").arg(made, balances)
                : QStringLiteral("(select * from %1 union all select * from %2 where fitemid not in (%3))")
                      .arg(made, balances, changedBefore);
        if (auto st = db.execute(monthEndInsert(db, ledger, made, source, before, end)); !st)
            return st.error();
        before = end;
    }
    return std::optional(changed);
}

// The statements that put the changed rows in place of the old.
QStringList publishChanged(Connection &db, const Ledger &ledger, const ChangedMonthEnds &changed,
                           const QString &made)
{
    const QString balances = QLatin1String(ledger.balances);
    QStringList sql;
    if (!changed.changedEnds.isEmpty())
        sql << QStringLiteral("delete from %1 where fdate in (%2) and fitemid in (%3) "
                              "and fdate >= (select min(c.fdate) from %4 c where c.fitemid = %1.fitemid)")
                   .arg(balances, dateList(db, changed.changedEnds), changed.items,
                        QLatin1String(ledger.changes));
    sql << QStringLiteral("insert into %1 select * from %2").arg(balances, made);
    return sql;
}

// Adds the recorded changes to the month ends, into `made`, where the record can stand for them;
// nothing when the month ends are to be made again instead.
DbResult<std::optional<ChangedMonthEnds>> tryAddChanges(Connection &db, const Ledger &ledger, const State &s,
                                                        const QString &made)
{
    auto recorded = recordedChanges(db, ledger);
    if (!recorded)
        return recorded.error();
    if (!*recorded)
        return std::optional<ChangedMonthEnds>();
    if (db.dialect().backend() == Backend::PostgreSql)
        if (DbStatus st = makeScratch(db, ledger, made); !st)
            return st.error();
    return addChanges(db, ledger, s, **recorded, made);
}

// What a test runs between making the month ends and publishing them (setBeforePublishing).
std::function<void()> &beforePublishing()
{
    static std::function<void()> hook;
    return hook;
}

void publishing()
{
    if (beforePublishing())
        beforePublishing()();
}

// The server: writers never wait for the work (it writes only rows they do not touch), one
// session at a time makes them (an advisory lock), and the mark is raised only if its row's
// version (xmin), which every writer's trigger changes even when it leaves the date as it was,
// is the one read at the start; a writer still holding that row makes it wait 200 ms at most.
DbResult<Outcome> rebuildOnServer(Connection &db, const Ledger &ledger)
{
    if (!db.beginTransaction(TransactionStart::NoWait))
        return Outcome::Skipped;
    auto fail = [&db](const DbError &error) -> DbResult<Outcome> {
        (void)db.rollback();
        return error;
    };
    auto skip = [&db]() -> DbResult<Outcome> {
        (void)db.rollback();
        return Outcome::Skipped;
    };
    auto mine = db.query(QStringLiteral("select pg_try_advisory_xact_lock(7305, %1)").arg(ledger.lockKey));
    if (!mine)
        return fail(mine.error());
    if (!mine->next() || mine->text(0) != QLatin1String("t"))
        return skip(); // another session is making them
    // The statements are short, but their estimates can be large (a subquery per group that
    // seldom runs): compiling them took 30 ms, the work 2 ms.
    if (DbStatus st = db.executeScript(QStringLiteral("set local jit = off")); !st)
        return fail(st.error());
    QString version;
    {
        auto row = db.query(QStringLiteral("select xmin::text from %1").arg(QLatin1String(ledger.mark)));
        if (!row)
            return fail(row.error());
        if (row->next())
            version = row->text(0);
    }
    auto state = readState(db, ledger);
    if (!state)
        return fail(state.error());
    if (state->current)
        return skip(); // another session made them meanwhile
    const QString date = datePlaceholder(db);
    const QString balances = QLatin1String(ledger.balances);
    const QString made = scratchOf(db, ledger);
    auto changed = tryAddChanges(db, ledger, state.value(), made);
    if (!changed)
        return fail(changed.error());
    if (*changed) {
        for (const QString &sql : publishChanged(db, ledger, **changed, made))
            if (auto st = db.execute(sql); !st)
                return fail(st.error());
    } else {
        if (auto st = db.execute(QStringLiteral("delete from %1 where fdate > %2").arg(balances, date),
                                 {dateValue(state->built)});
            !st)
            return fail(st.error());
        if (DbStatus st = makeMonthEnds(db, ledger, state.value(), balances); !st)
            return fail(st.error());
    }
    publishing();
    // Raised only if no writer touched the mark since it was read; the record of changes is then
    // the one read, and goes (a writer's record not yet committed is not seen).
    auto raised = db.execute(
        QStringLiteral("update %1 set fdate = %2 where xmin::text = ?").arg(QLatin1String(ledger.mark), date),
        {QDate(9999, 12, 31), version});
    if (!raised || raised.value() != 1)
        return skip();
    if (ledger.changes)
        if (auto st = db.execute(QStringLiteral("delete from %1").arg(QLatin1String(ledger.changes))); !st)
            return fail(st.error());
    if (DbStatus st = db.commit(); !st)
        return fail(st.error());
    return Outcome::Done;
}

// SQLite, one writer at a time: the month ends are made into a temporary table in a read
// transaction, which no writer waits for; then, when the write lock can be had at once and no
// other connection committed anything since (data_version), they are copied in and the mark
// raised in one short write transaction.
DbResult<Outcome> rebuildEmbedded(Connection &db, const Ledger &ledger)
{
    const QString balances = QLatin1String(ledger.balances);
    const QString made = scratchOf(db, ledger);
    const auto dataVersion = [&db]() -> DbResult<QString> {
        auto rs = db.query(QStringLiteral("pragma data_version"));
        if (!rs)
            return rs.error();
        return rs->next() ? rs->text(0) : QString();
    };
    if (DbStatus st = makeScratch(db, ledger, made); !st)
        return st.error();
    // What other connections have committed so far, read before the snapshot below begins: a commit
    // in between is then seen as one made meanwhile (the month ends wait), never missed.
    auto version = dataVersion();
    if (!version)
        return version.error();
    // A snapshot: what the month ends are made from stays as it is until the end.
    if (DbStatus st = db.executeScript(QStringLiteral("begin")); !st)
        return st.error();
    auto state = readState(db, ledger);
    DbStatus computed = state ? DbStatus() : DbStatus(state.error());
    std::optional<ChangedMonthEnds> changed; // only the changes were added
    if (computed && !state->current) {
        auto added = tryAddChanges(db, ledger, state.value(), made);
        if (!added)
            computed = added.error();
        else if (*added)
            changed = **added;
        else
            computed = makeMonthEnds(db, ledger, state.value(), made);
    }
    (void)db.executeScript(QStringLiteral("commit")); // only the temporary tables were written
    if (!computed)
        return computed.error();
    if (state->current)
        return Outcome::Done;
    publishing();
    if (!db.beginTransaction(TransactionStart::NoWait))
        return Outcome::Skipped; // a writer holds the lock
    auto fail = [&db](const DbError &error) -> DbResult<Outcome> {
        (void)db.rollback();
        return error;
    };
    auto now = dataVersion();
    if (!now)
        return fail(now.error());
    if (now.value() != version.value()) {
        (void)db.rollback();
        return Outcome::Skipped; // a writer committed meanwhile: what was made may be stale
    }
    const QString date = datePlaceholder(db);
    QList<std::pair<QString, QVariantList>> publish;
    if (changed) {
        for (const QString &sql : publishChanged(db, ledger, *changed, made))
            publish.append({sql, {}});
    } else {
        publish.append({QStringLiteral("delete from %1 where fdate > %2").arg(balances, date),
                        {dateValue(state->built)}});
        publish.append({QStringLiteral("insert into %1 select * from %2").arg(balances, made), {}});
    }
    publish.append({QStringLiteral("update %1 set fdate = %2").arg(QLatin1String(ledger.mark), date),
                    {QDate(9999, 12, 31)}});
    if (ledger.changes)
        publish.append({QStringLiteral("delete from %1").arg(QLatin1String(ledger.changes)), {}});
    publish.append({QStringLiteral("delete from %1").arg(made), {}});
    for (const auto &[sql, values] : std::as_const(publish))
        if (auto st = db.execute(sql, values); !st)
            return fail(st.error());
    if (DbStatus st = db.commit(); !st)
        return fail(st.error());
    return Outcome::Done;
}

DbStatus refresh(Connection &db, const Ledger &ledger)
{
    if (!canRefresh(db, ledger))
        return DbStatus::success(); // the readers' path, with every figure right
    // A book made by an earlier release gets what this one needs first.
    if (DbStatus st = upgradeSchema(db); !st)
        return st;
    auto seen = readState(db, ledger);
    if (!seen)
        return seen.error();
    if (seen->current)
        return DbStatus::success();
    auto done = db.dialect().backend() == Backend::PostgreSql ? rebuildOnServer(db, ledger)
                                                              : rebuildEmbedded(db, ledger);
    if (!done)
        return done.error();
    if (done.value() == Outcome::Skipped)
        qCDebug(monthEnds).noquote() << ledger.what << "balances left for a later report: busy";
    return DbStatus::success();
}

// Each month end is the one before plus the month's movements; before the
// first, the opening stock and everything up to it. A balance that came to
// nothing is left out, but an item and warehouse with nothing at all keep one
// row of nothing: the summaries list every item that has moved.
const Ledger &stockLedger()
{
    static const Ledger ledger{
        "t_GS_stockBalance",
        "vStockMonthEnd",
        "t_GS_stockBalanceDirty",
        "(select max(fdate) from tblStockBill)",
        "select min(fdate) from tblStockBill where fdate > %1",
        QStringLiteral("with g as (select fitemid, fstockid, fstockplaceid, fbatchno, sum(fqty) as fqty, "
                       "{{amount}} as famount from ("
                       " select fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount"
                       " from {{source}} s where fdate = {{before}}"
                       " union all"
                       " select fitemid, fstockid, fstockplaceid, fbatchno, fdir * fbaseqty, fdir * famount"
                       " from vStockFlow where fdate > {{before}} and fdate <= {{end}}) x"
                       " group by fitemid, fstockid, fstockplaceid, fbatchno) "
                       "insert into {{target}} (fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, "
                       "famount) "
                       "select {{end}}, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount from g"
                       " where {{something}}"
                       " union all "
                       "select {{end}}, fitemid, fstockid, null, '', 0, 0 from g group by fitemid, fstockid"
                       " having sum(case when {{something}} then 1 else 0 end) = 0"),
        "t_GS_stockBalanceChange",
        "stock",
        1};
    return ledger;
}

// Each month end is the one before plus the month's invoices and opening
// amounts less its receipts and payments, to the cent; every party seen keeps its row.
const Ledger &moneyLedger()
{
    static const Ledger ledger{
        "t_GS_moneyBalance",
        "vMoneyMonthEnd",
        "t_GS_moneyBalanceDirty",
        "(select max(fdate) from (select max(fdate) as fdate from tblMoneyBill"
        " union all select max(fdate) from tblInitMoney) d)",
        "select min(fdate) from (select min(fdate) as fdate from tblMoneyBill where fdate > %1"
        " union all select min(fdate) from tblInitMoney where fdate > %1) d",
        QStringLiteral("insert into {{target}} (fdate, fcusttype, fcustid, famount) "
                       "select {{end}}, fcusttype, fcustid, round(sum(famount), 2) from ("
                       " select fcusttype, fcustid, famount from {{source}} where fdate = {{before}}"
                       " union all"
                       " select fcusttype, fcustid, case when ftype = 1 then famount else -famount end"
                       " from tblMoneyBill where fdate > {{before}} and fdate <= {{end}}"
                       " union all"
                       " select fcusttype, fcustid, famount from tblInitMoney where fdate > {{before}} and "
                       "fdate <= {{end}}) x"
                       " group by fcusttype, fcustid"),
        nullptr,
        "money",
        2};
    return ledger;
}

void prepare(Connection &connection, const Ledger &ledger)
{
    if (DbStatus st = refresh(connection, ledger); !st)
        qCWarning(monthEnds).noquote() << ledger.what << "balances not refreshed:" << st.error().driverText;
}

} // namespace

DbStatus refreshStockBalances(Connection &connection)
{
    return refresh(connection, stockLedger());
}

DbStatus refreshMoneyBalances(Connection &connection)
{
    return refresh(connection, moneyLedger());
}

void prepareStockBalances(Connection &connection)
{
    prepare(connection, stockLedger());
}

void prepareMoneyBalances(Connection &connection)
{
    prepare(connection, moneyLedger());
}

void setBeforePublishing(std::function<void()> hook)
{
    beforePublishing() = std::move(hook);
}

} // namespace tallow
