// SPDX-License-Identifier: MIT
#pragma once

// Whether Qt may go on to open the window's platform: the user chose one
// (-platform or QT_QPA_PLATFORM, which Qt then handles as it always does),
// or the session names a display. Where neither holds, Qt would abort with
// a core; this writes a one-line error to stderr and returns false.
bool displayAvailable(int argc, const char *const *argv);
