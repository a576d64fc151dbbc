// SPDX-License-Identifier: MIT
#include "window/qt_workarounds/wayland_exit.h"

#include "window/window_size.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

void endBeforeWaylandShutdown(int status)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (onWayland()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
#else
    Q_UNUSED(status);
#endif
}
