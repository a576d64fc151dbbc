// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <algorithm>

// Clamps an offset from an accessibility client, which may send any int, to
// a text of the length given. Call it before any arithmetic on the offset.
inline int offsetInText(int offset, qsizetype length)
{
    return int(std::clamp<qsizetype>(offset, 0, length));
}
