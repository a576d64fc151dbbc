// SPDX-License-Identifier: MIT
// Qt bug: the AT-SPI bridge gives every place in logical pixels, not the screen's.
// Shown on: Qt 6.4.2.
// Canary: accessibleRectsAreLogical in tests/test_qt_canaries.cpp (run at 2x).
#pragma once

class QDBusConnection;
class QDBusMessage;

// Qt 6.4's AT-SPI bridge gives every place in Qt's logical pixels, which at
// 1.5x and 2x are not the screen's: a magnifier that follows the focus
// looks in the wrong place. For a message to the bridge's object on the
// accessibility bus: answers a question for a place (an object's or a
// character's extents, position or size) itself, in the screen's own
// pixels, and returns true; or turns a point asked about into logical pixels
// for the bridge and returns false.
bool answerInNativePixels(const QDBusMessage &message, const QDBusConnection &connection);
