// SPDX-License-Identifier: MIT
#pragma once

#include "window/main_window.h"

#include <QLineEdit>
#include <QTest>

// Shows the program's window on the screen, in American English, and keeps
// its three text boxes at hand.
struct ShownWindow
{
    frmMainForm window{ RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates)) };
    QLineEdit *kilometres = window.findChild<QLineEdit *>(QStringLiteral("txtKilometres"));
    QLineEdit *litres = window.findChild<QLineEdit *>(QStringLiteral("txtLitres"));
    QLineEdit *cost = window.findChild<QLineEdit *>(QStringLiteral("txtCost"));

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};
