// SPDX-License-Identifier: MIT
#pragma once

class ReportBox;

// Installs the accessible interfaces this program gives its widgets in place
// of Qt's. The window is announced as a window. The report box is a status
// bar whose messages a screen reader speaks when they are shown. A screen
// reader reads a line edit's text whole. Installing again does nothing.
void installAccessibleInterfaces();

// The report box tells a screen reader these things: its new report, read
// as its sentences; that the report went to the clipboard; and that there
// is no report to copy or show yet.
enum class ReportMessage { Report, Copied, NothingToCopy, NothingToShow };
void announce(ReportBox *box, ReportMessage message);
