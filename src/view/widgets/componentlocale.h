// The component's windows speak Chinese with the Chinese locale (the calendar, the date boxes)
// whatever the host's application default is: each top-level window sets it on itself, and the
// widgets inside inherit it. The host's own windows keep theirs.
#pragma once

#include <QLocale>
#include <QWidget>

namespace tallow {

inline void useComponentLocale(QWidget &window)
{
    window.setLocale(QLocale(QLocale::Chinese, QLocale::China));
}

} // namespace tallow
