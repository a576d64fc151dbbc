// SPDX-License-Identifier: MIT
// Shows the floor of start-up: a dialog with the same nine plain widgets and
// no logic, so that bench/startup can tell what Qt itself costs.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Start-up floor"));
    (new QPushButton(QStringLiteral("Exit"), &dialog))->setGeometry(100, 204, 81, 33);
    (new QLineEdit(&dialog))->setGeometry(76, 72, 101, 25);
    (new QLineEdit(&dialog))->setGeometry(76, 40, 101, 25);
    (new QLineEdit(&dialog))->setGeometry(76, 8, 101, 25);
    (new QPushButton(QStringLiteral("Go Figure"), &dialog))->setGeometry(8, 204, 81, 33);
    (new QLabel(&dialog))->setGeometry(8, 104, 173, 73);
    (new QLabel(QStringLiteral("Cost:"), &dialog))->setGeometry(8, 76, 61, 17);
    (new QLabel(QStringLiteral("Litres:"), &dialog))->setGeometry(8, 44, 61, 17);
    (new QLabel(QStringLiteral("Kilometres:"), &dialog))->setGeometry(8, 12, 61, 17);
    dialog.setFixedSize(185, 243);
    dialog.show();
    return app.exec();
}
