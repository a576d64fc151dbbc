// SPDX-License-Identifier: MIT
#include "window/qt_workarounds/window_role.h"

#include <QAccessibleWidget>

QAccessibleInterface *windowAccessible(QWidget *window)
{
    // Without this argument the role would default to QAccessible::Client, a client area.
    return new QAccessibleWidget(window, QAccessible::Window);
}
