// SPDX-License-Identifier: MIT
// Qt's own line edit in a window of the program's title, with none of the
// program's code: what Qt's accessibility bridge does on its own, for the
// canary of range-extents.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Mileage/Cost"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    window.show();
    return QApplication::exec();
}
