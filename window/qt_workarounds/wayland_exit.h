// SPDX-License-Identifier: MIT
// Qt bug: Qt's Wayland platform now and then hangs at exit, after the window is gone.
// Shown on: Qt 6.4.2 and 6.8.2.
// Canary: none; the wayland_exits check, run without it, shows the hang.
#pragma once

// Ends the process with the status given where Qt's Wayland platform could
// hang as it shuts down, and returns elsewhere. ~QWaylandDisplay waits for
// its event thread, which is blocked reading events (about one run in thirty
// of a trip and Escape under weston on Qt 6.4.2, one in 960 on 6.8.2), and
// leaves a process with no window. Nothing is kept, so ending the process
// there loses nothing. Kept on every Qt measured; no canary can show a hang
// this rare, so the Wayland "exits" scenario is run without it by hand.
void endBeforeWaylandShutdown(int status);
