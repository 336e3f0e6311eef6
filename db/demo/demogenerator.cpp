// Generates the demo database. Bills are made day by day with the stock of
// every warehouse, bin and batch tracked in memory, so issues never exceed
// what is there and values follow the average cost of what is issued.
#include "db/demo/demogenerator.h"

#include "db/demo/batchedinsert.h"
#include "db/demo/demomasters.h"
#include "db/demo/demorandom.h"
#include "session/connection.h"
#include "session/monthendbalances.h"
#include "session/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cmath>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

namespace tallow {

namespace {

using demo::Random;

// Rounds to cents with std::round, which rounds halves away from zero: 3.14159 becomes 314.159,
// then 314, then 3.14. Every amount and price the generator writes passes through it.
double round2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// One row of tblMeasureUnit; fxs is the unit's factor against its group's base unit, so a base
// unit has 1 and a unit worth a hundred base units has 0.01.
struct Unit
{
    int id;
    QString number, name;
    int group;
    double fxs;
};

// Base and auxiliary unit ids per unit group.
const QList<Unit> &units()
{
    // Ids run from 1 to 8 in list order, which fxsOf relies on when it indexes by id minus one;
    // the base units that baseUnit returns (1, 4, 6 and 8) are exactly the ones with fxs 1.
    static const QList<Unit> list = {
        {1, "01", "个", 1, 1},     {2, "02", "盒", 1, 0.1}, {3, "03", "箱", 1, 0.01}, {4, "04", "千克", 2, 1},
        {5, "05", "吨", 2, 0.001}, {6, "06", "米", 3, 1},   {7, "07", "卷", 3, 0.01}, {8, "08", "台", 4, 1},
    };
    return list;
}

int baseUnit(demo::UnitGroup g)
{
    switch (g) {
    case demo::Count:
        return 1;
    case demo::Weight:
        return 4;
    case demo::Length:
        return 6;
    case demo::Machine:
        return 8;
    }
    return 1;
}

// The machine group has only one unit, so its auxiliary unit is its base unit 8; receiptLine
// compares the two before it picks the auxiliary one.
int auxUnit(demo::UnitGroup g)
{
    switch (g) {
    case demo::Count:
        return 3;
    case demo::Weight:
        return 5;
    case demo::Length:
        return 7;
    case demo::Machine:
        return 8;
    }
    return 1;
}

// Precondition: unitId is one of the ids 1 to 8 from units().
double fxsOf(int unitId)
{
    return units()[unitId - 1].fxs;
}

// Copies the pattern and replaces each {lo-hi} with a random number in that range, zero-padded to
// the width lo is written in: {01-20} can give 07, while {1-20} gives 7. Every opening brace needs
// a closing brace and a dash between them.
QString fillPattern(const QString &pattern, Random &rng)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'{') {
            const qsizetype close = pattern.indexOf(u'}', i);
            const auto range = pattern.mid(i + 1, close - i - 1).split(u'-');
            const int lo = range[0].toInt(), hi = range[1].toInt();
            const int width = int(range[0].size());
            out += QStringLiteral("%1").arg(rng.between(lo, hi), width, 10, QLatin1Char('0'));
            i = close;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// One generated item as kept in memory; masters() writes its icitem row once, and these fields
// drive every bill that follows.
struct Item
{
    int id;
    int category; // index into categories()
    // The 1-based tblStock id that receives the item's receipts and is where it is issued from by
    // default.
    int warehouse;
    demo::UnitGroup units;
    // Both are per base unit; purchases vary cost by up to five percent either way, and sales vary
    // salePrice from ten percent below to five percent above.
    double cost, salePrice;
    double maxQty; // restocked only while it holds less than this in its warehouse
    bool batches;
};

// Running quantity and value of one stock key, in base units; amount divided by qty is the average
// cost that issueLine charges.
struct Balance
{
    double qty = 0;
    double amount = 0;
};

// A settlement waiting in m_payments: custType is 1 for a customer and 2 for a supplier, as
// writeMoney takes it, and sourceId names the bill it settles.
struct Payment
{
    int custType, custId;
    double amount;
    int sourceId;
};

// Keeps every running balance of one generation in memory and writes through the batched inserts.
// run() drives it: masters and openings first, then each day's bills and due payments, then a
// final flush of every batch.
class Generator
{
public:
    // keysUnchecked: no key is checked row by row, so a table may be written before the rows its
    // keys name; each table is then written in whole prepared statements only.
    Generator(Connection &db, const DemoOptions &o, const std::function<void(const QString &)> &progress,
              bool keysUnchecked)
        : m_db(db)
        , m_opt(o)
        , m_rng(o.seed)
        , m_progress(progress)
        , m_keysUnchecked(keysUnchecked)
    {
        // On the server without key checks, COPY: thousands of rows to a round trip.
        if (keysUnchecked && db.dialect().backend() == Backend::PostgreSql)
            for (demo::BatchedInsert *table :
                 {&m_insBill, &m_insLine, &m_insSale, &m_insSaleLine, &m_insMoney})
                table->useCopy();
    }

    DbResult<DemoSummary> run()
    {
        // Counts back 365 days per year from until, plus one so that the span includes until
        // itself; a years value below 1 counts as one.
        m_start = m_opt.until.addDays(-365 * std::max(1, m_opt.years) + 1);
        if (DbStatus st = masters(); !st)
            return st.error();
        report(QStringLiteral("基础资料已生成：%1 个物料，%2 个客户，%3 个供应商")
                   .arg(m_items.size())
                   .arg(m_customers)
                   .arg(m_suppliers));
        // Openings may leave batch rows gathered; flushing here writes them before the first day's
        // bills name those batches.
        if (DbStatus st = openings(); !st)
            return st.error();
        if (DbStatus st = flushAll(); !st)
            return st.error();
        // Stock bill lines wanted per year: scale 2 aims at 40,000, which is about 33 bills a day
        // (40,000 / 365 / 3.3) before the weekday weighting.
        const qint64 target = qint64(20000) * std::max(1, m_opt.scale);
        // About 3.3 lines to a bill: some 15,500 stock bill lines a year for each unit of scale.
        const double billsPerDay = double(target) / 365.0 / 3.3;
        for (QDate day = m_start; day <= m_opt.until; day = day.addDays(1)) {
            if (DbStatus st = generateDay(day, billsPerDay); !st)
                return st.error();
            // One progress line per month, on its first day, with the running count of stock bill
            // lines.
            if (day.day() == 1)
                report(QStringLiteral("%1：已生成 %2 条库存单据分录")
                           .arg(day.toString(QStringLiteral("yyyy-MM")))
                           .arg(m_summary.stockLines));
        }
        // Writes the last partly filled batches; without this the rows of the final days would
        // never reach the database.
        if (DbStatus st = flushAll(); !st)
            return st.error();
        m_summary.items = int(m_items.size());
        m_summary.customers = m_customers;
        m_summary.suppliers = m_suppliers;
        return m_summary;
    }

private:
    void report(const QString &text)
    {
        if (m_progress)
            m_progress(text);
    }

    // Adds a row to a table's batch. A full batch writes every table's rows, in
    // the order the keys between them need: batches, stock bills, their lines,
    // sales bills, their lines, money documents.
    DbStatus insert(demo::BatchedInsert &table, const QVariantList &row)
    {
        table.add(row);
        // A batch below its size waits; only a full batch triggers any writing.
        if (!table.full())
            return DbStatus::success();
        // Else every table's rows go, in key order, half-filled statements too (each one prepared anew).
        return m_keysUnchecked ? table.flush(m_db, true) : flushAll();
    }

    DbStatus flushAll()
    {
        // The order matters when keys are checked: batch rows before the stock lines that name
        // them, stock bills before their lines and before the sales bills that point at them,
        // money documents last. Stops at the first table that fails.
        for (demo::BatchedInsert *table :
             {&m_insBatch, &m_insBill, &m_insLine, &m_insSale, &m_insSaleLine, &m_insMoney})
            if (DbStatus st = table->flush(m_db); !st)
                return st;
        return DbStatus::success();
    }

    // Writes one row at once, outside the batches; masters and openings use it because the batched
    // tables refer to them.
    DbStatus exec(const QString &sql, const QVariantList &params = {})
    {
        auto r = m_db.execute(sql, params);
        return r ? DbStatus::success() : DbStatus(r.error());
    }

    QString personName() { return m_rng.pick(demo::surnames()) + m_rng.pick(demo::givenNames()); }

    DbStatus masters()
    {
        for (const Unit &u : units()) {
            if (DbStatus st = exec(
                    QStringLiteral(
                        "insert into tblMeasureUnit(fitemid,fnumber,fname,fgroupid,fxs) values(?,?,?,?,?)"),
                    {u.id, u.number, u.name, u.group, u.fxs});
                !st)
                return st;
        }
        // Bins are numbered across all warehouses, three to each: warehouse 2 gets ids 4, 5 and 6,
        // and m_places maps each warehouse id to its three bins.
        int placeId = 0;
        for (int w = 0; w < demo::warehouses().size(); ++w) {
            const auto &wh = demo::warehouses()[w];
            if (DbStatus st =
                    exec(QStringLiteral("insert into tblStock(fitemid,fnumber,fname) values(?,?,?)"),
                         {w + 1, wh.number, wh.name});
                !st)
                return st;
            for (int b = 0; b < 3; ++b) {
                ++placeId;
                m_places[w + 1].push_back(placeId);
                if (DbStatus st =
                        exec(QStringLiteral(
                                 "insert into tblStockPlace(fitemid,fstockid,fnumber,fname) values(?,?,?,?)"),
                             {placeId, w + 1,
                              wh.number + QStringLiteral(".%1").arg(b + 1, 2, 10, QLatin1Char('0')),
                              QStringLiteral("%1区").arg(QChar(u'A' + b))});
                    !st)
                    return st;
            }
        }
        // Items, spread over the sub-categories in turn.
        QList<std::pair<int, const demo::SubCategory *>> subs;
        // Pairs each sub-category with its category index, so items can be dealt out over the
        // sub-categories in turn.
        for (int c = 0; c < demo::categories().size(); ++c)
            for (const auto &s : demo::categories()[c].subs)
                subs.append({c, &s});
        // Scale 1 gives 200 items; the cap of 20,000 is reached at scale 397 (150 + 50 × 397).
        const int itemCount = std::min(20000, 150 + 50 * std::max(1, m_opt.scale));
        QHash<QString, int> seqInSub;
        for (int i = 0; i < itemCount; ++i) {
            // Round robin over the sub-categories; seq counts the items given to each, so numbers
            // run .001, .002 within it and names cycle through its list.
            const auto [cat, sub] = subs[i % subs.size()];
            const int seq = ++seqInSub[sub->number];
            Item item;
            item.id = i + 1;
            item.category = cat;
            item.warehouse = sub->warehouse + 1;
            item.units = sub->units;
            item.cost = round2(m_rng.between(sub->costLow, sub->costHigh));
            item.salePrice = round2(item.cost * m_rng.between(1.2, 1.6));
            item.batches = sub->batches && m_rng.chance(0.5);
            const QString number = sub->number + QStringLiteral(".%1").arg(seq, 3, 10, QLatin1Char('0'));
            const QString name = sub->itemNames[(seq - 1) % sub->itemNames.size()];
            // Levels are in base units: machines get 2 to 20, everything else 50 to 600 in steps
            // of ten; maxQty is three to eight times that and caps restocking.
            const double minQty =
                sub->units == demo::Machine ? m_rng.between(2, 20) : m_rng.between(5, 60) * 10;
            const double maxQty = minQty * m_rng.between(3, 8);
            item.maxQty = maxQty;
            const bool locked = m_rng.chance(0.03);
            if (DbStatus st =
                    exec(QStringLiteral(
                             "insert into "
                             "icitem(fitemid,fnumber,fname,fmodel,fUnitid,fUnitid1,fMinQty,fMaxQty,fislock,"
                             "fbatchmanager,fprice,fsaleprice) values(?,?,?,?,?,?,?,?,?,?,?,?)"),
                         {item.id, number, name, fillPattern(sub->modelPattern, m_rng), baseUnit(sub->units),
                          auxUnit(sub->units), minQty, maxQty, locked ? 1 : 0, item.batches ? 1 : 0,
                          item.cost, item.salePrice});
                !st)
                return st;
            m_items.push_back(item);
            // Stores the position in m_items, not the item id (which is one more), for
            // randomItemOf to use.
            m_itemsByCategory[cat].push_back(int(m_items.size()) - 1);
        }
        // Employees (salespeople and storekeepers).
        const int employees = 12 + std::min(60, m_opt.scale);
        // 13 employees at scale 1, capped at 72 from scale 60 on; customers and bills pick
        // employees from 1 up to this count.
        for (int e = 1; e <= employees; ++e) {
            if (DbStatus st =
                    exec(QStringLiteral("insert into tblEmployee(fitemid,fnumber,fname) values(?,?,?)"),
                         {e, QStringLiteral("%1").arg(e, 3, 10, QLatin1Char('0')), personName()});
                !st)
                return st;
        }
        m_employees = employees;
        // Customer groups and customers.
        for (const auto &g : demo::regions()) {
            if (DbStatus st =
                    exec(QStringLiteral("insert into tblCustomerGroup(fnumber,fname,fparentnumber,flevel) "
                                        "values(?,?,null,1)"),
                         {g.number, g.name});
                !st)
                return st;
            for (const auto &r : g.regions)
                if (DbStatus st = exec(
                        QStringLiteral("insert into tblCustomerGroup(fnumber,fname,fparentnumber,flevel) "
                                       "values(?,?,?,2)"),
                        {r.number, r.name, g.number});
                    !st)
                    return st;
        }
        QList<const demo::Region *> regionList;
        for (const auto &g : demo::regions())
            for (const auto &r : g.regions)
                regionList.append(&r);
        // 70 customers at scale 1 and at most 5,000; they are spread over the second-level regions
        // in turn and numbered within each region.
        m_customers = std::min(5000, 60 + 10 * std::max(1, m_opt.scale));
        QHash<QString, int> seqInRegion;
        for (int c = 1; c <= m_customers; ++c) {
            const demo::Region *r = regionList[(c - 1) % regionList.size()];
            const int seq = ++seqInRegion[r->number];
            const QString name = m_rng.pick(r->cities) + m_rng.pick(demo::companyWords()) +
                                 m_rng.pick(demo::customerTrades()) + QStringLiteral("有限公司");
            // Credit term in days, one of four values; it is kept by customer id minus one for
            // scheduling payments.
            const int term = QList<int>{30, 45, 60, 90}[m_rng.between(0, 3)];
            if (DbStatus st =
                    exec(QStringLiteral(
                             "insert into tblCustomer(fitemid,fnumber,fname,fgroupnumber,fxyqx,fxyed,fempid) "
                             "values(?,?,?,?,?,?,?)"),
                         {c, r->number + QStringLiteral(".%1").arg(seq, 3, 10, QLatin1Char('0')), name,
                          r->number, term, m_rng.between(5, 50) * 10000.0, m_rng.between(1, employees)});
                !st)
                return st;
            m_customerTerm.push_back(term);
        }
        m_suppliers = std::min(2000, 20 + 2 * std::max(1, m_opt.scale));
        for (int s = 1; s <= m_suppliers; ++s) {
            const QString group = s % 3 == 0 ? QStringLiteral("02") : QStringLiteral("01");
            // Supplier cities come from the first region of one of the first four region groups;
            // every third supplier goes to group 02 and the rest to 01.
            const QString name = m_rng.pick(demo::regions()[m_rng.between(0, 3)].regions.first().cities) +
                                 m_rng.pick(demo::companyWords()) + m_rng.pick(demo::supplierTrades()) +
                                 QStringLiteral("有限公司");
            const int term = QList<int>{30, 60, 90}[m_rng.between(0, 2)];
            if (DbStatus st =
                    exec(QStringLiteral(
                             "insert into tblSupplier(fitemid,fnumber,fname,fxyqx,fxyed) values(?,?,?,?,?)"),
                         {s, group + QStringLiteral(".%1").arg(s, 3, 10, QLatin1Char('0')), name, term,
                          m_rng.between(10, 100) * 10000.0});
                !st)
                return st;
            m_supplierTerm.push_back(term);
        }
        // A storekeeper who sees raw materials and spare parts only.
        if (DbStatus st = exec(QStringLiteral("insert into tblUser(fuserid,fname) values(2,'仓管员')")); !st)
            return st;
        if (DbStatus st = exec(QStringLiteral(
                "insert into tblUserItemNumber(fuserid,fitemclassid,fItemNumber1,fItemNumber2) "
                "values(2,3,'01','01'),(2,3,'06','06')"));
            !st)
            return st;
        // Accounting periods: calendar months from the start of the books to a month past the last bill.
        for (QDate m(m_start.year(), m_start.month(), 1); m <= m_opt.until.addMonths(1); m = m.addMonths(1)) {
            // m steps through month firsts from the month of the start to the month after until's
            // month; each period ends the day before the next month begins, so February ends on
            // its 28th or 29th.
            if (DbStatus st =
                    exec(QStringLiteral(
                             "insert into tblPeriod(fyear,fperiod,fstartdate,fenddate) values(?,?,?,?)"),
                         {m.year(), m.month(), m.toString(Qt::ISODate),
                          m.addMonths(1).addDays(-1).toString(Qt::ISODate)});
                !st)
                return st;
        }
        return DbStatus::success();
    }

    // Opening stock and opening receivables and payables.
    DbStatus openings()
    {
        // About 70% of items start with stock, all of it in one random bin of their own warehouse;
        // batch-managed items get a batch named for the year before the start.
        for (const Item &item : m_items) {
            if (!m_rng.chance(0.7))
                continue;
            const double qty =
                item.units == demo::Machine ? m_rng.between(2, 40) : m_rng.between(10, 300) * 10;
            // Index 0 to 2 picks one of the warehouse's three bins from m_places.
            const int place = m_places[item.warehouse][m_rng.between(0, 2)];
            const QString batch = item.batches ? QStringLiteral("QC%1").arg(m_start.year() - 1) : QString();
            const double amount = round2(qty * item.cost);
            if (DbStatus st =
                    exec(QStringLiteral(
                             "insert into tblInitStock(fitemid,fstockid,fstockplaceid,fbatchno,fqty,famount) "
                             "values(?,?,?,?,?,?)"),
                         {item.id, item.warehouse, place, batch, qty, amount});
                !st)
                return st;
            if (item.batches) {
                // Goes through the batch insert, whose tail ignores conflicts, so a batch named
                // again later leads to no error.
                if (DbStatus st =
                        insert(m_insBatch, {item.id, batch, m_start.addDays(-30).toString(Qt::ISODate)});
                    !st)
                    return st;
            }
            // The in-memory stock has to match tblInitStock, or later issues would take out stock
            // the book never had.
            addStock(item.id, item.warehouse, place, batch, qty, amount);
        }
        // About 40% of customers and 40% of suppliers start with an open balance, dated up to 200
        // and up to 150 days before the start respectively.
        for (int c = 1; c <= m_customers; ++c) {
            if (m_rng.chance(0.4)) {
                const QString date = m_start.addDays(-m_rng.between(1, 200)).toString(Qt::ISODate);
                if (DbStatus st =
                        exec(QStringLiteral(
                                 "insert into tblInitMoney(fcusttype,fcustid,fdate,famount) values(1,?,?,?)"),
                             {c, date, round2(m_rng.between(1000.0, 80000.0))});
                    !st)
                    return st;
            }
        }
        for (int s = 1; s <= m_suppliers; ++s) {
            if (m_rng.chance(0.4)) {
                const QString date = m_start.addDays(-m_rng.between(1, 150)).toString(Qt::ISODate);
                if (DbStatus st =
                        exec(QStringLiteral(
                                 "insert into tblInitMoney(fcusttype,fcustid,fdate,famount) values(2,?,?,?)"),
                             {s, date, round2(m_rng.between(2000.0, 120000.0))});
                    !st)
                    return st;
            }
        }
        return DbStatus::success();
    }

    // Stock keys pack item, warehouse, bin and batch into one number.
    int batchIndex(const QString &batch)
    {
        // Gives each batch name a dense number in the order names are first seen, the empty name
        // of non-batch items included; m_batchNames maps the number back to the name.
        auto it = m_batchIds.find(batch);
        if (it != m_batchIds.end())
            return it->second;
        const int id = int(m_batchNames.size());
        m_batchNames.push_back(batch);
        m_batchIds.emplace(batch, id);
        return id;
    }
    // Item above bit 40, warehouse in bits 34 to 39, bin in bits 24 to 33, batch in the low 24
    // bits. That allows 64 warehouses, 1,024 bins and 16,777,216 batch numbers before fields run
    // into each other. issueLine takes the bin and batch back out with the same masks.
    static quint64 key(int item, int stock, int place, int batch)
    {
        return (quint64(item) << 40) | (quint64(stock) << 34) | (quint64(place) << 24) | quint64(batch);
    }
    // Item above bit 8 and warehouse in the low 8 bits: one key per item and warehouse, used by
    // m_held and by the queues.
    static quint64 itemStock(int item, int stock) { return (quint64(item) << 8) | quint64(stock); }
    void addStock(int item, int stock, int place, const QString &batch, double qty, double amount)
    {
        const quint64 k = key(item, stock, place, batchIndex(batch));
        // A new key joins the back of its item-warehouse queue, so the queue keeps the order in
        // which stock first arrived and findStock issues the oldest first.
        auto [it, inserted] = m_stock.try_emplace(k);
        if (inserted)
            m_keysByItemStock[itemStock(item, stock)].push_back(k);
        it->second.qty += qty;
        it->second.amount += amount;
        // Receipts pass positive and issues negative quantities and amounts, so m_held stays the
        // item's total in the warehouse across all bins and batches.
        m_held[itemStock(item, stock)] += qty;
    }
    double held(int item, int stock) const
    {
        auto it = m_held.find(itemStock(item, stock));
        return it == m_held.end() ? 0.0 : it->second;
    }
    // The stock key of the item in the warehouse that came in first and still
    // holds something, or 0: issues take the oldest stock, as a storekeeper
    // does, so batches are used up and the stock held does not pile up over
    // the years. Places that came to nothing are forgotten (a later receipt
    // there keys them anew).
    quint64 findStock(int item, int stock)
    {
        auto it = m_keysByItemStock.find(itemStock(item, stock));
        if (it == m_keysByItemStock.end())
            return 0;
        auto &keys = it->second;
        while (!keys.empty()) {
            const quint64 k = keys.front();
            auto place = m_stock.find(k);
            // The tolerance treats leftovers of floating-point subtraction as empty instead of as
            // stock.
            if (place->second.qty > 0.0001)
                return k;
            m_stock.erase(place);
            keys.pop_front();
        }
        return 0;
    }
    // An item of one of the categories that its warehouse is short of, or none
    // when the few tried are all stocked up: goods are bought and made to be
    // sold, so the stock stays near the items' levels however many years run.
    const Item *restockItemOf(std::initializer_list<int> cats)
    {
        // At most six draws, so a category whose items are all at their levels ends the search
        // instead of looping.
        for (int tries = 0; tries < 6; ++tries) {
            const Item &item = randomItemOf(cats);
            if (held(item.id, item.warehouse) < item.maxQty)
                return &item;
        }
        return nullptr;
    }

    struct Line
    {
        // stock2 and place2 are the destination of a transfer; 0 means none and is written as
        // null.
        int item, stock, place, stock2 = 0, place2 = 0;
        QString batch;
        int unit;
        double qty, baseQty, price, amount;
    };

    QString billNo(const char *prefix, qint64 n)
    {
        return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
    }

    // cats lists category indexes and may repeat one to weight it: {2, 2, 1} draws index 2 two
    // times in three. Each listed category needs at least one item.
    const Item &randomItemOf(std::initializer_list<int> cats)
    {
        const int cat = *(cats.begin() + m_rng.between(0, int(cats.size()) - 1));
        const auto &list = m_itemsByCategory[cat];
        return m_items[list[m_rng.between(0, int(list.size()) - 1)]];
    }

    // A receipt line: in the base unit, or now and then in the auxiliary unit.
    Line receiptLine(const Item &item, const QDate &day, double price)
    {
        Line l;
        l.item = item.id;
        l.stock = item.warehouse;
        // A receipt may land in any of the warehouse's three bins, so the stock of one item
        // spreads over several keys.
        l.place = m_places[item.warehouse][m_rng.between(0, 2)];
        // Batch names carry the receipt day and a number from 01 to 03, so several receipts of an
        // item on one day may share a batch.
        l.batch = item.batches ? QStringLiteral("B%1-%2")
                                     .arg(day.toString(QStringLiteral("yyyyMMdd")))
                                     .arg(m_rng.between(1, 3), 2, 10, QLatin1Char('0'))
                               : QString();
        l.unit = baseUnit(item.units);
        if (item.units == demo::Machine) {
            l.qty = m_rng.between(1, 12);
        } else if (m_rng.chance(0.3) && auxUnit(item.units) != l.unit) {
            l.unit = auxUnit(item.units);
            l.qty = m_rng.between(1, 20);
        } else {
            l.qty = m_rng.between(2, 100) * 10;
        }
        // Base units per line unit: a count-group item bought in boxes of fxs 0.01 gives 1 / 0.01
        // = 100, so 3 boxes are 300 base units.
        const double perUnit = fxsOf(baseUnit(item.units)) / fxsOf(l.unit);
        // No more than the warehouse has room for below the item's level, in whole units.
        const double room = item.maxQty - held(item.id, item.warehouse);
        // Room is counted in whole line units but never below one. With maxQty 400, 250 held and
        // 100 per box, floor(150 / 100) allows 1 box. With no room at all, one unit still comes
        // in, so the level can be passed by a little.
        l.qty = std::max(1.0, std::min(l.qty, std::floor(room / perUnit)));
        l.baseQty = l.qty * perUnit;
        // Price is per line unit and amount is worked out from the base price: a base price of
        // 2.50 in boxes of 100 gives a line price of 250.00 and an amount of 750.00 for 3 boxes.
        l.price = round2(price * l.baseQty / l.qty);
        l.amount = round2(l.baseQty * price);
        return l;
    }

    // An issue line taken from what a warehouse holds; false when nothing is there.
    bool issueLine(const Item &item, int stock, double wanted, Line &l)
    {
        // Only the oldest key that still has stock is used, so one issue line never spans two bins
        // or batches; a wanted quantity above what that key holds is cut down to it.
        const quint64 k = findStock(item.id, stock);
        if (!k)
            return false;
        // The quantity taken: with 0.4 held, all 0.4 goes; with 7.6 held and 10 wanted, 7 go and
        // 0.6 stays for a later issue.
        Balance &b = m_stock[k];
        // What is left under one unit goes out whole, or the oldest stock would block the rest.
        const double qty = b.qty < 1 ? b.qty : std::min(wanted, std::floor(b.qty));
        if (qty <= 0)
            return false;
        l.item = item.id;
        l.stock = stock;
        // Bin and batch come back out of the key with the masks that match key().
        l.place = int((k >> 24) & 0x3FF);
        l.batch = m_batchNames[size_t(k & 0xFFFFFF)];
        l.unit = baseUnit(item.units);
        l.qty = l.baseQty = qty;
        // Taking the whole balance takes its whole amount, so no rounding remainder is left
        // behind; otherwise the average is used: 4 out of 10 worth 123.00 cost 49.20.
        l.amount = qty >= b.qty ? round2(b.amount) : round2(b.amount / b.qty * qty);
        // Price is derived from the rounded amount, so price times quantity may differ from the
        // amount by a cent.
        l.price = round2(l.amount / qty);
        return true;
    }

    DbStatus writeBill(int type, const QDate &day, const std::vector<Line> &lines, int status, int supplier,
                       int customer, int employee, qint64 *billId = nullptr)
    {
        // Indexed by ftrantype 1 to 9 as used in this file: 1 purchase receipt, 2 production
        // receipt, 3 production issue, 4 sales issue, 5 count loss, 6 count gain, 7 other receipt,
        // 8 other issue, 9 transfer. Slot 0 is empty because no bill uses type 0.
        static const char *prefixes[] = {"", "WIN", "CIN", "SOUT", "XOUT", "PK", "PY", "QIN", "QOUT", "DB"};
        const qint64 id = ++m_billId;
        if (billId)
            *billId = id;
        const QString date = day.toString(Qt::ISODate);
        // Each type has its own running number, so a bill number is the prefix plus six digits
        // counting bills of that type; supplier, customer and employee ids of 0 are written as
        // null.
        if (DbStatus st = insert(m_insBill, {id, billNo(prefixes[type], ++m_billSeq[type]), date, type,
                                             status, supplier ? QVariant(supplier) : QVariant(),
                                             customer ? QVariant(customer) : QVariant(),
                                             employee ? QVariant(employee) : QVariant()});
            !st)
            return st;
        int entry = 0;
        for (const Line &l : lines) {
            if (DbStatus st = insert(m_insLine, {id, ++entry, l.item, l.stock, l.place,
                                                 l.stock2 ? QVariant(l.stock2) : QVariant(),
                                                 l.place2 ? QVariant(l.place2) : QVariant(), l.batch, l.unit,
                                                 l.qty, l.baseQty, l.price, l.amount});
                !st)
                return st;
            // Only receipt types 1, 2 and 7 register a batch row; transfers and issues name
            // batches that already exist.
            if (!l.batch.isEmpty() && type != 9 && (type == 1 || type == 2 || type == 7)) {
                if (DbStatus st = insert(m_insBatch, {l.item, l.batch, date}); !st)
                    return st;
            }
        }
        ++m_summary.stockBills;
        m_summary.stockLines += qint64(lines.size());
        return DbStatus::success();
    }

    DbStatus writeMoney(const QDate &day, int custType, int custId, int type, double amount, int source)
    {
        // Rows by custType (customer, supplier) and columns by money type (1 invoice, 2 payment),
        // matching how purchase, sale and generateDay call writeMoney.
        static const char *prefixes[2][2] = {{"XSFP", "SK"}, {"CGFP", "FK"}};
        const qint64 id = ++m_moneyId;
        ++m_summary.moneyDocuments;
        // The document number reuses the id, so numbers count across all four kinds of money
        // document together.
        return insert(m_insMoney,
                      {id, billNo(prefixes[custType - 1][type - 1], id), day.toString(Qt::ISODate), custType,
                       custId, type, round2(amount), source ? QVariant(source) : QVariant()});
    }

    // Schedules the settlement of an invoice: most are paid around their term, some late, some never.
    void schedulePayment(const QDate &day, int custType, int custId, int term, double amount, int source)
    {
        // About 12% of invoices are never settled.
        if (m_rng.chance(0.12))
            return;
        // The due date is the term moved anywhere from 15 days early to 45 days late. A quarter of
        // settlements are split in two, the second part 10 to 60 days after the first, and the two
        // parts add back up to the amount.
        const QDate due = day.addDays(term + m_rng.between(-15, 45));
        if (m_rng.chance(0.25)) {
            const double first = round2(amount * m_rng.between(0.3, 0.7));
            m_payments[due].push_back({custType, custId, first, source});
            m_payments[due.addDays(m_rng.between(10, 60))].push_back(
                {custType, custId, round2(amount - first), source});
        } else {
            m_payments[due].push_back({custType, custId, amount, source});
        }
    }

    int auditStatus(const QDate &day)
    {
        // Bills more than 20 days before until are audited (status 1) 95% of the time and newer
        // ones 60%, so the latest weeks show unaudited bills.
        return m_rng.chance(day.daysTo(m_opt.until) > 20 ? 0.95 : 0.6) ? 1 : 0;
    }

    DbStatus purchase(const QDate &day)
    {
        const int supplier = m_rng.between(1, m_suppliers);
        std::vector<Line> lines;
        const int n = m_rng.between(1, 7);
        double total = 0;
        for (int i = 0; i < n; ++i) {
            // Index 0 appears three times in six and so gets half the draws; a draw whose items
            // are all stocked up drops that line.
            const Item *wanted = restockItemOf({0, 0, 0, 3, 4, 5});
            if (!wanted)
                continue;
            const Item &item = *wanted;
            Line l = receiptLine(item, day, round2(item.cost * m_rng.between(0.95, 1.05)));
            // Stock rises by the base quantity at the receipt's value, so the average cost blends
            // in the new price.
            addStock(l.item, l.stock, l.place, l.batch, l.baseQty, l.amount);
            total += l.amount;
            lines.push_back(l);
        }
        if (lines.empty())
            return DbStatus::success();
        if (DbStatus st = writeBill(1, day, lines, auditStatus(day), supplier, 0, 0); !st)
            return st;
        // The invoice adds 13% tax to the goods total and names the stock bill just written, whose
        // id m_billId still holds.
        const double withTax = round2(total * 1.13);
        if (DbStatus st = writeMoney(day, 2, supplier, 1, withTax, int(m_billId)); !st)
            return st;
        schedulePayment(day, 2, supplier, m_supplierTerm[supplier - 1], withTax, int(m_billId));
        return DbStatus::success();
    }

    DbStatus production(const QDate &day)
    {
        // Issue materials, then receive finished goods or semi-finished parts.
        std::vector<Line> issues;
        // Materials come first: issues take from stock before that day's production receipts are
        // added, and an item with nothing in its warehouse simply drops out.
        const int n = m_rng.between(2, 6);
        for (int i = 0; i < n; ++i) {
            const Item &item = randomItemOf({0, 0, 1, 3, 4});
            Line l;
            const double wanted =
                item.units == demo::Machine ? m_rng.between(1, 5) : m_rng.between(1, 40) * 5;
            if (issueLine(item, item.warehouse, wanted, l)) {
                // Negative quantity and amount take the issued stock out at its average cost.
                addStock(l.item, l.stock, l.place, l.batch, -l.baseQty, -l.amount);
                issues.push_back(l);
            }
        }
        if (!issues.empty())
            if (DbStatus st =
                    writeBill(3, day, issues, auditStatus(day), 0, 0, m_rng.between(1, m_employees));
                !st)
                return st;
        std::vector<Line> receipts;
        const int m = m_rng.between(1, 4);
        for (int i = 0; i < m; ++i) {
            // Receipts from production are valued at the item's cost, not at a varied price.
            const Item *item = restockItemOf({2, 2, 1});
            if (!item)
                continue;
            Line l = receiptLine(*item, day, item->cost);
            addStock(l.item, l.stock, l.place, l.batch, l.baseQty, l.amount);
            receipts.push_back(l);
        }
        if (receipts.empty())
            return DbStatus::success();
        return writeBill(2, day, receipts, auditStatus(day), 0, 0, m_rng.between(1, m_employees));
    }

    DbStatus sale(const QDate &day)
    {
        const int customer = m_rng.between(1, m_customers);
        // 6 is the warehouse id treated as the shop; 0 means each item is issued from its own
        // warehouse.
        const int store = m_rng.chance(0.15) ? 6 : 0; // the shop warehouse now and then
        std::vector<Line> lines;
        const int n = m_rng.between(1, 6);
        for (int i = 0; i < n; ++i) {
            const Item &item = randomItemOf({2, 2, 2, 1, 5});
            Line l;
            const double wanted =
                item.units == demo::Machine ? m_rng.between(1, 8) : m_rng.between(1, 30) * 10;
            if (issueLine(item, store ? store : item.warehouse, wanted, l)) {
                addStock(l.item, l.stock, l.place, l.batch, -l.baseQty, -l.amount);
                lines.push_back(l);
            }
        }
        if (lines.empty())
            return DbStatus::success();
        const int employee = m_rng.between(1, m_employees);
        qint64 stockBill = 0;
        // stockBill receives the issue bill's id so that the sales bill below can name it.
        if (DbStatus st = writeBill(4, day, lines, auditStatus(day), 0, customer, employee, &stockBill); !st)
            return st;
        const qint64 saleId = ++m_saleId;
        // Style 2 is chosen about 60% of the time, otherwise any of 1 to 5, so style 2 ends near
        // 68% and style 1, settled the same day, near 8%.
        const int style = m_rng.chance(0.6) ? 2 : m_rng.between(1, 5);
        struct SaleLine
        {
            double price, amount, withTax;
        };
        std::vector<SaleLine> priced;
        double total = 0;
        for (const Line &l : lines) {
            const Item &item = m_items[l.item - 1];
            // Issue lines are always in the base unit, so this per-unit price times qty is the
            // line amount before tax.
            const double price = round2(item.salePrice * m_rng.between(0.9, 1.05));
            const double amount = round2(price * l.qty);
            priced.push_back({price, amount, round2(amount * 1.13)});
            total += priced.back().withTax;
        }
        // The header first, then its lines, then the invoice it is reconciled with.
        const qint64 invoice = m_moneyId + 1;
        // The invoice written below gets m_moneyId + 1, because writeMoney increments the counter
        // and no other money document is written in between; three sales in four record it as
        // their hook, the rest record 0.
        const int hook = m_rng.chance(0.75) ? int(invoice) : 0;
        if (DbStatus st = insert(m_insSale, {saleId, billNo("XS", saleId), day.toString(Qt::ISODate),
                                             customer, employee, auditStatus(day), hook, style, stockBill});
            !st)
            return st;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line &l = lines[i];
            if (DbStatus st = insert(m_insSaleLine,
                                     {saleId, int(i + 1), l.item, l.unit, l.qty, l.baseQty, priced[i].price,
                                      priced[i].amount, 13, priced[i].withTax, l.amount});
                !st)
                return st;
            ++m_summary.saleLines;
        }
        if (DbStatus st = writeMoney(day, 1, customer, 1, total, int(saleId)); !st)
            return st;
        // A cash sale is paid in full on the day itself; generateDay looks up the day's payments
        // after its bills, so this one is written the same day.
        if (style == 1) // cash sale: paid on the spot
            m_payments[day].push_back({1, customer, round2(total), int(saleId)});
        else
            schedulePayment(day, 1, customer, m_customerTerm[customer - 1], round2(total), int(saleId));
        return DbStatus::success();
    }

    DbStatus transfer(const QDate &day)
    {
        std::vector<Line> lines;
        const int n = m_rng.between(1, 4);
        for (int i = 0; i < n; ++i) {
            const Item &item = randomItemOf({2});
            Line l;
            // The shop holds a little of each: it asks for more only while it has less than a fifth of the
            // level.
            if (held(item.id, 6) >= item.maxQty / 5 ||
                !issueLine(item, item.warehouse, m_rng.between(1, 6), l))
                continue;
            // The line keeps the source's batch and cost, and both move to a random bin of the
            // shop; the item is only moved while the shop holds less than a fifth of its level.
            l.stock2 = 6;
            l.place2 = m_places[6][m_rng.between(0, 2)];
            addStock(l.item, l.stock, l.place, l.batch, -l.baseQty, -l.amount);
            addStock(l.item, l.stock2, l.place2, l.batch, l.baseQty, l.amount);
            lines.push_back(l);
        }
        if (lines.empty())
            return DbStatus::success();
        return writeBill(9, day, lines, auditStatus(day), 0, 0, m_rng.between(1, m_employees));
    }

    DbStatus other(const QDate &day, bool receipt)
    {
        // Receipts go only to items below their level; issues draw any item and are skipped when
        // nothing is held.
        const Item *chosen = receipt ? restockItemOf({0, 3, 4, 5}) : &randomItemOf({0, 3, 4, 5});
        if (!chosen)
            return DbStatus::success();
        const Item &item = *chosen;
        std::vector<Line> lines;
        Line l;
        if (receipt) {
            l = receiptLine(item, day, item.cost);
        } else if (!issueLine(item, item.warehouse, m_rng.between(1, 10), l)) {
            return DbStatus::success();
        }
        addStock(l.item, l.stock, l.place, l.batch, receipt ? l.baseQty : -l.baseQty,
                 receipt ? l.amount : -l.amount);
        lines.push_back(l);
        return writeBill(receipt ? 7 : 8, day, lines, auditStatus(day), 0, 0, m_rng.between(1, m_employees));
    }

    // Month-end stock count: small gains and losses on a few stock places.
    DbStatus stockCount(const QDate &day)
    {
        std::vector<Line> gains, losses;
        // Counts at least three places, or one per 40 items: 1,000 items give 25.
        const int n = std::max(3, int(m_items.size() / 40));
        for (int i = 0; i < n; ++i) {
            const Item &item = m_items[m_rng.between(0, int(m_items.size()) - 1)];
            Line l;
            if (!issueLine(item, item.warehouse, m_rng.between(1, 5), l))
                continue;
            if (m_rng.chance(0.5)) {
                // A gain uses an issue line only to find held stock and its price; the quantity is
                // then added back at that price instead of being taken out.
                l.amount = round2(l.qty * l.price);
                addStock(l.item, l.stock, l.place, l.batch, l.baseQty, l.amount);
                gains.push_back(l);
            } else {
                addStock(l.item, l.stock, l.place, l.batch, -l.baseQty, -l.amount);
                losses.push_back(l);
            }
        }
        // Count bills are always written as audited, whatever the day.
        if (!gains.empty())
            if (DbStatus st = writeBill(6, day, gains, 1, 0, 0, m_rng.between(1, m_employees)); !st)
                return st;
        if (!losses.empty())
            if (DbStatus st = writeBill(5, day, losses, 1, 0, 0, m_rng.between(1, m_employees)); !st)
                return st;
        return DbStatus::success();
    }

    DbStatus generateDay(const QDate &day, double billsPerDay)
    {
        const bool weekend = day.dayOfWeek() >= 6;
        // Weekdays get 1.3 times the mean and weekend days 0.3, which averages about 1.01 over a
        // week.
        double expected = billsPerDay * (weekend ? 0.3 : 1.3);
        int bills = int(expected);
        // The fractional part becomes a chance: 33.7 expected bills give 33, plus one more 70% of
        // the time.
        if (m_rng.unit() < expected - bills)
            ++bills;
        for (int b = 0; b < bills; ++b) {
            // Mix per 100 rolls: 26 purchases, 14 production, 48 sales, 5 transfers, 3 other
            // receipts (94 to 96) and 4 other issues.
            const int roll = m_rng.between(1, 100);
            DbStatus st;
            if (roll <= 26)
                st = purchase(day);
            else if (roll <= 40)
                st = production(day);
            else if (roll <= 88)
                st = sale(day);
            else if (roll <= 93)
                st = transfer(day);
            else
                st = other(day, roll <= 96);
            if (!st)
                return st;
        }
        // On a month's last day and after its bills, so the count sees that day's stock.
        if (day.addDays(1).month() != day.month())
            if (DbStatus st = stockCount(day); !st)
                return st;
        // Payments due today are written after the bills and then dropped, so the map holds only
        // later dates; a day with no bills still pays.
        auto due = m_payments.find(day);
        if (due != m_payments.end()) {
            for (const Payment &p : due->second)
                if (DbStatus st = writeMoney(day, p.custType, p.custId, 2, p.amount, p.sourceId); !st)
                    return st;
            m_payments.erase(due);
        }
        return DbStatus::success();
    }

    Connection &m_db;
    DemoOptions m_opt;
    Random m_rng;
    std::function<void(const QString &)> m_progress;
    QDate m_start;
    DemoSummary m_summary;

    std::vector<Item> m_items;
    // Maps a category index to positions in m_items.
    std::map<int, std::vector<int>> m_itemsByCategory;
    std::map<int, std::vector<int>> m_places;
    int m_customers = 0, m_suppliers = 0, m_employees = 0;
    std::vector<int> m_customerTerm, m_supplierTerm;

    // Balance per packed key; m_held sums it per item and warehouse so that level checks need no
    // scan.
    std::unordered_map<quint64, Balance> m_stock;
    std::unordered_map<quint64, std::deque<quint64>> m_keysByItemStock; // oldest first
    std::unordered_map<quint64, double> m_held;                         // per item and warehouse
    std::vector<QString> m_batchNames;
    std::unordered_map<QString, int> m_batchIds;
    // Ordered by date; generateDay only looks up the current day, so a due date after until is
    // never written.
    std::map<QDate, std::vector<Payment>> m_payments;

    qint64 m_billId = 0, m_saleId = 0, m_moneyId = 0;
    // Running number per stock bill type, indexed by ftrantype 1 to 9.
    qint64 m_billSeq[10] = {};
    // When true, insert flushes only its own table's whole statements instead of every table in
    // key order.
    bool m_keysUnchecked;
    demo::BatchedInsert m_insBill{
        "insert into tblStockBill(finterid,fbillno,fdate,ftrantype,fstatus,fsupplierid,fcustomerid,fempid)",
        8};
    demo::BatchedInsert m_insLine{
        "insert into tblStockBillEntry(finterid,fentryid,fitemid,fstockid,fstockplaceid,"
        "fstockid2,fstockplaceid2,fbatchno,fUnitid,fqty,fbaseqty,fprice,famount)",
        13};
    demo::BatchedInsert m_insSale{"insert into tblSaleBill(finterid,fbillno,fdate,fcustomerid,fempid,fstatus,"
                                  "fhookinterid,fstyleid,fstockbillid)",
                                  9};
    demo::BatchedInsert m_insSaleLine{"insert into tblSaleBillEntry(finterid,fentryid,fitemid,fUnitid,fqty,"
                                      "fbaseqty,fprice,famount,ftaxrate,famounttax,fcostamount)",
                                      11};
    demo::BatchedInsert m_insMoney{
        "insert into tblMoneyBill(finterid,fbillno,fdate,fcusttype,fcustid,ftype,famount,fsourceid)", 8};
    // Its tail turns a repeated item and batch pair into a no-op; because the tail is not empty,
    // useCopy would leave copying off, and the constructor does not call it for this table.
    demo::BatchedInsert m_insBatch{"insert into tblBatch(fitemid,fbatchno,fproddate)", 3,
                                   " on conflict do nothing"};
};

} // namespace

