// SPDX-License-Identifier: MIT
#include "window/window_size.h"

#include "window/qt_workarounds/wayland_states.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>

void keepWindowSize(QWidget *window, QSize size)
{
    // This precedes the size check, as keep() also takes an invalid size.
    if (WaylandStates::needed()) {
        WaylandStates::keep(window, size);
        return;
    }
    if (size.isValid())
        window->setFixedSize(size);
}

int execUntilClosed(QDialog *dialog)
{
    int result = dialog->exec();
    // A dialog may reopen repeatedly, so Reopen never reaches the caller.
    while (result == WaylandStates::Reopen)
        result = dialog->exec();
    return result;
}

bool onWayland()
{
    // The prefix also matches names such as wayland-egl.
    return QGuiApplication::platformName().startsWith(u"wayland");
}
