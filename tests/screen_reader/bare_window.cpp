// SPDX-License-Identifier: MIT
// A window of Qt's own widgets alone, a line edit and a button, for the
// canary that asks Qt's bridge itself (tests/screen_reader/malformed-calls).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(QStringLiteral("100"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Go"), &window));
    window.show();
    return app.exec();
}
