// SPDX-License-Identifier: MIT
#pragma once

class QDBusConnection;
class QDBusMessage;
class ReportBox;

// Installs the accessible interfaces this program gives its widgets in place
// of Qt's: the window announced as a window, the report box as a status bar
// whose messages a screen reader speaks when they are shown, and line edits
// whose text a screen reader reads whole. Installing again does nothing.
void installAccessibleInterfaces();

// What the report box tells a screen reader: its new report, read as its
// sentences, that the report went to the clipboard, and that there is no
// report to copy or show yet.
enum class ReportMessage { Report, Copied, NothingToCopy, NothingToShow };
void announce(ReportBox *box, ReportMessage message);

// Qt 6.4's AT-SPI bridge gives every place in Qt's logical pixels, which at
// 1.5x and 2x are not the screen's: a magnifier that follows the focus
// looks in the wrong place. For a message to the bridge's object on the
// accessibility bus: answers a question for a place (an object's or a
// character's extents, position or size) itself, in the screen's own
// pixels, and returns true; or turns a point asked about into logical pixels
// for the bridge and returns false. Canary: accessibleRectsAreLogical.
bool answerInNativePixels(const QDBusMessage &message, const QDBusConnection &connection);
