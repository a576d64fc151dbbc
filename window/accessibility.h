// SPDX-License-Identifier: MIT
#pragma once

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
