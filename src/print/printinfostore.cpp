/*
 * Keeps one page setup row per report type id in tblPrintInfo. getMargin reads every row for the
 * id and lets the last one decide. It falls back to PageSetup's defaults silently when no row
 * exists, and with a warning text when the row is not five integers or cannot print on the default
 * paper. saveSetupInfo refuses an unprintable setup before writing. It then deletes and inserts
 * inside one transaction.
 */
#include "printinfostore.h"

namespace tallow::PrintInfo {

namespace {

// A stored value as a whole number of twips, or nothing: text, fractions and values beyond
// an int (a 64-bit 4294967796 would wrap to 500) are not read as some other number.
std::optional<int> strictInt(const QString &text)
{
    bool ok = false;
    // toInt fails on fractions, text and values outside int, so these give nothing instead of a
    // wrapped number.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

DbResult<PageSetup> getMargin(Connection &connection, qint16 reportTypeId, QString *warning)
{
    auto rs = connection.query(QStringLiteral("select * from tblPrintInfo where ftypeid=") +
                               QString::number(reportTypeId));
    if (!rs)
        return rs.error();
    // Tells "no row" (defaults, no warning) apart from "a row that cannot be used" (defaults plus
    // a warning).
    bool anyRow = false;
    std::optional<PageSetup> stored;
    QStringList texts;
    while (rs->next()) {
        anyRow = true;
        // Cleared for each row, so the texts and the result describe the last row only.
        texts.clear();
        std::optional<int> v[5];
        int i = 0;
        // Read in PageSetup's field order: left, right, top, bottom, orientation.
        for (const char *name : {"fleft", "fright", "ftop", "fBottom", "fOrientation"}) {
            texts << rs->text(QString::fromLatin1(name));
            v[i++] = strictInt(texts.last());
        }
        stored.reset();
        if (v[0] && v[1] && v[2] && v[3] && v[4])
            stored = PageSetup{*v[0], *v[1], *v[2], *v[3], *v[4]};
    }
    if (rs->failed())
        return rs->error();
    if (!anyRow)
        return PageSetup();
    const std::optional<QString> why =
        stored ? stored->problem(defaultPaper())
               : std::optional<QString>(QStringLiteral("“%1”不是五个整数").arg(texts.join(u',')));
    if (!why)
        return *stored;
    // The warning is optional; a null pointer skips it but still returns the defaults.
    if (warning)
        *warning = QStringLiteral("报表 %1 保存的页面设置无法使用：%2 按默认页面设置打印。")
                       .arg(reportTypeId)
                       .arg(*why);
    return PageSetup();
}

DbStatus saveSetupInfo(Connection &connection, qint16 reportTypeId, const PageSetup &setup)
{
    // Checked before the transaction, so a refused setup never touches the stored row.
    if (auto why = setup.problem(defaultPaper()))
        return DbError{QStringLiteral("页面设置无法打印，没有保存：%1").arg(*why), QString()};
    const QString id = QString::number(reportTypeId);
    // Deleting first makes the insert a replacement rather than a second row for the same id.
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
