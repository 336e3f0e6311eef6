// The widget library: dialogs and windows arrive with the reports that need them.
#include <QWidget>

namespace tallow {
int widgetLibraryVersion()
{
    return 1;
}
} // namespace tallow
