/*
 * Maps the picker's item-class codes to a title and reads one class's records as four text
 * columns: code, name and two extra columns that only items and batches fill. Both functions
 * accept the codes 1 to 7 and 9; for any other code itemClassName gives a numbered title and
 * loadBasicInfo gives an error.
 */
#include "criteria/basicinforecords.h"

namespace tallow {

QString itemClassName(int itemClass)
{
    switch (itemClass) {
    case 1:
        return QStringLiteral("客户");
    case 2:
        return QStringLiteral("供应商");
    case 3:
        return QStringLiteral("物料");
    case 4:
        return QStringLiteral("仓库");
    case 5:
        return QStringLiteral("仓位");
    case 6:
        return QStringLiteral("计量单位");
    case 7:
        return QStringLiteral("批次");
    case 9:
        return QStringLiteral("职员");
    default:
        // A code not listed, such as 8, still gets a title, so the result is never empty.
        return QStringLiteral("类别 %1").arg(itemClass);
    }
}

DbResult<QList<BasicInfoRecord>> loadBasicInfo(Connection &connection, int itemClass)
{
    QString sql;
    switch (itemClass) {
    case 1:
        // Every query selects exactly four columns, padding with empty literals, so the loop below
        // reads columns 0 to 3 for each class.
        sql = QStringLiteral("select fnumber, fname, '', '' from tblCustomer order by fnumber");
        break;
    case 2:
        sql = QStringLiteral("select fnumber, fname, '', '' from tblSupplier order by fnumber");
        break;
    case 3:
        sql = QStringLiteral("select i.fnumber, i.fname, i.fmodel, u.fname from icitem i "
                             "left join tblMeasureUnit u on u.fitemid = i.fUnitid order by i.fnumber");
        break;
    case 4:
        sql = QStringLiteral("select fnumber, fname, '', '' from tblStock order by fnumber");
        break;
    case 5:
        sql = QStringLiteral("select fnumber, fname, '', '' from tblStockPlace order by fnumber");
        break;
    case 6:
        sql = QStringLiteral("select fnumber, fname, '', '' from tblMeasureUnit order by fnumber");
        break;
    case 7:
        // Batches put the batch number in the code slot, the item's name in name, and the item's
        // code where items put their model.
        sql = QStringLiteral("select b.fbatchno, i.fname, i.fnumber, '' from tblBatch b join icitem i on "
                             "i.fitemid = b.fitemid "
                             "order by b.fbatchno, i.fnumber");
        break;
    case 9:
        sql = QStringLiteral("select fnumber, fname, '', '' from tblEmployee order by fnumber");
        break;
    default:
        return DbError{
            QStringLiteral("基础资料类别 %1 无法选择：只能选择客户(1)、供应商(2)、物料(3)、仓库(4)、"
                           "仓位(5)、计量单位(6)、批次(7)和职员(9)。")
                .arg(itemClass),
            QString()};
    }
    auto rs = connection.query(sql);
    if (!rs)
        return rs.error();
    QList<BasicInfoRecord> out;
    while (rs->next())
        out.append({rs->text(0), rs->text(1), rs->text(2), rs->text(3)});
    // next() returns false both at the end and on an error, so failed() is checked to keep a
    // partial list from passing as complete.
    if (rs->failed())
        return rs->error();
    return out;
}

} // namespace tallow
