// SPDX-License-Identifier: MIT
#include "figures/visible_entry.h"
#include "figures/regional_data.h"

#include <array>
#include <utility>

namespace {

// These quotes may wrap a whole entry, opening and closing, as each
// language and each program writes them.
constexpr std::array<std::pair<char16_t, char16_t>, 22> QuotePairs{ {
        { u'"', u'"' },           { u'\'', u'\'' },         { u'\u2018', u'\u2019' },
        { u'\u2019', u'\u2019' }, { u'\u201c', u'\u201d' }, { u'\u201d', u'\u201d' },
        { u'\u201e', u'\u201c' }, { u'\u201e', u'\u201d' }, { u'\u201a', u'\u2018' },
        { u'\u201a', u'\u2019' }, { u'\u00ab', u'\u00bb' }, { u'\u00bb', u'\u00ab' },
        { u'\u00bb', u'\u00bb' }, { u'\u2039', u'\u203a' }, { u'\u203a', u'\u2039' },
        { u'\u300c', u'\u300d' }, { u'\u300e', u'\u300f' }, { u'\uff02', u'\uff02' },
        { u'\uff07', u'\uff07' }, { u'\u301d', u'\u301e' }, { u'\u301d', u'\u301f' },
        { u'\u2018', u'\u2018' },
} };

bool quotesPair(char16_t open, char16_t close)
{
    for (const auto &[o, c] : QuotePairs) {
        if (o == open && c == close)
            return true;
    }
    return false;
}

bool isBlank(char16_t c)
{
    return QChar::isSpace(c);
}

} // namespace

// The text is narrowed in two steps, marks first and wrapping second, while m_origin or m_offset
// keeps the way back. Take a quote, 1, a mark, 2 and a quote: m_kept holds four characters with
// origins 0, 1, 3, 4; the slice leaves "12" with origins 1, 3 and m_end 4. Without marks nothing
// is copied, so the typed characters must outlive this object.
VisibleEntry::VisibleEntry(QStringView typed) : m_typed(typed), m_text(typed), m_end(typed.size())
{
    bool marked = false;
    for (const QChar c : typed)
        marked = marked || isFormatMark(c.unicode());
    if (marked) {
        m_kept.reserve(typed.size());
        m_origin.reserve(std::size_t(typed.size()));
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (!isFormatMark(typed[i].unicode())) {
                m_kept += typed[i];
                m_origin.push_back(i);
            }
        }
        m_text = m_kept;
    }
    qsizetype first = 0;
    while (first < m_text.size() && isBlank(m_text[first].unicode()))
        ++first;
    // For an empty text last is -1, and the test against first keeps it from being used as an
    // index.
    qsizetype last = m_text.size() - 1;
    while (last > first && isBlank(m_text[last].unicode()))
        --last;
    qsizetype begin = first;
    qsizetype end = m_text.size();
    // Needing last > first keeps a lone quote from pairing with itself. A lone apostrophe falls to
    // the next branch and leaves an empty text.
    if (last > first && quotesPair(m_text[first].unicode(), m_text[last].unicode())) {
        begin = first + 1;
        end = last;
    } else if (first < m_text.size() && m_text[first] == u'\'') {
        begin = first + 1;
    }
    // An unwrapped entry keeps its outer blanks.
    if (begin == 0 && end == m_text.size())
        return;
    // This must run before m_origin and m_text change, since typedPosition reads both.
    m_end = typedPosition(end);
    if (m_origin.empty()) {
        m_offset = begin;
    } else {
        // The tail goes first, while end still counts from the old front.
        m_origin.erase(m_origin.begin() + std::ptrdiff_t(end), m_origin.end());
        m_origin.erase(m_origin.begin(), m_origin.begin() + std::ptrdiff_t(begin));
    }
    m_text = m_text.sliced(begin, end - begin);
}

qsizetype VisibleEntry::typedPosition(qsizetype visible) const
{
    // An empty visible text returns here, so an empty m_origin below can only mean that no mark
    // was taken out.
    if (visible >= m_text.size())
        return m_end;
    return m_origin.empty() ? m_offset + visible : m_origin[std::size_t(visible)];
}

qsizetype VisibleEntry::typedReadEnd(qsizetype visible) const
{
    // For a quoted 12, position 2 gives 4, past the closing quote, where typedPosition gives 3.
    return visible >= m_text.size() ? m_typed.size() : typedPosition(visible);
}
