// What the three libraries export. Everything else in them is hidden: a host
// links against the classes and functions declared with these macros.
#pragma once

#include <QtCore/qglobal.h>

#if defined(TALLOWREPORT_CORE_BUILD)
#define TALLOW_CORE_EXPORT Q_DECL_EXPORT
#else
#define TALLOW_CORE_EXPORT Q_DECL_IMPORT
#endif

#if defined(TALLOWREPORT_PRINT_BUILD)
#define TALLOW_PRINT_EXPORT Q_DECL_EXPORT
#else
#define TALLOW_PRINT_EXPORT Q_DECL_IMPORT
#endif

#if defined(TALLOWREPORT_WIDGETS_BUILD)
#define TALLOW_WIDGETS_EXPORT Q_DECL_EXPORT
#else
#define TALLOW_WIDGETS_EXPORT Q_DECL_IMPORT
#endif
