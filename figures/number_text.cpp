// SPDX-License-Identifier: MIT
// Entries are read in two passes: the text is scanned into a sign, the runs
// of digits and the marks between them, and an exponent; the marks are then
// told apart as groups or the decimal mark, and the digits chosen are handed
// to from_chars as one plain ASCII number.
#include "figures/figures.h"
#include "figures/regional_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A double is decided by its first 767 significant digits and whether any
// digit after them is non-zero, so longer mantissas are cut there and a
// non-zero tail is kept as one sticky digit. That bounds the work given to
// from_chars, whatever the length of the text.
constexpr std::size_t KeptSignificantDigits = 780;

// Beyond these decimal exponents the value is infinite or zero for certain.
constexpr std::int64_t ExponentLimit = 400;

// What a mark between digits may be. Points and commas are either groups or
// the decimal mark; spaces, apostrophes and the Arabic thousands mark are
// only groups; the Arabic decimal mark, the ideographic full stops and the
// Persian slash only decimal marks.
enum class Mark { None, Point, Comma, Space, Apostrophe, ArabicGroup, LocaleGroup, DecimalOnly };

bool mayGroup(Mark m)
{
    return m != Mark::None && m != Mark::DecimalOnly;
}

bool mayBeDecimal(Mark m)
{
    return m == Mark::Point || m == Mark::Comma || m == Mark::DecimalOnly;
}

// Invisible marks that right-to-left text carries: skipped around signs and symbols.
bool isFormatMark(char16_t c)
{
    return c == 0x200e || c == 0x200f || c == 0x061c || c == 0xfeff || (c >= 0x2066 && c <= 0x2069);
}

bool isMinus(char16_t c)
{
    switch (c) {
    case u'-':
    case u'\u2010': // hyphen
    case u'\u2011': // non-breaking hyphen
    case u'\u2012': // figure dash
    case u'\u2013': // en dash
    case u'\u2212': // minus sign
    case u'\ufe63': // small hyphen-minus
    case u'\uff0d': // full-width hyphen-minus
        return true;
    default:
        return false;
    }
}

bool isPlus(char16_t c)
{
    return c == u'+' || c == u'\ufe62' || c == u'\uff0b';
}

bool isArabicIndicDigit(char16_t c)
{
    return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06f0 && c <= 0x06f9);
}

// A digit of any script: its value and length in UTF-16 units, or -1.
struct Digit
{
    int value = -1;
    qsizetype length = 0;
};

class EntryScanner
{
public:
    EntryScanner(QStringView text, const EntryMarks &marks, bool amount)
        : m_text(text), m_marks(marks), m_amount(amount)
    {
        m_regionalDecimal = markOf(marks.decimalSeparator);
    }

    double read()
    {
        skipBlanksAndFormatMarks();
        bool bracketed = false;
        if (m_amount && at(m_pos) == u'(') {
            bracketed = true;
            ++m_pos;
            skipBlanksAndFormatMarks();
        }
        const bool symbolBefore = skipSymbol();
        bool negative = false;
        if (const qsizetype sign = signLength(m_pos, negative)) {
            m_pos += sign;
            // "€ -8,50" and "¥- 8.50": blanks after a sign that follows a symbol
            if (symbolBefore)
                skipBlanksAndFormatMarks();
            else
                skipFormatMarks();
            if (!symbolBefore)
                skipSymbol();
        }
        if (!scanRun())
            return 0.0;
        chooseMarks();
        scanExponent();
        if (m_amount && !negative && signFollows())
            negative = true;
        if (bracketed) {
            if (!closesBracket())
                return 0.0;
            negative = true;
        }
        const double magnitude = toMagnitude();
        return negative ? -magnitude : magnitude;
    }

private:
    char16_t at(qsizetype pos) const { return pos < m_text.size() ? m_text[pos].unicode() : 0; }

