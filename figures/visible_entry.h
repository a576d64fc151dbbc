// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// This is an entry as it is read. It leaves out the invisible marks that
// pasting leaves anywhere in it. It keeps what lies inside the quotes round
// the whole of it, or after one leading apostrophe (a spreadsheet's mark
// for text). Positions in it map back to the typed text.
class VisibleEntry
{
public:
    explicit VisibleEntry(QStringView typed);

    QStringView text() const { return m_text; }
    // Where a position of the visible text lies in the typed one; the end
    // of the visible text maps to just past the last visible character.
    qsizetype typedPosition(qsizetype visible) const;
    // Where reading that stopped here stops in the typed text: where it
    // read the visible text whole, the typed text is read whole too.
    qsizetype typedReadEnd(qsizetype visible) const;

private:
    QStringView m_typed;
    QStringView m_text;
    QString m_kept; // the visible text where marks were taken out
    std::vector<qsizetype> m_origin; // one per visible unit; empty: m_text lies in m_typed
    qsizetype m_offset = 0; // of m_text in m_typed where no mark was taken out
    qsizetype m_end = 0; // the typed position of the visible end
};
