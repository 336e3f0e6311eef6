// The demo's master data vocabulary: item categories, regions, names.
#pragma once

#include <tallowreport/global.h>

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

struct TALLOW_CORE_EXPORT SubCategory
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

struct TALLOW_CORE_EXPORT Category
{
    QString number;
    QString name;
    QList<SubCategory> subs;
};

struct TALLOW_CORE_EXPORT Region
{
    QString number; // "01.02"
    QString name;   // 江苏
    QStringList cities;
};

struct TALLOW_CORE_EXPORT RegionGroup
{
    QString number;
    QString name;
    QList<Region> regions;
};

TALLOW_CORE_EXPORT const QList<Category> &categories();
TALLOW_CORE_EXPORT const QList<RegionGroup> &regions();
TALLOW_CORE_EXPORT const QStringList &companyWords();
TALLOW_CORE_EXPORT const QStringList &customerTrades();
TALLOW_CORE_EXPORT const QStringList &supplierTrades();
TALLOW_CORE_EXPORT const QStringList &surnames();
TALLOW_CORE_EXPORT const QStringList &givenNames();

struct TALLOW_CORE_EXPORT WarehouseDef
{
    QString number;
    QString name;
};
TALLOW_CORE_EXPORT const QList<WarehouseDef> &warehouses();

} // namespace tallow::demo
