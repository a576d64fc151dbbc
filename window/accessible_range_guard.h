// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Qt's AT-SPI bridge answers GetRangeExtents(start, end) by asking for the
// place of every offset from start to end, and never returns for an end of
// INT_MAX: any program on the accessibility bus could stop ours. While the
// window lives, the bridge's object on that bus is wrapped, and the two
// offsets of that call are clamped to the text before the bridge sees them.
// Measured on Qt 6.4.2 and 6.8.2; the checks' range_extents_qt_canary fails
// once Qt's own bridge answers.
void guardAccessibleRanges(QObject *owner);
