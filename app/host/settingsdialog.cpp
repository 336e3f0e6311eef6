/*
 * Builds a form of line edits and spin boxes loaded from a copy of the given SessionSettings.
 * settings() returns that copy with the edited fields written over it, so any field the form does
 * not show passes through unchanged. The caller reads settings() once the dialog is accepted. Save
 * maps to accept and Cancel to reject.
 */
#include "settingsdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

SettingsDialog::SettingsDialog(const tallow::SessionSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(tr("系统设置"));
    auto *form = new QFormLayout(this);
    // Each helper adds one labelled row, parents the widget to the dialog so Qt deletes it with
    // the dialog, and returns the widget so settings() can read its value back.
    auto line = [&](const QString &label, const QString &value) {
        auto *edit = new QLineEdit(value, this);
        edit->setMinimumWidth(420);
        form->addRow(label, edit);
        return edit;
    };
    auto spin = [&](const QString &label, int value, int min, int max) {
        auto *box = new QSpinBox(this);
        box->setRange(min, max);
        box->setValue(value);
        form->addRow(label, box);
        return box;
    };
    m_title = line(tr("消息标题："), settings.msgTitle);
    m_connection = line(tr("数据库连接字符串："), settings.DBConnectionString);
    m_userId = line(tr("登录用户编号："), settings.gLoginUserId);
    m_userName = line(tr("登录用户名称："), settings.gLoginUserName);
    m_year = spin(tr("当前会计年度："), settings.gCurrentYear, 0, 9999);
    // QSpinBox::setValue clamps to the range, so a stored period of 13 shows as 12 and is saved as
    // 12 unless the user changes it.
    m_period = spin(tr("当前会计期间："), settings.gCurrentPeriod, 0, 12);
    m_quantityDecimals = spin(tr("数量金额小数位数："), settings.intZeroNumber, 0, 10);
    m_priceDecimals = spin(tr("单价小数位数："), settings.intPriceNumber, 0, 10);
    m_appPath = line(tr("主程序文件夹："), settings.gAppPath);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("保存"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

tallow::SessionSettings SettingsDialog::settings() const
{
    // Starting from the settings the dialog was opened with keeps every field that has no widget;
    // connection, user id and path are trimmed, while title and user name keep their spaces.
    tallow::SessionSettings s = m_settings;
    s.msgTitle = m_title->text();
    s.DBConnectionString = m_connection->text().trimmed();
    s.gLoginUserId = m_userId->text().trimmed();
    s.gLoginUserName = m_userName->text();
    // Every spin box range fits in qint16, so these casts never change the value.
    s.gCurrentYear = qint16(m_year->value());
    s.gCurrentPeriod = qint16(m_period->value());
    s.intZeroNumber = qint16(m_quantityDecimals->value());
    s.intPriceNumber = qint16(m_priceDecimals->value());
    s.gAppPath = m_appPath->text().trimmed();
    return s;
}
