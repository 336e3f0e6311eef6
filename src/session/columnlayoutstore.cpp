#include "session/columnlayoutstore.h"

#include "session/schema.h"
#include "session/sqltext.h"

namespace tallow::ColumnLayout {

namespace {

int widthOf(const FlexGrid &grid, int col)
{
    return grid.colWidth(col) > 0 ? grid.colWidth(col) : FlexGrid::defaultColWidth;
}

DbStatus run(Connection &connection, const QString &sql, const QVariantList &params = {})
{
    auto r = connection.execute(sql, params);
    return r ? DbStatus::success() : DbStatus(r.error());
}

const QString layoutTable = QStringLiteral("t_GS_tableLayout");

// The grid's column keys in order; empty when its columns have none (a grid not laid out from a table).
QStringList keysOf(const FlexGrid &grid)
{
    QStringList keys;
    bool any = false;
    for (int c = 0; c < grid.cols(); ++c) {
        keys << grid.colKey(c);
        any = any || !keys.last().isEmpty();
    }
    return any ? keys : QStringList();
}

// Books made before the keys were stored get their table on the first store; a user who may not
// make tables stores widths as before, without keys.
bool ensureLayoutTable(Connection &connection)
{
    if (hasTable(connection, layoutTable))
        return true;
    std::ignore = connection.execute(QStringLiteral("create table if not exists t_GS_tableLayout (ftablename "
                                                    "text not null, ftype integer not null, fkeys text not "
                                                    "null, primary key (ftablename, ftype))"));
    return hasTable(connection, layoutTable);
}

// Writes the layout's widths in order, and its keys where the grid has them.
DbStatus writeLayout(Connection &connection, const QString &name, const FlexGrid &grid, qint16 kind,
                     bool withKeys)
{
    if (DbStatus st =
            run(connection, QStringLiteral("delete from t_GS_tableInfo where ftablename=? and ftype=?"),
                {name, kind});
        !st)
        return st;
    for (int i = 0; i < grid.cols(); ++i)
        if (DbStatus st = run(connection,
                              QStringLiteral("insert into t_GS_tableInfo(ftablename,fwidth,fsequence,ftype) "
                                             "values(?,?,?,?)"),
                              {name, widthOf(grid, i), i, kind});
            !st)
            return st;
    if (!withKeys)
        return DbStatus::success();
    if (DbStatus st =
            run(connection, QStringLiteral("delete from t_GS_tableLayout where ftablename=? and ftype=?"),
                {name, kind});
        !st)
        return st;
    const QStringList keys = keysOf(grid);
    if (keys.isEmpty())
        return DbStatus::success();
    return run(connection,
               QStringLiteral("insert into t_GS_tableLayout(ftablename,ftype,fkeys) values(?,?,?)"),
               {name, kind, keys.join(u'\n')});
}

// The keys the stored widths were stored for; empty for widths stored without them.
DbResult<QStringList> storedKeys(Connection &connection, const QString &name, qint16 kind)
{
    if (!hasTable(connection, layoutTable))
        return QStringList();
    auto rs = connection.query(
        QStringLiteral("select fkeys from t_GS_tableLayout where ftablename=? and ftype=?"), {name, kind});
    if (!rs)
        return rs.error();
    QStringList keys;
    if (rs->next())
        keys = rs->text(0).split(u'\n');
    if (rs->failed())
        return rs->error();
    return keys;
}

} // namespace

DbStatus saveWidth(Connection &connection, const QString &name, const FlexGrid &grid, qint16 kind)
{
    const bool withKeys = ensureLayoutTable(connection);
    return inTransaction(connection, [&] { return writeLayout(connection, name, grid, kind, withKeys); });
}

DbResult<bool> getWidth(Connection &connection, const QString &name, FlexGrid &grid, qint16 kind)
{
    auto rs = connection.query(QStringLiteral("select fsequence,fwidth from t_GS_tableInfo where "
                                              "ftablename=? and ftype=? order by fsequence"),
                               {name, kind});
    if (!rs)
        return rs.error();
    QList<std::pair<int, int>> stored;
    while (rs->next())
        stored.append({int(rs->integer(0)), int(rs->integer(1))});
    if (rs->failed())
        return rs->error();

    if (stored.isEmpty()) {
        const bool withKeys = hasTable(connection, layoutTable);
        const DbStatus saved = inTransaction(
            connection, [&] { return writeLayout(connection, name, grid, ColumnLayout::Default, withKeys); });
        if (!saved)
            return saved.error();
        return false;
    }
    auto keys = storedKeys(connection, name, kind);
    if (!keys)
        return keys.error();
    const QStringList gridKeys = keysOf(grid);
    if (!keys->isEmpty() && !gridKeys.isEmpty()) {
        // Each width to the column of its key: a column the layout gained keeps its default.
        for (const auto &[sequence, width] : stored)
            if (const int col = grid.colOfKey(keys->value(sequence));
                col >= 0 && !keys->value(sequence).isEmpty())
                grid.setColWidth(col, width);
        return true;
    }
    // Widths stored without keys fit by position only a layout of as many columns as they were stored for.
    if (!gridKeys.isEmpty() && stored.size() != grid.cols())
        return true;
    for (const auto &[sequence, width] : stored)
        if (sequence >= 0 && sequence < grid.cols())
            grid.setColWidth(sequence, width);
    return true;
}

} // namespace tallow::ColumnLayout
