// SPDX-License-Identifier: MIT
#include "window/display_check.h"
#include "window/fixed_size.h"
#include "window/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (!displayAvailable(argc, argv))
        return EXIT_FAILURE;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(MILEAGECOST_APP_ID));

    // Read once: the user's settings do not change while the program runs.
    frmMainForm window(userRegionalSettings());
    window.show();
    const int status = app.exec();

    // Qt's Wayland platform now and then hangs as the application shuts its
    // connection down, after the window is gone: ~QWaylandDisplay waits for
    // its event thread, which is blocked reading events (about one run in
    // thirty of a trip and Escape under weston on Qt 6.4.2, one in 960 on
    // 6.8.2), leaving a process with no window. Nothing is kept, so the
    // process ends here, before that, on every Qt that has been measured.
    if (FixedSize::onWayland()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
