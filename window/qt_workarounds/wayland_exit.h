// SPDX-License-Identifier: MIT
// Qt bug: Qt's Wayland platform now and then hangs at exit, after the window is gone.
// Shown on: Qt 6.4.2 and 6.8.2.
// Canary: the wayland_exits check passes with main() returning its status.
#pragma once

// Ends the process with the status given where Qt 6.4's Wayland platform
// could hang as it shuts down, and returns elsewhere. ~QWaylandDisplay waits
// for its event thread, which is blocked reading events (about one run in
// thirty of a trip and Escape under weston), and leaves a process with no
// window. Nothing is kept, so ending the process there loses nothing. Fenced
// to Qt 6.4: on a later Qt the Wayland "exits" scenario tells whether the
// hang is still there.
void endBeforeWaylandShutdown(int status);
