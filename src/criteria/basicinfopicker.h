// The host's basic-information picker: the user chooses a customer, supplier,
// item, warehouse or employee and its code (fNumber) comes back. Called as
// setConnectString, setPickOption, setItemClass, pick, pickedNumber.
#pragma once

#include "session/dbresult.h"

#include <memory>

namespace tallow {

// Item classes of the picker.
namespace ItemClassCode {
enum : qint16
{
    Customer = 1,
    Supplier = 2,
    Item = 3,
    Warehouse = 4,
    Bin = 5,
    Unit = 6,
    Batch = 7,
    Employee = 9
};
}

class BasicInfoPicker
{
public:
    virtual ~BasicInfoPicker() = default;
    virtual void setConnectString(const QString &connectionString) = 0;
    virtual void setPickOption(int option) = 0;
    virtual void setItemClass(int itemClass) = 0;
    // What the box already holds, for a chooser that starts filtered by it (the stand-in does).
    virtual void setStartText(const QString &text) { Q_UNUSED(text); }
    // Shows the chooser modally. An error comes back as a status; a cancelled
    // pick leaves pickedNumber() empty.
    virtual DbStatus pick(int itemClass, const QString &field, const QString &filter,
                          const QString &connectionString, int single, const QString &accessCode, int option,
                          const QString &extra1, const QString &extra2) = 0;
    virtual QString pickedNumber() const = 0;
    // The chooser components' alternative result (the stand-ins give the record's name).
    virtual QString pickedAlternative() const { return QString(); }
};

// Makes picker objects; dialogs hold one from load to unload or make one per pick.
class PickerFactory
{
public:
    virtual ~PickerFactory() = default;
    virtual std::unique_ptr<BasicInfoPicker> create() = 0;
};

// The fixed access code the host's picker expects.
inline const QString pickerAccessCode = QStringLiteral("TallowStock");

} // namespace tallow
