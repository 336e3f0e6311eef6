// The code range fragments and the user item-number rights clause that the
// criteria dialogs append to their SQL. Every value passes through sqlEscape:
// ordinary codes give exactly the report's text, a quote cannot change it.
#pragma once

#include "../session/connection.h"

namespace tallow {

// The pieces of one from/to pair of code boxes.
struct RangePieces
{
    QString from;      // " and ( d.fnumber >= '"
    QString to;        // " and ( d.fnumber <= '"
    QString like;      // "' or d.fnumber like '%"; empty: the value is used once
    QString closeFrom; // "%') "
    QString closeTo;
};

namespace ranges {
extern const RangePieces customerSaleItem;     // d.fnumber
extern const RangePieces customerSaleCustomer; // c.fnumber
extern const RangePieces customerSaleSalesman; // f.fnumber
extern const RangePieces inOutItem;            // b.fnumber
extern const RangePieces inOutWarehouse;       // c.fnumber
extern const RangePieces goodsDetailItem;      // fitemidNumber
extern const RangePieces goodsDetailWarehouse; // fstockNumber
extern const RangePieces goodsSumItem;         // c.fItemNumber, strict bounds
extern const RangePieces noticeItem;           // fItemNumber
extern const RangePieces moneyParty;           // b.fnumber
extern const RangePieces moneyAgeParty;        // fcustomeridnumber
extern const RangePieces saleGetsCustomer;     // fcustomerNumber, no like
extern const RangePieces saleGetsItem;         // fItemNumber, no like
} // namespace ranges

// The fragment for a pair of boxes. Each box is trimmed and adds nothing when
// empty; with testUntrimmed a box holding only blanks adds its fragment with an empty value.
QString rangeFragment(const RangePieces &pieces, const QString &fromBox, const QString &toBox,
                      bool testUntrimmed = false);

struct RightsRange
{
    QString first, last; // fItemNumber1, fItemNumber2
};

// The rights clause for the ranges on the item column, or empty without ranges.
QString rightsClause(const QList<RightsRange> &ranges, const QString &column);

// Reads the user's rows of tblUserItemNumber (items only when itemsOnly) and
// builds the clause. A user id that is not a number is an error, never a
// reason to show every item.
DbResult<QString> userRightsClause(Connection &connection, const QString &userId, const QString &column,
                                   bool itemsOnly);

} // namespace tallow
