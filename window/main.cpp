// SPDX-License-Identifier: MIT
#include "window/display_check.h"
#include "window/fixed_size.h"
#include "window/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    DisplayCheck display(argc, argv);
    if (!display.displayAvailable())
        return EXIT_FAILURE;
    QApplication app(argc, argv);
    display.release();
    QGuiApplication::setDesktopFileName(QStringLiteral(MILEAGECOST_APP_ID));

    // Read once: the user's settings do not change while the program runs.
    frmMainForm window(userRegionalSettings());
    window.show();
    const int status = app.exec();

    // Qt 6.4's Wayland platform now and then hangs as the application shuts
    // its connection down, after the window is gone: ~QWaylandDisplay waits
    // for its event thread, which is blocked reading events (about one run in
    // thirty of a trip and Escape under weston), leaving a process with no
    // window. Nothing is kept, so the process ends here, before that. Fenced
    // to Qt 6.4: on a later Qt the Wayland "exits" scenario tells whether the
    // hang is still there.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (FixedSize::onWayland()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
#endif
    return status;
}
