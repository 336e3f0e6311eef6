// Component-wide values every window reads: the settings loaded at creation,
// the shared connection, the INI file, and the few values one window writes
// for another (condition set, report type id and its page setup, embedded call
// mode, the money reports' criteria texts).
#pragma once

#include "print/pagesetup.h"
#include "service/sessionsettings.h"
#include "session/profile.h"
#include "session/sharedconnection.h"

namespace tallow {

class Session
{
    SessionSettings m_settings; // first: the connection below reads it

public:
    explicit Session(SessionSettings settings)
        : m_settings(std::move(settings))
        , db([this] { return m_settings.DBConnectionString; })
    {}
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    const SessionSettings &settings() const { return m_settings; }
    // The host changed its settings: open windows read the new ones, the next connection opens with them.
    void replaceSettings(SessionSettings settings) { m_settings = std::move(settings); }

    qint16 conditionSetId = 1;
    QString pickerItemClassFilter = QStringLiteral(",A01,A02,A03,");
    qint16 embeddedCallMode = 0;
    qint16 reportTypeId = 0;
    PageSetup pageSetup; // of the report being printed: read before each layout, stored by the preview
    QString cutoffDateText;
    QString codeRangeText;

    SharedConnection db;
    Profile profile;
};

} // namespace tallow
