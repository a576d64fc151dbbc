// SPDX-License-Identifier: MIT
#include "window/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(MILEAGECOST_APP_ID));

    // Read once: the user's settings do not change while the program runs.
    frmMainForm window(userRegionalSettings());
    window.show();
    const int status = app.exec();

    // Qt 6.4's Wayland platform can deadlock as it stops its event thread
    // at exit, which would leave the process running with no window. The
    // window is gone and nothing is kept, so the process ends here.
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
