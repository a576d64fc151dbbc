// SPDX-License-Identifier: MIT
// Qt bug: the AT-SPI bridge never answers GetRangeExtents up to INT_MAX, and any client stops us.
// Shown on: Qt 6.4.2 and 6.8.2.
// Canary: the accessibility_range_extents_bounded check passes with nothing wrapped.
#pragma once

#include <QObject>

// Qt 6.4's AT-SPI bridge answers GetRangeExtents(start, end) by asking for
// the place of every offset from start to end, and never returns for an end
// of INT_MAX: any program on the accessibility bus could stop ours. While
// the window lives, the bridge's object on that bus is wrapped, and the two
// offsets of that call are clamped to the text before the bridge sees them.
// Fenced to Qt 6.4 (QT_VERSION_CHECK): on a later Qt nothing is wrapped.
void guardAccessibleRanges(QObject *owner);
