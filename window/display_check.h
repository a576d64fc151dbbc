// SPDX-License-Identifier: MIT
#pragma once

// Whether Qt may go on to open the window's platform: one that needs no
// display (-platform offscreen, QT_QPA_PLATFORM=vnc...), which Qt then
// handles as it always does, or a display that answers a connect through
// the system's own X or Wayland client library, as Qt's platform would
// connect. Where neither holds, Qt would abort with a core; this writes a
// one-line error to stderr, naming the displays that did not answer, and
// returns false.
bool displayAvailable(int argc, const char *const *argv);
