// SPDX-License-Identifier: MIT
// Qt bug: a top-level plain widget has a client area's role; no screen reader calls it a window.
// Shown on: Qt 6.4.2 and 6.8.2.
// Canary: topLevelWidgetIsNoWindow in tests/test_qt_canaries.cpp.
#pragma once

class QAccessibleInterface;
class QWidget;

// Qt's own interface for the window, with the role of a window, so that a
// screen reader announces it when it opens.
QAccessibleInterface *windowAccessible(QWidget *window);
