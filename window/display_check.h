// SPDX-License-Identifier: MIT
#pragma once

// Whether Qt may go on to open the window's platform: one that needs no
// display (-platform offscreen, QT_QPA_PLATFORM=vnc...), which Qt then
// handles as it always does, or a display the session or -display names.
// Where neither holds, Qt would abort with a core; this writes a one-line
// error to stderr and returns false.
bool displayAvailable(int argc, const char *const *argv);
