/*
 * Loads and saves the host's session settings through a SettingsStore under the application name,
 * converting the four numeric settings with toInt16. load reads each key with a fallback, so an
 * absent key keeps its default, and keeps only the first numeric value that fails to convert. That
 * error replaces the result only after all nine reads are done. save writes every field back as
 * text and reports whether every write succeeded.
 */
#include "service/sessionsettings.h"

#include "controls/numberformat.h"

#include <cmath>

namespace tallow {

namespace {

// Section names shared by load and save, so each key is read back from the section it was written
// to.
const QString systemSetup = QStringLiteral("SystemSetup");
const QString dbOperation = QStringLiteral("DBOperation");
const QString systemLogin = QStringLiteral("SystemLogin");

} // namespace

std::optional<qint16> toInt16(const QString &text)
{
    const QString t = text.trimmed();
    if (!isNumericText(t)) // a plain decimal: sign, digits and at most one point
        return std::nullopt;
    const double v = std::nearbyint(t.toDouble()); // the default rounding mode rounds half to even
    // The range is checked after rounding. For example, "32767.5" rounds to 32768 and is refused,
    // while "-32768.5" rounds to -32768 and is accepted.
    if (v < -32768 || v > 32767)
        return std::nullopt;
    return qint16(v);
}

Result<SessionSettings> SessionSettings::load(const SettingsStore &store)
{
    const QString app = QString::fromLatin1(appName);
    SessionSettings s;
    std::optional<QString> error; // the first numeric setting that is not a 16-bit integer
    auto text = [&](const QString &section, const QString &key, const QString &fallback) {
        return store.value(app, section, key, fallback);
    };
    // A failing value records a message only while none is recorded yet, and yields 0 so the reads
    // go on. The message therefore names the first bad key in read order, for example gCurrentYear
    // before intPriceNumber.
    auto number = [&](const QString &section, const QString &key, const QString &fallback) -> qint16 {
        const QString raw = text(section, key, fallback);
        const auto v = toInt16(raw);
        if (!v && !error) {
            error = QStringLiteral("设置 %1/%2 的值“%3”不是 -32768 到 32767 之间的整数，报表组件无法创建。")
                        .arg(section, key, raw);
        }
        return v.value_or(0);
    };
    // The struct's member default is the fallback, so an absent msgTitle keeps the built-in title.
    s.msgTitle = text(systemSetup, QStringLiteral("msgTitle"), s.msgTitle);
    s.DBConnectionString = text(dbOperation, QStringLiteral("DBConnectionString"), QString());
    s.gLoginUserId = text(systemLogin, QStringLiteral("gLoginUserId"), QStringLiteral("0"));
    s.gLoginUserName = text(systemLogin, QStringLiteral("gLoginUserName"), QString());
    s.gCurrentYear = number(systemSetup, QStringLiteral("gCurrentYear"), QStringLiteral("0"));
    s.gCurrentPeriod = number(systemSetup, QStringLiteral("gCurrentPeriod"), QStringLiteral("0"));
    s.intZeroNumber = number(systemSetup, QStringLiteral("intZeroNumber"), QStringLiteral("0"));
    s.gAppPath = text(systemSetup, QStringLiteral("gAppPath"), QString());
    s.intPriceNumber = number(systemSetup, QStringLiteral("intPriceNumber"), QStringLiteral("6"));
    // Checked only after every read, so a caller never gets a partly converted SessionSettings.
    if (error)
        return failure(*error);
    return s;
}

bool SessionSettings::save(SettingsStore &store) const
{
    const QString app = QString::fromLatin1(appName);
    bool ok = true;
    auto put = [&](const QString &section, const QString &key, const QString &value) {
        // The store call comes before "&& ok", so every put runs even after a failure; ok stays
        // false once any write fails.
        ok = store.setValue(app, section, key, value) && ok;
    };
    put(systemSetup, QStringLiteral("msgTitle"), msgTitle);
    put(dbOperation, QStringLiteral("DBConnectionString"), DBConnectionString);
    put(systemLogin, QStringLiteral("gLoginUserId"), gLoginUserId);
    put(systemLogin, QStringLiteral("gLoginUserName"), gLoginUserName);
    // Numbers are written in plain decimal, which toInt16 reads back to the same value.
    put(systemSetup, QStringLiteral("gCurrentYear"), QString::number(gCurrentYear));
    put(systemSetup, QStringLiteral("gCurrentPeriod"), QString::number(gCurrentPeriod));
    put(systemSetup, QStringLiteral("intZeroNumber"), QString::number(intZeroNumber));
    put(systemSetup, QStringLiteral("gAppPath"), gAppPath);
    put(systemSetup, QStringLiteral("intPriceNumber"), QString::number(intPriceNumber));
    return ok;
}

} // namespace tallow
