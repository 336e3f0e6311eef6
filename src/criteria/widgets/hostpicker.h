// The stand-in for the host's basic-information picker: a dialog listing the
// host's records of the requested item class with a filter box; Enter or a
// double-click picks, Esc cancels.
#pragma once

#include <tallowreport/global.h>

#include "criteria/basicinfopicker.h"
#include "criteria/basicinforecords.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace tallow {

class TALLOW_WIDGETS_EXPORT HostPickerDialog : public QDialog
{
    Q_OBJECT

public:
    // startText: the filter it opens with (the code already typed in the box).
    HostPickerDialog(int itemClass, QList<BasicInfoRecord> records, QWidget *parent = nullptr,
                     const QString &startText = QString());
    QString chosenNumber() const { return m_chosen; }
    QString chosenName() const { return m_chosenName; }
    QLineEdit *filterBox() const { return m_filter; }
    QTableWidget *table() const { return m_table; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFilter(const QString &text);
    void choose();

    int m_itemClass;
    QList<BasicInfoRecord> m_records;
    QLineEdit *m_filter;
    QTableWidget *m_table;
    QString m_chosen;
    QString m_chosenName;
};

class TALLOW_WIDGETS_EXPORT HostBasicInfoPicker final : public BasicInfoPicker
{
public:
    void setConnectString(const QString &cs) override { m_connectionString = cs; }
    void setPickOption(int option) override { m_option = option; }
    void setItemClass(int itemClass) override { m_itemClass = itemClass; }
    void setStartText(const QString &text) override { m_startText = text; }
    DbStatus pick(int itemClass, const QString &field, const QString &filter, const QString &connectionString,
                  int single, const QString &accessCode, int option, const QString &extra1,
                  const QString &extra2) override;
    QString pickedNumber() const override { return m_picked; }
    QString pickedAlternative() const override { return m_pickedName; }

private:
    QString m_connectionString;
    int m_option = 0;
    int m_itemClass = 0;
    QString m_startText;
    QString m_picked;
    QString m_pickedName;
};

class TALLOW_WIDGETS_EXPORT HostPickerFactory final : public PickerFactory
{
public:
    std::unique_ptr<BasicInfoPicker> create() override { return std::make_unique<HostBasicInfoPicker>(); }
};

} // namespace tallow