DbResult<DemoSummary> createDemoDatabase(const QString &path, const DemoOptions &options,
                                         const std::function<void(const QString &)> &progress)
{
    // An existing path is refused outright, before any other check and before any file is touched.
    if (QFileInfo::exists(path))
        return DbError{QStringLiteral("文件 %1 已存在：演示数据库只会新建，不会覆盖已有文件。").arg(path),
                       QString()};
    if (options.scale < 1 || options.scale > 1000)
        return DbError{QStringLiteral("规模 %1 无效：请给出 1 到 1000 之间的整数。").arg(options.scale),
                       QString()};
    if (!options.until.isValid())
        return DbError{QStringLiteral("截止日期无效。"), QString()};
    // Opened in create mode so the file comes into being; fillDemoDatabase then builds the schema
    // in it.
    auto opened =
        Connection::open(QStringLiteral("Driver=SQLite;Database=") + path, OpenMode::CreateIfMissing);
    if (!opened)
        return opened.error();
    auto result = fillDemoDatabase(*opened.value(), options, progress);
    // The connection is closed first so the file and its write-ahead log and shared-memory files
    // can be removed; the fill's own error is returned, not any result of the removal.
    if (!result) {
        // A half-made demo database is no use to anyone: it goes.
        opened.value().reset();
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QString::fromLatin1(suffix));
    }
    return result;
}

