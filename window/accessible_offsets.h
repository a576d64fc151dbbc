// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

#include <algorithm>

// An offset from an accessibility client, which may send any int, as a place
// in a text of the length given: before any arithmetic on it.
inline int offsetInText(int offset, qsizetype length)
{
    return int(std::clamp<qsizetype>(offset, 0, length));
}

// The offset to hand Qt's own QAccessibleTextInterface::textAtOffset(). Qt's
// never returns for a word or a sentence at the end of the text (its
// boundary finder's -1 there is taken as a place short of the end); the last
// one is what stands at the end. Measured on Qt 6.4.2 and 6.8.2; the canary
// textAtOffsetHangsAtTheEnd fails once a Qt returns there.
inline int offsetForTextAt(int offset, QAccessible::TextBoundaryType boundaryType, qsizetype length,
                           int cursor)
{
    // As Qt's interface reads them: -1 the end, -2 the cursor.
    if (offset == -1)
        offset = int(length);
    else if (offset == -2)
        offset = cursor;
    if (length > 0 && offset == length
        && (boundaryType == QAccessible::WordBoundary
            || boundaryType == QAccessible::SentenceBoundary))
        offset = int(length - 1);
    return offset;
}
