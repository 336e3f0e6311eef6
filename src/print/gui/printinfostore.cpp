#include "print/gui/printinfostore.h"

#include "print/gui/paper.h"
#include "session/schema.h"

namespace tallow::PrintInfo {

DbResult<PageSetup> getMargin(Connection &connection, qint16 reportTypeId, QString *warning)
{
    auto rs = connection.query(QStringLiteral("select * from tblPrintInfo where ftypeid=") +
                               QString::number(reportTypeId));
    if (!rs)
        return rs.error();
    // The last row's values as stored, read as the page-setup text is: whole numbers only, so
    // that 'abc' or a 64-bit 4294967796 (which an int would wrap to 500) is never some other margin.
    // fFitWidth came later: a book made before has none, and its rows do not fit.
    const bool hasFit = bool(rs->field(u"fFitWidth"));
    QString stored;
    while (rs->next()) {
        QStringList texts;
        for (const char *name : {"fleft", "fright", "ftop", "fBottom", "fOrientation"})
            texts << rs->text(QString::fromLatin1(name));
        if (hasFit && rs->integer(u"fFitWidth") == 1)
            texts << QStringLiteral("1");
        stored = texts.join(u',');
    }
    if (rs->failed())
        return rs->error();
    if (stored.isEmpty())
        return PageSetup();
    QString why;
    const std::optional<PageSetup> setup = PageSetup::fromText(stored, &why);
    if (setup)
        why = printProblem(*setup, defaultPaper()).value_or(QString());
    if (why.isEmpty())
        return *setup;
    if (warning)
        *warning = QStringLiteral("报表 %1 保存的页面设置无法使用：%2 按默认页面设置打印。")
                       .arg(reportTypeId)
                       .arg(why);
    return PageSetup();
}

DbStatus saveSetupInfo(Connection &connection, qint16 reportTypeId, const PageSetup &setup)
{
    if (auto why = printProblem(setup, defaultPaper()))
        return DbError{QStringLiteral("页面设置无法打印，没有保存：%1").arg(*why), QString()};
    const QString id = QString::number(reportTypeId);
    // A book made before the fit to the width gets its column on the first store that fits; a user
    // who may not alter the table stores margins and orientation as before.
    bool withFit = hasColumn(connection, QStringLiteral("tblPrintInfo"), QStringLiteral("fFitWidth"));
    if (!withFit && setup.fitWidth) {
        std::ignore = connection.execute(
            QStringLiteral("alter table tblPrintInfo add column fFitWidth integer not null default 0"));
        withFit = hasColumn(connection, QStringLiteral("tblPrintInfo"), QStringLiteral("fFitWidth"));
    }
    return inTransaction(connection, [&]() -> DbStatus {
        if (auto r = connection.execute(QStringLiteral("delete from tblPrintInfo where ftypeid=") + id); !r)
            return r.status();
        auto r = connection.execute(
            QStringLiteral("insert into tblPrintInfo(ftypeid,fleft,fright,ftop,fbottom,fOrientation") +
            (withFit ? QStringLiteral(",fFitWidth") : QString()) + QStringLiteral(") values(") + id + u',' +
            QString::number(setup.left) + u',' + QString::number(setup.right) + u',' +
            QString::number(setup.top) + u',' + QString::number(setup.bottom) + u',' +
            QString::number(setup.orientation) +
            (withFit ? u',' + QString::number(setup.fitWidth ? 1 : 0) : QString()) + u')');
        return r.status();
    });
}

} // namespace tallow::PrintInfo