namespace {

// Drops the secondary indexes (and on SQLite the triggers; the server's replica role skips its
// own) of the tables the generator fills in bulk; their statements, to be run again once the rows
// are in. Keys and unique constraints stay.
DbResult<QStringList> deferIndexesAndTriggers(Connection &db)
{
    // On the server, indexes that carry a constraint's name are left out, which keeps the ones
    // behind keys and unique constraints.
    const bool sqlite = db.dialect().backend() == Backend::Sqlite;
    auto rs = db.query(
        sqlite
            ? QStringLiteral("select type, name, sql from sqlite_master where type in ('index', 'trigger') "
                             "and sql is not null and tbl_name in ('tblStockBill', 'tblStockBillEntry', "
                             "'tblSaleBill', 'tblSaleBillEntry', 'tblMoneyBill') order by type, name")
            : QStringLiteral("select 'index', indexname, indexdef from pg_indexes where schemaname = "
                             "current_schema() and tablename in ('tblstockbill', 'tblstockbillentry', "
                             "'tblsalebill', 'tblsalebillentry', 'tblmoneybill') and indexname not in "
                             "(select conname from pg_constraint) order by indexname"));
    if (!rs)
        return rs.error();
    QStringList drops, made;
    while (rs->next()) {
        // On SQLite this gives a drop index or drop trigger statement; the saved sql text
        // recreates the same object later, in the same order.
        drops << QStringLiteral("drop %1 %2").arg(rs->text(0), rs->text(1));
        made << rs->text(2);
    }
    // The loop stops both at the end of the rows and on a read error, so the error is checked
    // before any drop runs.
    if (rs->failed())
        return rs->error();
    for (const QString &drop : drops)
        if (DbStatus st = db.executeScript(drop); !st)
            return st.error();
    return made;
}

} // namespace

