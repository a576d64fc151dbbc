// SPDX-License-Identifier: MIT
#include "window/main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(MILEAGECOST_APP_ID));

    // Read once: the user's settings do not change while the program runs.
    frmMainForm window(userRegionalSettings());
    window.show();
    return app.exec();
}
