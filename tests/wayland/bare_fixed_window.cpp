// SPDX-License-Identifier: MIT
// Qt's own window of fixed size, with none of the program's code: what Qt's
// Wayland platform does on its own with a compositor's maximized state, for
// the canary of the Wayland scenarios.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fixed size"));
    window.setFixedSize(320, 200);
    window.show();
    return QApplication::exec();
}