DbResult<DemoSummary> fillDemoDatabase(Connection &db, const DemoOptions &options,
                                       const std::function<void(const QString &)> &progress)
{
    // Writes are not synced to disk during the fill; the analyze at the end sets synchronous back
    // to normal.
    const bool sqlite = db.dialect().backend() == Backend::Sqlite;
    if (sqlite)
        if (DbStatus st = db.executeScript(QStringLiteral("pragma synchronous=off;")); !st)
            return st.error();
    if (DbStatus st = createSchema(db); !st)
        return st.error();
    // The book is consistent by construction, so on the server its rows skip the
    // key checks and the stale-balance triggers (the month ends are all made at
    // the end) when the user may: a fifth of the time. Otherwise they run.
    const bool unchecked =
        !sqlite && db.executeScript(QStringLiteral("set session_replication_role = replica"));
    // The bills' secondary indexes (and SQLite's triggers) come after their rows: an index made once
    // from sorted rows instead of kept up row by row, which grew faster than the rows (the month
    // ends' triggers only mark them stale, and a new book's are stale until they are made below).
    QStringList deferred;
    // On the server without the replica role, indexes stay in place and deferred stays empty.
    if (sqlite || unchecked) {
        auto made = deferIndexesAndTriggers(db);
        if (!made)
            return made.error();
        deferred = made.value();
    }
    // One transaction holds the whole book: a failure rolls back every row, and the deferred
    // indexes are built only after the commit.
    if (DbStatus st = db.beginTransaction(); !st)
        return st.error();
    // SQLite checks no keys (foreign keys are off); the server's replica role skips them.
    Generator generator(db, options, progress, sqlite || unchecked);
    auto result = generator.run();
    // The role is set back before the commit or rollback, whether or not the run succeeded; a
    // failure to set it back is ignored.
    if (unchecked)
        (void)db.executeScript(QStringLiteral("set session_replication_role = origin"));
    if (!result) {
        (void)db.rollback(); // the generator's own error is the one to report
        return result;
    }
    if (DbStatus st = db.commit(); !st)
        return st.error();
    if (progress && !deferred.isEmpty())
        progress(QStringLiteral("正在建立索引……"));
    // Indexes and triggers come back after the rows are committed and before the month-end
    // balances, which then run with them in place.
    for (const QString &sql : deferred)
        if (DbStatus st = db.executeScript(sql); !st)
            return st.error();
    if (progress)
        progress(QStringLiteral("正在计算各月月末库存和往来余额……"));
    // Month-end balances of stock, then of receivables and payables, computed in bulk from the
    // committed bills.
    if (DbStatus st = refreshStockBalances(db); !st)
        return st.error();
    if (DbStatus st = refreshMoneyBalances(db); !st)
        return st.error();
    if (progress)
        progress(QStringLiteral("正在更新统计信息……"));
    // Statistics only help the planner: the book is complete without them.
    (void)db.executeScript(sqlite ? QStringLiteral("analyze; pragma synchronous=normal;")
                                  : QStringLiteral("analyze"));
    return result;
}

} // namespace tallow
