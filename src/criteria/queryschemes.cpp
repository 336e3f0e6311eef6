/*
 * Reads and writes saved schemes of the condition grid. tblproject holds each scheme's id, type,
 * name and default flag, and tblprojectEntry holds one row per grid line with columns 1 to 8.
 * Every multi-statement write runs through inTransaction, which begins, runs a body, and rolls
 * back on the body's or the commit's first error. New ids come from nextId inside that same
 * transaction. list creates the default scheme on first use, save writes a scheme and its lines,
 * load puts lines back at their grid positions, and remove deletes an id from both tables.
 */
#include "criteria/queryschemes.h"

#include "session/sqltext.h"

namespace tallow::QuerySchemes {

namespace {

// Turns a statement's result into a DbStatus and discards any rows it returned.
DbStatus run(Connection &c, const QString &sql, const QVariantList &params = {})
{
    auto r = c.execute(sql, params);
    return r ? DbStatus::success() : DbStatus(r.error());
}

// The body must return DbResult<T>. A failed begin returns before the body runs, and rollback
// results are ignored so that the caller sees the original error.
template <typename T, typename Body> DbResult<T> inTransaction(Connection &c, Body &&body)
{
    if (DbStatus st = c.beginTransaction(); !st)
        return st.error();
    DbResult<T> result = body();
    if (!result) {
        (void)c.rollback(); // the first error is the one reported
        return result;
    }
    if (DbStatus st = c.commit(); !st) {
        (void)c.rollback(); // the first error is the one reported
        return st.error();
    }
    return result;
}

// The next id of a counter row, advanced inside the caller's transaction.
DbResult<qint64> nextId(Connection &c, const QString &select, const QString &insert, const QString &update)
{
    // Must run inside a transaction, where the select reads the counter and the update or insert
    // advances it. With no counter row, the id is 1 and the row is inserted with 1; with fmaxnum
    // 7, the id is 8 and the counter becomes 8.
    auto rs = c.query(select);
    if (!rs)
        return rs.error();
    qint64 id = 1;
    const bool exists = rs->next();
    // A failed fetch is told apart from an empty result before exists is trusted.
    if (rs->failed())
        return rs->error();
    if (exists)
        id = rs->integer(rs->indexOf(u"fmaxnum")) + 1;
    if (DbStatus st = run(c, exists ? update : insert); !st)
        return st.error();
    return id;
}

} // namespace

DbResult<QList<QueryScheme>> list(Connection &connection, int type)
{
    auto read = [&]() -> DbResult<QList<QueryScheme>> {
        // type is formatted with QString::number, so the quoted text is only a number. The default
        // scheme sorts first, then the rest by id.
        auto rs = connection.query("select * from tblproject where ftype='" + QString::number(type) + "' " +
                                   " order by fisdefault desc,finterid");
        if (!rs)
            return rs.error();
        QList<QueryScheme> out;
        const int id = rs->indexOf(u"finterid"), name = rs->indexOf(u"fname");
        while (rs->next())
            out.append({rs->integer(id), rs->text(name), rs->text(name) == defaultName});
        if (rs->failed())
            return rs->error();
        return out;
    };
    auto schemes = read();
    // A read error or a non-empty list returns at once. Only an empty list leads to creating the
    // default scheme.
    if (!schemes || !schemes->isEmpty())
        return schemes;
    // The first start: the default scheme is made, unless another user made it meanwhile.
    auto made = inTransaction<qint64>(connection, [&]() -> DbResult<qint64> {
        // Reading again inside the transaction reuses a scheme that another user created
        // meanwhile, instead of making a second default.
        auto again = read();
        if (!again)
            return again.error();
        if (!again->isEmpty())
            return again->first().id;
        auto id =
            nextId(connection, QStringLiteral(" select * from tblMaxNum where ftablename='tblProject'"),
                   QStringLiteral("insert into tblMaxnum(ftablename,fmaxnum) values('tblProject',1)"),
                   QStringLiteral("update tblMaxNum set fmaxnum=fmaxnum+1 where ftablename='tblProject'"));
        // The error passes out unchanged, and inTransaction rolls back.
        if (!id)
            return id;
        if (DbStatus st = run(
                connection,
                QStringLiteral(
                    "insert into tblProject(finterid,ftype,fname,fitemclassid,fisDefault) values(?,?,?,1,1)"),
                {id.value(), type, defaultName});
            !st)
            return st.error();
        return id;
    });
    if (!made)
        return made.error();
    // The list is read again after the commit, so the caller sees the scheme as stored.
    return read();
}

DbResult<qint64> save(Connection &connection, int type, const QString &name, bool isDefault,
                      const QList<ConditionRow> &rows)
{
    // An empty name is refused before any transaction starts.
    if (name.isEmpty())
        return DbError{QStringLiteral("请输入方案名称!"), QString()};
    // Trailing empty rows are not saved. Empty rows between filled ones are written, so line
    // numbers keep their grid positions.
    int last = int(rows.size());
    while (last > 0 && rows[last - 1].isEmpty())
        --last;
    return inTransaction<qint64>(connection, [&]() -> DbResult<qint64> {
        auto id =
            nextId(connection, QStringLiteral(" select * from tblmaxnum where ftablename='tblproject'"),
                   QStringLiteral("insert into tblmaxnum(ftablename,fmaxnum) values('tblproject',1)"),
                   QStringLiteral("update tblmaxnum set fmaxnum=fmaxnum+1 where ftablename='tblproject'"));
        if (!id)
            return id;
        if (DbStatus st = run(
                connection,
                QStringLiteral(
                    "insert into tblproject(finterid,ftype,fname,fitemclassid,fisDefault) values(?,?,?,1,?)"),
                {id.value(), type, name, isDefault ? 1 : 0});
            !st)
            return st.error();
        for (int i = 0; i < last; ++i) {
            // fline is the 1-based grid row.
            QVariantList values{id.value(), type, i + 1};
            // Only columns 1 to 8 are stored; columns 9 and 10 have no place in tblprojectEntry.
            for (int c = 1; c <= 8; ++c)
                values << rows[i].col[size_t(c)];
            if (DbStatus st = run(
                    connection,
                    QStringLiteral("insert into tblprojectEntry(finterid,ftype,fline,f1col,f2col,f3col,f4col,"
                                   "f5col,f6col,f7col,f8col) values(?,?,?,?,?,?,?,?,?,?,?)"),
                    values);
                !st)
                return st.error();
        }
        return id;
    });
}

DbResult<QList<ConditionRow>> load(Connection &connection, qint64 id, int type)
{
    // Checked first so that a scheme deleted by someone else gives an error. A scheme that still
    // exists but has no lines loads as an empty list.
    auto exists = connection.query(QStringLiteral("select count(*) from tblproject where finterid=?"), {id});
    if (!exists)
        return exists.error();
    if (!exists->next() || exists->integer(0) == 0)
        return DbError{QStringLiteral("这个查询方案已不存在（可能已被其他用户删除），请刷新方案列表。"),
                       QString()};
    // id and type are numbers, so only digits and a possible sign go into the built text.
    auto rs = connection.query("select * from tblprojectEntry where finterid=" + QString::number(id) +
                               " and ftype='" + QString::number(type) + "'" + " order by fline ");
    if (!rs)
        return rs.error();
    QList<ConditionRow> rows;
    const int line = rs->indexOf(u"fline");
    // Index 0 is not used, matching the 1-based layout of col.
    int cols[9];
    for (int c = 1; c <= 8; ++c)
        cols[c] = rs->indexOf(QStringLiteral("f%1col").arg(c));
    while (rs->next()) {
        const int row = int(rs->integer(line));
        if (row < 1 || row > 100)
            continue;
        while (rows.size() < row)
            rows.append(ConditionRow());
        for (int c = 1; c <= 8; ++c)
            rows[row - 1].col[size_t(c)] = rs->text(cols[c]);
    }
    if (rs->failed())
        return rs->error();
    return rows;
}

DbStatus remove(Connection &connection, qint64 id)
{
    auto done = inTransaction<bool>(connection, [&]() -> DbResult<bool> {
        // Both deletes share one transaction, so if the second fails, the scheme row is rolled
        // back into place.
        if (DbStatus st = run(connection, "delete from tblproject where finterid=" + QString::number(id));
            !st)
            return st.error();
        if (DbStatus st =
                run(connection, "delete from tblprojectentry where finterid=" + QString::number(id));
            !st)
            return st.error();
        return true;
    });
    // Only success or the first error is kept; the bool is dropped.
    return done.status();
}

DbResult<std::optional<qint64>> findByName(Connection &connection, int type, const QString &name)
{
    auto rs = connection.query(
        QStringLiteral("select finterid from tblproject where ftype=? and fname=? order by finterid"),
        {type, name});
    if (!rs)
        return rs.error();
    // Several schemes may share a name, and the lowest id is returned. Finding none is a success
    // holding an empty optional.
    if (rs->next())
        return std::optional<qint64>(rs->integer(0));
    if (rs->failed())
        return rs->error();
    return std::optional<qint64>();
}

} // namespace tallow::QuerySchemes
