/*
 * Restores a named top-level window's geometry from a profile section keyed by its object name.
 * rememberPlace then attaches a PlaceKeeper, a child of the window, which stores the geometry as
 * Base64 on each hide or close. fitToScreen sizes a window to its screen.
 */
#include "view/widgets/windowplace.h"

#include "session/profile.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tallow {

namespace {

const QString section = QStringLiteral("WindowPlace");

// Stores the window's place as it is hidden or closed.
class PlaceKeeper : public QObject
{
public:
    PlaceKeeper(QWidget &window, const QString &profilePath)
        : QObject(&window)
        , m_window(window)
    {
        m_profile.setPath(profilePath);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only named top-level windows are stored, since the name is the profile key.
        if (watched == &m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Close) &&
            m_window.isWindow() && !m_window.objectName().isEmpty())
            m_profile.set(section, m_window.objectName(),
                          QString::fromLatin1(m_window.saveGeometry().toBase64()));
        // Returning false lets the window handle the event as usual.
        return false;
    }

private:
    QWidget &m_window;
    Profile m_profile;
};

} // namespace

void fitToScreen(QWidget &window, QSize wanted)
{
    QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    // A little room left for the frame the window manager adds.
    const QSize room = screen->availableGeometry().size() - QSize(16, 40);
    // A 1920x1080 available area gives room 1904x1040, so a wanted 2000x900 becomes 1904x900; room
    // never falls below 320x240.
    window.resize(wanted.boundedTo(room.expandedTo(QSize(320, 240))));
}

void rememberPlace(QWidget &window, const QString &profilePath)
{
    // Without a path or name there is no key, so nothing is restored or kept.
    if (profilePath.isEmpty() || window.objectName().isEmpty())
        return;
    Profile profile;
    profile.setPath(profilePath);
    const QByteArray stored =
        QByteArray::fromBase64(profile.get(section, window.objectName(), QString()).toLatin1());
    if (!stored.isEmpty())
        window.restoreGeometry(stored); // keeps the window on a screen there is
    new PlaceKeeper(window, profilePath);
}

} // namespace tallow
