// The code range fragments and the user item-number rights clause that the
// criteria dialogs append to their SQL. Every value passes through sqlEscape:
// ordinary codes give exactly the report's text, a quote cannot change it.
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"

namespace tallow {

// The pieces of one from/to pair of code boxes.
struct TALLOW_CORE_EXPORT RangePieces
{
    QString from;      // " and ( d.fnumber >= '"
    QString to;        // " and ( d.fnumber <= '"
    QString like;      // "' or d.fnumber like '%"; empty: the value is used once
    QString closeFrom; // "%') "
    QString closeTo;
};

namespace ranges {
TALLOW_CORE_EXPORT extern const RangePieces customerSaleItem;     // d.fnumber
TALLOW_CORE_EXPORT extern const RangePieces customerSaleCustomer; // c.fnumber
TALLOW_CORE_EXPORT extern const RangePieces customerSaleSalesman; // f.fnumber
TALLOW_CORE_EXPORT extern const RangePieces inOutItem;            // b.fnumber
TALLOW_CORE_EXPORT extern const RangePieces inOutWarehouse;       // c.fnumber
TALLOW_CORE_EXPORT extern const RangePieces goodsDetailItem;      // fitemidNumber
TALLOW_CORE_EXPORT extern const RangePieces goodsDetailWarehouse; // fstockNumber
TALLOW_CORE_EXPORT extern const RangePieces goodsSumItem;         // c.fItemNumber, strict bounds
TALLOW_CORE_EXPORT extern const RangePieces noticeItem;           // fItemNumber
TALLOW_CORE_EXPORT extern const RangePieces moneyParty;           // b.fnumber
TALLOW_CORE_EXPORT extern const RangePieces moneyAgeParty;        // fcustomeridnumber
TALLOW_CORE_EXPORT extern const RangePieces saleGetsCustomer;     // fcustomerNumber, no like
TALLOW_CORE_EXPORT extern const RangePieces saleGetsItem;         // fItemNumber, no like
} // namespace ranges

// How a pair of boxes that hold the same code reads: as typed (that code, and the
// codes the report's "like" adds), or exactly that code (drill-down from a row).
enum class SameCode
{
    AsTyped,
    Exactly,
};

// The fragment for a pair of boxes. Each box is trimmed and adds nothing when
// empty; with testUntrimmed a box holding only blanks adds its fragment with an empty value.
TALLOW_CORE_EXPORT QString rangeFragment(const RangePieces &pieces, const QString &fromBox,
                                         const QString &toBox, bool testUntrimmed = false,
                                         SameCode same = SameCode::AsTyped);

struct TALLOW_CORE_EXPORT RightsRange
{
    QString first, last; // fItemNumber1, fItemNumber2
};

// The rights clause for the ranges on the item column, or empty without ranges.
TALLOW_CORE_EXPORT QString rightsClause(const QList<RightsRange> &ranges, const QString &column);

// Reads the user's rows of tblUserItemNumber (items only when itemsOnly) and
// builds the clause. A user id that is not a number is an error, never a
// reason to show every item.
TALLOW_CORE_EXPORT DbResult<QString> userRightsClause(Connection &connection, const QString &userId,
                                                      const QString &column, bool itemsOnly);

} // namespace tallow
