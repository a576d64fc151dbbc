// SPDX-License-Identifier: MIT
// Qt bug: the AT-SPI bridge reads a call's arguments without counting them, and
// never answers GetRangeExtents up to INT_MAX: any client can end or stop us.
// Shown on: Qt 6.4.2 and 6.8.2.
// Canary: malformed-calls' bare Qt window survives; range_extents_qt_canary passes.
#pragma once

#include <QObject>

// While the window lives, the AT-SPI bridge's object on the accessibility
// bus is wrapped, so that any program on that bus meets our checks first:
// - Qt's bridge reads a call's arguments by position without counting them
//   (arguments().at(n)), so one call with too few ends the program with
//   SIGSEGV (measured on Qt 6.4.2 and 6.8.2). A call whose arguments do not
//   match the method's signature, or one the path does not offer, is
//   answered with an error instead. Kept on every Qt version: the canary in
//   tests/screen_reader/malformed-calls tells when Qt's own bridge no
//   longer crashes.
// - Qt's bridge answers GetRangeExtents(start, end) by asking for the
//   place of every offset from start to end, and never returns for an end
//   of INT_MAX (measured on Qt 6.4.2 and 6.8.2). The two offsets are clamped
//   to the text first. Kept on every Qt version: the checks'
//   range_extents_qt_canary fails once Qt's own bridge answers.
void guardAccessibleCalls(QObject *owner);
