// A picker that returns scripted codes and records how it was called, so
// tests can check which box received which pick.
#pragma once

#include "criteria/basicinfopicker.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace tallow::test {

struct PickerScript
{
    QList<QString> picks; // what each pick returns; an empty text is a cancelled pick
    QList<int> classes;   // the item class of each pick, as called
    QStringList calls;    // every call in order ("setConnectString", "pick 3", ...)
    int created = 0;      // picker objects made
    QString error;        // when set, pick fails with this text
};

class ScriptedPicker final : public BasicInfoPicker
{
public:
    explicit ScriptedPicker(std::shared_ptr<PickerScript> script)
        : m_script(std::move(script))
    {}
    void setConnectString(const QString &) override { m_script->calls << QStringLiteral("setConnectString"); }
    void setPickOption(int option) override
    {
        m_script->calls << QStringLiteral("setPickOption %1").arg(option);
    }
    void setItemClass(int itemClass) override
    {
        m_script->calls << QStringLiteral("setItemClass %1").arg(itemClass);
    }
    DbStatus pick(int itemClass, const QString &, const QString &, const QString &, int, const QString &, int,
                  const QString &, const QString &) override
    {
        m_script->calls << QStringLiteral("pick %1").arg(itemClass);
        m_script->classes << itemClass;
        if (!m_script->error.isEmpty())
            return DbError{m_script->error, QString()};
        m_picked = m_script->picks.isEmpty() ? QString() : m_script->picks.takeFirst();
        return DbStatus::success();
    }
    QString pickedNumber() const override { return m_picked; }

private:
    std::shared_ptr<PickerScript> m_script;
    QString m_picked;
};

class ScriptedPickerFactory final : public PickerFactory
{
public:
    std::shared_ptr<PickerScript> script = std::make_shared<PickerScript>();
    std::unique_ptr<BasicInfoPicker> create() override
    {
        ++script->created;
        return std::make_unique<ScriptedPicker>(script);
    }
};

} // namespace tallow::test
