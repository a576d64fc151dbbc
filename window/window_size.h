// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QDialog;
class QWidget;

// Keeps a top-level window at one size, or at the size it sets itself (an
// empty size), for as long as it lives or until it is kept at another. Qt
// fixes the size; on Wayland WaylandStates keeps it instead.
void keepWindowSize(QWidget *window, QSize size = QSize());

// Runs a modal dialog kept by keepWindowSize() until it closes for good and
// returns its result. WaylandStates closes a dialog to give it a new surface,
// and the dialog then opens again here.
int execUntilClosed(QDialog *dialog);

// This tells whether the program runs on Wayland. There a client is not
// told where its window stands, nor can it activate itself.
bool onWayland();
