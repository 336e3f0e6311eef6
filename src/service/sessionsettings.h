// The session settings the host stores under "TallowStock", read once when
// the report component is created and read-only afterwards.
#pragma once

#include <tallowreport/global.h>

#include "session/result.h"
#include <tallowreport/settingsstore.h>

#include <QString>

#include <optional>

namespace tallow {

struct TALLOW_CORE_EXPORT SessionSettings
{
    QString msgTitle = QStringLiteral("塔洛进销存");
    QString DBConnectionString;
    QString gLoginUserId = QStringLiteral("0");
    QString gLoginUserName;
    qint16 gCurrentYear = 0;
    qint16 gCurrentPeriod = 0;
    qint16 intZeroNumber = 0;
    QString gAppPath;
    qint16 intPriceNumber = 6;

    static constexpr const char *appName = "TallowStock";

    // Reads the nine settings in their order; a numeric one that is not a
    // 16-bit integer makes loading fail with a message naming key and value.
    static Result<SessionSettings> load(const SettingsStore &store);
    // Writes all nine back (the host's settings dialog).
    bool save(SettingsStore &store) const;
};

// The standard text-to-16-bit-integer conversion: blanks around the number
// are allowed, a fraction rounds half to even; nothing when the text is not
// a number or lies outside -32768..32767.
TALLOW_CORE_EXPORT std::optional<qint16> toInt16(const QString &text);

} // namespace tallow
