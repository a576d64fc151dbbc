// SPDX-License-Identifier: MIT
#include "window/qt_workarounds/wayland_exit.h"

#include "window/window_size.h"

#include <cstdio>
#include <cstdlib>

void endBeforeWaylandShutdown(int status)
{
    if (onWayland()) {
        // _Exit() runs no destructors and need not flush stdio, so pending output goes first.
        std::fflush(nullptr);
        std::_Exit(status);
    }
}
