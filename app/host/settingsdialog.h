// 系统设置: the session settings the host keeps for the report component.
#pragma once

#include "service/sessionsettings.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(const tallow::SessionSettings &settings, QWidget *parent = nullptr);
    tallow::SessionSettings settings() const;

private:
    tallow::SessionSettings m_settings;
    QLineEdit *m_title, *m_connection, *m_userId, *m_userName, *m_appPath;
    QSpinBox *m_year, *m_period, *m_quantityDecimals, *m_priceDecimals;
};
