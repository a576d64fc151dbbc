// SPDX-License-Identifier: MIT
#pragma once

// Installs the accessible interfaces this program gives its widgets in place
// of Qt's: the window announced as a window, the report as a notification
// that a screen reader speaks when it changes, and line edits whose text a
// screen reader reads whole. Installing again does nothing.
void installAccessibleInterfaces();
