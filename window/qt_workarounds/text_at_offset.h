// SPDX-License-Identifier: MIT
// Qt bug: QAccessibleTextInterface::textAtOffset() never returns for a word or sentence at the end.
// Shown on: Qt 6.4.2 and 6.8.2.
// Canary: textAtOffsetHangsAtTheEnd in tests/test_qt_canaries.cpp.
#pragma once

#include <QAccessible>

// The offset to hand Qt's own QAccessibleTextInterface::textAtOffset(). Qt's
// boundary finder returns -1 at the end of the text, and the interface takes
// that as a place short of the end and never returns. The last word or
// sentence is what stands at the end, so the offset moves back one. Kept on
// every Qt: the canary fails once a Qt returns there.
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
