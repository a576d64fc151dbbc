// SPDX-License-Identifier: MIT
#include "window/command_line.h"
#include "window/display_check.h"
#include "window/main_window.h"
#include "window/qt_workarounds/wayland_exit.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    answerHelpOrVersion(argc, argv);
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

    endBeforeWaylandShutdown(status);
    return status;
}
