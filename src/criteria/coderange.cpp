/*
 * Builds the SQL text that narrows a report by code: a from/to fragment for a pair of code boxes
 * from one RangePieces set, and an access clause from the user's item-number ranges in
 * tblUserItemNumber. Each value goes through sqlEscape before it is placed between the fixed
 * pieces. userRightsClause reads the ranges and rightsClause joins them.
 */
#include "criteria/coderange.h"

#include "session/sqltext.h"

namespace tallow {

namespace ranges {
// Pieces are from, to, like, closeFrom and closeTo; with a like piece the value appears twice, in
// the comparison and in the pattern, and the closing piece ends the pattern and the parenthesis.
const RangePieces customerSaleItem{" and ( d.fnumber >= '", " and ( d.fnumber <= '", "' or d.fnumber like '%",
                                   "%') ", "%') "};
const RangePieces customerSaleCustomer{" and (c.fnumber >= '", " and (c.fnumber <= '",
                                       "' or c.fnumber like '%", "%') ", "%') "};
const RangePieces customerSaleSalesman{" and (f.fnumber >= '", " and (f.fnumber <= '",
                                       "' or f.fnumber like '%", "%') ", "%') "};
const RangePieces inOutItem{" and ( b.fnumber >= '", " and ( b.fnumber <= '", "' or b.fnumber like '", "%') ",
                            "%') "};
const RangePieces inOutWarehouse{" and (c.fnumber >= '", " and (c.fnumber <= '", "' or c.fnumber like '",
                                 "%') ", "%') "};
const RangePieces goodsDetailItem{" and (fitemidNumber>='", " and (fitemidNumber<='",
                                  "' or fItemIdNumber like '", "%' )", "%' )"};
const RangePieces goodsDetailWarehouse{" and (fstockNumber>='", " and (fstockNumber<='",
                                       "' or fstocknumber like '", "%' )", "%') "};
const RangePieces goodsSumItem{" and (c.fItemNumber>'", " and ( c.fItemNumber<'",
                               "' or c.fItemNumber like '%", "%') ", "%' ) "};
const RangePieces noticeItem{" and ( fItemNumber>='", " and  ( fItemNumber<='", "' or fItemNumber like '",
                             "%' )", "%')"};
const RangePieces moneyParty{" and ( b.fnumber >= '", " and ( b.fnumber <= '", "' or b.fnumber like '%",
                             "%') ", "%') "};
const RangePieces moneyAgeParty{" and ( fcustomeridnumber >= '", " and ( fcustomeridnumber <= '",
                                "' or fcustomeridnumber like '%", "%') ", "%') "};
// With an empty like piece the value appears once, e.g. " and fcustomerNumber>='C01' ".
const RangePieces saleGetsCustomer{" and fcustomerNumber>='", " and fcustomerNumber<='", "", "' ", "' "};
const RangePieces saleGetsItem{" and fItemNumber>='", " and fItemNumber<='", "", "' ", "' "};
} // namespace ranges

namespace {

QString side(const QString &opening, const RangePieces &p, const QString &value, const QString &closing,
             bool exact)
{
    const QString v = sqlEscape(value);
    if (p.like.isEmpty())
        return opening + v + closing;
    if (exact) // ">= X" and "<= X" alone: X and nothing that merely starts with or holds it
        return opening + v + closing.mid(closing.startsWith(u'%') ? 1 : 0);
    // customerSaleItem with A01 gives " and ( d.fnumber >= 'A01' or d.fnumber like '%A01%') ".
    return opening + v + p.like + v + closing;
}

} // namespace

QString rangeFragment(const RangePieces &pieces, const QString &fromBox, const QString &toBox,
                      bool testUntrimmed, SameCode same)
{
    // SameCode::Exactly applies only when both boxes hold the same non-blank code after trimming;
    // otherwise the typed form is used.
    const bool exact =
        same == SameCode::Exactly && !fromBox.trimmed().isEmpty() && fromBox.trimmed() == toBox.trimmed();
    QString out;
    // Presence is tested on raw or trimmed text, but the value written is always trimmed, so with
    // testUntrimmed a box of blanks writes an empty code.
    const auto present = [&](const QString &box) {
        return testUntrimmed ? !box.isEmpty() : !box.trimmed().isEmpty();
    };
    if (present(fromBox))
        out += side(pieces.from, pieces, fromBox.trimmed(), pieces.closeFrom, exact);
    if (present(toBox))
        out += side(pieces.to, pieces, toBox.trimmed(), pieces.closeTo, exact);
    return out;
}

QString rightsClause(const QList<RightsRange> &ranges, const QString &c)
{
    QString clause;
    for (const RightsRange &r : ranges) {
        const QString a = sqlEscape(r.first.trimmed());
        const QString b = sqlEscape(r.last.trimmed());
        // The first range opens the outer " and (" as well as its own group, and later ranges join
        // with or; each matches codes between its bounds or starting with either bound.
        if (clause.trimmed().isEmpty()) {
            clause += " and ((( " + c + ">='" + a + "' and " + c + "<='" + b + "' ) ";
            clause += " or " + c + " like '" + a + "%' or  " + c + " like '" + b + "%' ) ";
        } else {
            clause += " or (( " + c + ">='" + a + "' and " + c + "<='" + b + "' )";
            clause += " or " + c + " like '" + a + "%' or  " + c + " like '" + b + "%') ";
        }
    }
    // This parenthesis closes the outer group that the first range opened; with no ranges the
    // clause stays empty.
    if (!clause.isEmpty())
        clause += ')';
    return clause;
}

DbResult<QString> userRightsClause(Connection &connection, const QString &userId, const QString &column,
                                   bool itemsOnly)
{
    bool numeric = false;
    const qlonglong id = userId.trimmed().toLongLong(&numeric);
    // The id is bound as a number, so text that does not parse stops here with an error naming it.
    if (!numeric)
        return DbError{
            QStringLiteral("登录用户编号“%1”不是数字，无法读取该用户可查看的物料范围。").arg(userId),
            QString()};
    QString sql = QStringLiteral("select * from tblUserItemNumber where fuserid=?");
    if (itemsOnly)
        sql += QStringLiteral(" and fitemclassid=3");
    auto rs = connection.query(sql, {id});
    if (!rs)
        return rs.error();
    // Columns are found by name once before the loop, because select * fixes no column order.
    const int first = rs->indexOf(u"fItemNumber1");
    const int last = rs->indexOf(u"fItemNumber2");
    QList<RightsRange> ranges;
    while (rs->next())
        ranges.append({rs->text(first), rs->text(last)});
    if (rs->failed())
        return rs->error();
    return rightsClause(ranges, column);
}

} // namespace tallow
