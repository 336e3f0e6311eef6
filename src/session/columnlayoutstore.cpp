#include "columnlayoutstore.h"

#include "sqltext.h"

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

} // namespace

DbStatus saveWidth(Connection &connection, const QString &name, const FlexGrid &grid, qint16 kind)
{
    return inTransaction(connection, [&]() -> DbStatus {
        if (DbStatus st = run(connection, "delete from t_GS_tableInfo where ftablename='" + sqlEscape(name) +
                                              "'" + " and ftype=" + QString::number(kind));
            !st)
            return st;
        for (int i = 0; i < grid.cols(); ++i) {
            if (DbStatus st =
                    run(connection,
                        QStringLiteral(
                            "insert into t_GS_tableInfo(ftablename,fwidth,fsequence,ftype) values(?,?,?,?)"),
                        {name, widthOf(grid, i), i, kind});
                !st)
                return st;
        }
        return DbStatus::success();
    });
}

DbResult<bool> getWidth(Connection &connection, const QString &name, FlexGrid &grid, qint16 kind)
{
    auto rs =
        connection.query("select fsequence,fwidth from t_GS_tableInfo where ftablename='" + sqlEscape(name) +
                         "'" + " and ftype=" + QString::number(kind) + " order by fsequence ");
    if (!rs)
        return rs.error();
    QList<std::pair<int, int>> stored;
    while (rs->next())
        stored.append({int(rs->integer(0)), int(rs->integer(1))});
    if (rs->failed())
        return rs->error();

    if (stored.isEmpty()) {
        const DbStatus saved = inTransaction(connection, [&]() -> DbStatus {
            if (DbStatus st = run(connection, "delete from t_GS_tableinfo where ftablename='" +
                                                  sqlEscape(name) + "' and ftype=0 ");
                !st)
                return st;
            for (int i = 0; i < grid.cols(); ++i) {
                if (DbStatus st = run(
                        connection, "insert into t_GS_tableinfo(ftablename,fwidth,fsequence,ftype) values('" +
                                        sqlEscape(name) + "'," + QString::number(widthOf(grid, i)) + "," +
                                        QString::number(i) + ",0)");
                    !st)
                    return st;
            }
            return DbStatus::success();
        });
        if (!saved)
            return saved.error();
        return false;
    }
    // Only as many rows as the grid has columns; each to the column its fsequence names.
    for (int i = 0; i < stored.size() && i <= grid.cols() - 1; ++i) {
        const auto [sequence, width] = stored[i];
        if (sequence >= 0 && sequence < grid.cols())
            grid.setColWidth(sequence, width);
    }
    return true;
}

} // namespace tallow::ColumnLayout
