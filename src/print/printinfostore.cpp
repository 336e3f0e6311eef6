#include "printinfostore.h"

namespace tallow::PrintInfo {

DbResult<PageSetup> getMargin(Connection &connection, qint16 reportTypeId)
{
    auto rs = connection.query(QStringLiteral("select * from tblPrintInfo where ftypeid=") +
                               QString::number(reportTypeId));
    if (!rs)
        return rs.error();
    PageSetup setup;
    while (rs->next()) {
        setup.left = int(rs->integer(QStringLiteral("fleft")));
        setup.right = int(rs->integer(QStringLiteral("fright")));
        setup.top = int(rs->integer(QStringLiteral("ftop")));
        setup.bottom = int(rs->integer(QStringLiteral("fBottom")));
        setup.orientation = int(rs->integer(QStringLiteral("fOrientation")));
    }
    if (rs->failed())
        return rs->error();
    return setup;
}

DbStatus saveSetupInfo(Connection &connection, qint16 reportTypeId, const PageSetup &setup)
{
    const QString id = QString::number(reportTypeId);
    return inTransaction(connection, [&]() -> DbStatus {
        if (auto r = connection.execute(QStringLiteral("delete from tblPrintInfo where ftypeid=") + id); !r)
            return r.status();
        auto r = connection.execute(
            QStringLiteral(
                "insert into tblPrintInfo(ftypeid,fleft,fright,ftop,fbottom,fOrientation) values(") +
            id + u',' + QString::number(setup.left) + u',' + QString::number(setup.right) + u',' +
            QString::number(setup.top) + u',' + QString::number(setup.bottom) + u',' +
            QString::number(setup.orientation) + u')');
        return r.status();
    });
}

} // namespace tallow::PrintInfo
