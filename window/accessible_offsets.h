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

// The offset to hand Qt's own QAccessibleTextInterface::textAtOffset(). Qt
// 6.4's never returns for a word or a sentence at the end of the text (its
// boundary finder's -1 there is taken as a place short of the end); the last
// one is what stands at the end. Fenced to Qt 6.4: the offsets table's rows at
// the end hang again where a later Qt still has it.
inline int offsetForTextAt(int offset, QAccessible::TextBoundaryType boundaryType, qsizetype length,
                           int cursor)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // As Qt's interface reads them: -1 the end, -2 the cursor.
    if (offset == -1)
        offset = int(length);
    else if (offset == -2)
        offset = cursor;
    if (length > 0 && offset == length
        && (boundaryType == QAccessible::WordBoundary
            || boundaryType == QAccessible::SentenceBoundary))
        offset = int(length - 1);
#else
    Q_UNUSED(boundaryType);
    Q_UNUSED(length);
    Q_UNUSED(cursor);
#endif
    return offset;
}