    Digit digitAt(qsizetype pos) const
    {
        if (pos >= m_text.size())
            return {};
        const char16_t c = m_text[pos].unicode();
        if (c >= u'0' && c <= u'9')
            return { c - u'0', 1 };
        if (c < 0x80)
            return {};
        char32_t codePoint = c;
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && pos + 1 < m_text.size()
            && QChar::isLowSurrogate(m_text[pos + 1].unicode())) {
            codePoint = QChar::surrogateToUcs4(c, m_text[pos + 1].unicode());
            length = 2;
        }
        // Decimal digits only: superscripts and the like have a value too.
        if (QChar::category(codePoint) == QChar::Number_DecimalDigit)
            return { QChar::digitValue(codePoint), length };
        return {};
    }

    bool startsWithAt(qsizetype pos, QStringView mark) const
    {
        return !mark.isEmpty() && m_text.sliced(pos).startsWith(mark);
    }

    void skipFormatMarks()
    {
        while (isFormatMark(at(m_pos)))
            ++m_pos;
    }

    void skipBlanksAndFormatMarks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos].isSpace() || isFormatMark(at(m_pos))))
            ++m_pos;
    }

    qsizetype signLength(qsizetype pos, bool &negative) const
    {
        const char16_t c = at(pos);
        if (isMinus(c) || isPlus(c)) {
            negative = isMinus(c);
            return 1;
        }
        return 0;
    }

    // A currency symbol here, and the blanks after it (amounts only).
    bool skipSymbol()
    {
        if (!m_amount || m_pos >= m_text.size())
            return false;
        const QStringList &symbols = m_marks.currencySymbols;
        const auto symbol = std::find_if(symbols.cbegin(), symbols.cend(), [this](const QString &s) {
            return startsWithAt(m_pos, s);
        });
        qsizetype length = symbol != symbols.cend() ? symbol->size() : 0;
        if (length == 0 && m_text[m_pos].category() == QChar::Symbol_Currency)
            length = 1;
        if (length == 0)
            return false;
        m_pos += length;
        skipBlanksAndFormatMarks();
        return true;
    }

    // A sign after an amount, or after its symbol, as some regions write a
    // negative amount: "8,50-", "8,50 € -". Not where digits follow it.
    bool signFollows()
    {
        const qsizetype end = m_end;
        m_pos = m_end;
        skipFormatMarks();
        if (!signAfterHere()) {
            skipBlanksAndFormatMarks();
            if (!skipSymbol() || !signAfterHere()) {
                m_pos = end;
                return false;
            }
        }
        m_end = m_pos;
        return true;
    }

    bool signAfterHere()
    {
        bool negative = false;
        const qsizetype sign = signLength(m_pos, negative);
        if (!negative)
            return false;
        qsizetype next = m_pos + sign;
        while (isFormatMark(at(next)))
            ++next;
        if (digitAt(next).value >= 0)
            return false;
        m_pos = next;
        return true;
    }

    // After a bracketed amount: blanks, perhaps its symbol, then ')'.
    bool closesBracket()
    {
        m_pos = m_end;
        skipBlanksAndFormatMarks();
        skipSymbol();
        return at(m_pos) == u')';
    }

    Mark markOf(QStringView mark) const
    {
        if (mark.size() != 1)
            return mark.isEmpty() ? Mark::None : Mark::DecimalOnly;
        switch (mark[0].unicode()) {
        case u'.':
        case u'\uff0e':
            return Mark::Point;
        case u',':
        case u'\uff0c':
            return Mark::Comma;
        case u' ':
        case u'\u00a0':
        case u'\u202f':
        case u'\u2009': // thin space
        case u'\u2007': // figure space
            return Mark::Space;
        case u'\'':
        case u'\u2019':
        case u'\u02bc':
            return Mark::Apostrophe;
        case u'\u066c':
            return Mark::ArabicGroup;
        case u'\u066b':
        case u'\u3002': // the ideographic full stop an input method types
        case u'\uff61':
            return Mark::DecimalOnly;
        default:
            return Mark::None;
        }
    }

    // The mark at pos between two digits, and its length.
    std::pair<Mark, qsizetype> markAt(qsizetype pos) const
    {
        const char16_t c = at(pos);
        const Mark common = markOf(m_text.sliced(pos, pos < m_text.size() ? 1 : 0));
        if (common != Mark::None)
            return { common, 1 };
        const bool betweenArabicDigits = pos > 0 && isArabicIndicDigit(at(pos - 1))
                && isArabicIndicDigit(at(pos + 1));
        if (c == u'\u060c' && betweenArabicDigits)
            return { Mark::Comma, 1 };
        if (c == u'/' && m_marks.persianDigits && betweenArabicDigits)
            return { Mark::DecimalOnly, 1 };
        if (startsWithAt(pos, m_marks.decimalSeparator))
            return { m_regionalDecimal, m_marks.decimalSeparator.size() };
        if (startsWithAt(pos, m_marks.groupSeparator))
            return { Mark::LocaleGroup, m_marks.groupSeparator.size() };
        return { Mark::None, 0 };
    }

    // One run of digits, and the mark before it (None for the first).
    struct Group
    {
        Mark markBefore = Mark::None;
        qsizetype markPos = 0;
        qsizetype start = 0;
        qsizetype end = 0;
        qsizetype digits = 0;
        bool leadingZero = false;
    };

    Group groupAt(qsizetype start, Mark markBefore, qsizetype markPos) const
    {
        Group group{ markBefore, markPos, start, start, 0, false };
        for (Digit d = digitAt(group.end); d.value >= 0; d = digitAt(group.end)) {
            group.leadingZero = group.leadingZero || (group.digits == 0 && d.value == 0);
            group.end += d.length;
            ++group.digits;
        }
        return group;
    }

    // Digits and the marks between them: [digits] (mark digits)*. A leading
    // decimal-capable mark is allowed (".5"). False where there is no digit.
    bool scanRun()
    {
        m_groups.push_back(groupAt(m_pos, Mark::None, m_pos));
        qsizetype pos = m_groups.back().end;
        if (m_groups.back().digits == 0) {
            const auto [mark, length] = markAt(pos);
            if (!mayBeDecimal(mark) || digitAt(pos + length).value < 0)
                return false;
        }
        for (;;) {
            const auto [mark, length] = markAt(pos);
            if (mark == Mark::None || digitAt(pos + length).value < 0)
                break;
            m_groups.push_back(groupAt(pos + length, mark, pos));
            pos = m_groups.back().end;
        }
        return true;
    }

    // The most groups after the first that make whole groups of one pattern
    // and one kind of mark: 1 to secondary digits with no leading zero, then
    // groups of secondary digits, the last of primary digits.
    std::size_t fittingGroups(int primary, int secondary) const
    {
        const Group &first = m_groups[0];
        if (primary <= 0 || first.digits == 0 || first.digits > secondary || first.leadingZero)
            return 0;
        const Mark kind = m_groups.size() > 1 ? m_groups[1].markBefore : Mark::None;
        std::size_t fitting = 0;
        for (std::size_t i = 1; i < m_groups.size() && m_groups[i].markBefore == kind; ++i) {
            if (m_groups[i].digits == primary)
                fitting = i;
            if (m_groups[i].digits != secondary)
                break;
        }
        return fitting;
    }

    // Which marks are groups and which is the decimal mark, and so where the
    // mantissa ends.
    void chooseMarks()
    {
        std::size_t groups = 0;
        if (m_groups.size() > 1 && mayGroup(m_groups[1].markBefore)) {
            groups = std::max(fittingGroups(3, 3), fittingGroups(3, 2));
            groups = std::max(groups,
                              fittingGroups(m_marks.primaryGroupSize, m_marks.secondaryGroupSize));
            // The regional decimal mark groups only where another kind of
            // decimal mark follows: "1.234,56" in an English setting.
            const Mark kind = m_groups[1].markBefore;
            if (groups > 0 && kind == m_regionalDecimal) {
                const bool otherDecimalFollows = groups + 1 < m_groups.size()
                        && mayBeDecimal(m_groups[groups + 1].markBefore)
                        && m_groups[groups + 1].markBefore != kind;
                if (!otherDecimalFollows)
                    groups = 0;
            }
        }
        m_integerEnd = m_groups[groups].end;
        m_end = m_integerEnd;
        m_decimalGroup = 0;
        if (groups + 1 < m_groups.size() && mayBeDecimal(m_groups[groups + 1].markBefore)) {
            m_decimalGroup = groups + 1;
            m_end = m_groups[m_decimalGroup].end;
        } else if (const auto [mark, length] = markAt(m_integerEnd); mayBeDecimal(mark)) {
            m_end += length; // a decimal mark with no digits after it: "5."
        }
        m_integerGroups = groups;
    }

    // e or E, or the locale's own exponent mark, then a sign and digits;
    // otherwise the mark is not part of the number.
    void scanExponent()
    {
        qsizetype pos = m_end;
        const char16_t e = at(pos);
        if (e == u'e' || e == u'E' || e == u'\uff45' || e == u'\uff25')
            ++pos;
        else if (startsWithAt(pos, m_marks.exponential))
            pos += m_marks.exponential.size();
        else
            return;
        while (isFormatMark(at(pos)))
            ++pos;
        bool negative = false;
        pos += signLength(pos, negative);
        while (isFormatMark(at(pos)))
            ++pos;
        if (digitAt(pos).value < 0)
            return;
        std::int64_t exponent = 0;
        for (Digit d = digitAt(pos); d.value >= 0; d = digitAt(pos)) {
            // Saturates: any exponent this large already means infinity or 0.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + d.value;
            pos += d.length;
        }
        m_exponent = negative ? -exponent : exponent;
        m_end = pos;
    }

    // The digits chosen, as "0.<significant digits>e<exponent>" for from_chars.
    double toMagnitude() const
    {
        std::string normal = "0.";
        std::int64_t pointExponent = 0;
        bool nonZeroTail = false;
        const auto take = [&](const Group &group, bool fraction) {
            for (qsizetype pos = group.start; pos < group.end;) {
                const Digit d = digitAt(pos);
                pos += d.length;
                if (normal.size() == 2 && d.value == 0) {
                    pointExponent -= fraction ? 1 : 0; // a leading zero
                    continue;
                }
                pointExponent += fraction ? 0 : 1;
                if (normal.size() - 2 < KeptSignificantDigits)
                    normal += char('0' + d.value);
                else
                    nonZeroTail = nonZeroTail || d.value != 0;
            }
        };
        for (std::size_t i = 0; i <= m_integerGroups; ++i)
            take(m_groups[i], false);
        if (m_decimalGroup > 0)
            take(m_groups[m_decimalGroup], true);
        if (normal.size() == 2)
            return 0.0;
        const std::int64_t exponent = pointExponent + m_exponent;
        if (exponent > ExponentLimit)
            return std::numeric_limits<double>::infinity();
        if (exponent < -ExponentLimit)
            return 0.0;
        if (nonZeroTail)
            normal += '1';
        normal += 'e';
        normal += std::to_string(exponent);

        double value = 0.0;
        const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(),
                                                  value);
        if (error == std::errc::result_out_of_range)
            return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return value;
    }

    QStringView m_text;
    const EntryMarks &m_marks;
    bool m_amount = false;
    Mark m_regionalDecimal = Mark::Point;

    qsizetype m_pos = 0;
    std::vector<Group> m_groups;
    std::size_t m_integerGroups = 0;
    std::size_t m_decimalGroup = 0; // 0: no fraction
    qsizetype m_integerEnd = 0;
    qsizetype m_end = 0;
    std::int64_t m_exponent = 0;
};

} // namespace

double ConvertNumberText(QStringView text, const RegionalSettings &regional)
{
    return EntryScanner(text, regional.data().numberMarks, false).read();
}

double ConvertAmountText(QStringView text, const RegionalSettings &regional)
{
    return EntryScanner(text, regional.data().amountMarks, true).read();
}
