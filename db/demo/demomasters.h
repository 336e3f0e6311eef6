// The demo's master data vocabulary: item categories, regions, names.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tallow::demo {

enum UnitGroup
{
    Count,
    Weight,
    Length,
    Machine
};

struct SubCategory
{
    QString number;        // "01.02"
    QString name;          // 有色金属
    QStringList itemNames; // 铝锭, 电解铜, ...
    QString modelPattern;  // "{80-280}" placeholders give random numbers
    UnitGroup units;
    double costLow, costHigh;
    int warehouse; // index into warehouses()
    bool batches;  // items of this kind are batch-managed
};

struct Category
{
    QString number;
    QString name;
    QList<SubCategory> subs;
};

struct Region
{
    QString number; // "01.02"
    QString name;   // 江苏
    QStringList cities;
};

struct RegionGroup
{
    QString number;
    QString name;
    QList<Region> regions;
};

const QList<Category> &categories();
const QList<RegionGroup> &regions();
const QStringList &companyWords();
const QStringList &customerTrades();
const QStringList &supplierTrades();
const QStringList &surnames();
const QStringList &givenNames();

struct WarehouseDef
{
    QString number;
    QString name;
};
const QList<WarehouseDef> &warehouses();

} // namespace tallow::demo
