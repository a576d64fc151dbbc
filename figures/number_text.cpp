// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// A double is decided by its first 767 significant digits and whether any
// digit after them is non-zero, so longer mantissas are cut there and a
// non-zero tail is kept as one sticky digit. That bounds the work given to
// from_chars, whatever the length of the text.
constexpr std::size_t KeptSignificantDigits = 780;

// Beyond these decimal exponents the value is infinite or zero for certain,
// so the exponent written for from_chars never needs more digits than this.
constexpr std::int64_t ExponentLimit = 400;

// Integers up to 2^53 and powers of ten up to 10^22 are exact doubles, so
// one multiplication or division of them is correctly rounded: most typed
// entries need no general conversion at all.
constexpr std::uint64_t ExactIntegerLimit = std::uint64_t(1) << 53;
constexpr std::array<double, 23> ExactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
// Without it an x87 unit could round twice.
constexpr bool RoundsEachOperation = FLT_EVAL_METHOD == 0;

// Full-width forms of the characters a number is made of, as their ASCII
// originals: Japanese, Chinese and Korean input methods type these.
char16_t asciiOfFullWidth(char16_t c)
{
    switch (c) {
    case u'\uff0b':
        return u'+';
    case u'\uff0c':
        return u',';
    case u'\uff0d':
        return u'-';
    case u'\uff0e':
        return u'.';
    case u'\uff25':
        return u'E';
    case u'\uff45':
        return u'e';
    case u'\u2212':
        return u'-'; // the minus sign many locales write
    default:
        return 0;
    }
}

// One character of an entry as the number rules see it.
struct Symbol
{
    char16_t ascii = 0; // its ASCII form, a digit of any script as '0' to '9'; 0 if none
    qsizetype length = 1; // in UTF-16 units: 2 for a digit beyond the BMP
};

// Beyond ASCII: full-width forms, the minus sign, digits of every script.
// Kept out of line, so that the ASCII path of the scanner stays short.
Q_DECL_COLD_FUNCTION Q_NEVER_INLINE Symbol nonAsciiSymbolAt(QStringView text, qsizetype pos)
{
    const char16_t c = text[pos].unicode();
    if (const char16_t ascii = asciiOfFullWidth(c))
        return { ascii, 1 };
    char32_t codePoint = c;
    qsizetype length = 1;
    if (QChar::isHighSurrogate(c) && pos + 1 < text.size()
        && QChar::isLowSurrogate(text[pos + 1].unicode())) {
        codePoint = QChar::surrogateToUcs4(c, text[pos + 1].unicode());
        length = 2;
    }
    // Decimal digits only: superscripts and the like have a value too.
    if (QChar::category(codePoint) == QChar::Number_DecimalDigit)
        return { char16_t(u'0' + QChar::digitValue(codePoint)), length };
    return { 0, length };
}

inline Symbol symbolAt(QStringView text, qsizetype pos)
{
    const char16_t c = text[pos].unicode();
    if (c < 0x80) [[likely]]
        return { c, 1 };
    return nonAsciiSymbolAt(text, pos);
}

bool isDigit(char16_t ascii)
{
    return ascii >= u'0' && ascii <= u'9';
}

class NumberScanner
{
public:
    NumberScanner(QStringView text, const RegionalSettings &regional)
        : m_text(text), m_regional(regional), m_marks(regional.entryMarks())
    { }

    double scan()
    {
        skipBlanks();
        bool negative = false;
        m_pos += signLength(m_pos, negative);
        if (!scanMantissa())
            return 0.0;
        scanExponent();
        const double magnitude = toMagnitude();
        return negative ? -magnitude : magnitude;
    }

private:
    Symbol symbol(qsizetype pos) const
    {
        return pos < m_text.size() ? symbolAt(m_text, pos) : Symbol{ 0, 0 };
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    // Length of the mark at pos, 0 if it is not there. A one-character ASCII
    // mark also matches its full-width form.
    qsizetype markLength(qsizetype pos, QStringView mark) const
    {
        if (mark.size() == 1 && mark[0].unicode() < 0x80) {
            const Symbol s = symbol(pos);
            return s.ascii == mark[0].unicode() ? s.length : 0;
        }
        return !mark.isEmpty() && m_text.sliced(pos).startsWith(mark) ? mark.size() : 0;
    }

    // A sign at pos: + or - in any of their forms, or the numeric locale's
    // own signs with the direction marks they carry.
    qsizetype signLength(qsizetype pos, bool &negative) const
    {
        if (m_marks.plainSigns)
            return plainSignLength(pos, negative);
        if (const qsizetype length = markLength(pos, m_regional.negativeSign())) {
            negative = true;
            return length;
        }
        if (const qsizetype length = markLength(pos, m_regional.positiveSign()))
            return length;
        return plainSignLength(pos, negative);
    }

    qsizetype plainSignLength(qsizetype pos, bool &negative) const
    {
        const Symbol s = symbol(pos);
        if (s.ascii == u'+' || s.ascii == u'-') {
            negative = s.ascii == u'-';
            return s.length;
        }
        return 0;
    }

    qsizetype decimalSeparatorLength(qsizetype pos) const
    {
        const Symbol s = symbol(pos);
        if (s.ascii == u'.' || (s.ascii != 0 && s.ascii == m_marks.decimalSeparator))
            return s.length;
        return m_marks.decimalSeparator == 0 ? markLength(pos, m_regional.decimalSeparator()) : 0;
    }

    qsizetype groupSeparatorLength(qsizetype pos) const
    {
        if (m_marks.groupSeparator != 0) {
            const Symbol s = symbol(pos);
            if (s.ascii == m_marks.groupSeparator)
                return s.length;
        }
        if (m_marks.otherGroupSeparators) {
            for (const QString &separator : m_regional.groupSeparators()) {
                // cppcheck-suppress useStlAlgorithm ; it returns the length, not a bool
                if (const qsizetype length = markLength(pos, separator))
                    return length;
            }
        }
        return 0;
    }

    // The digits from here on, gathered; returns how many there were.
    // Only the first 19 significant digits are gathered; the rare long
    // mantissa is read again from the text by generalMagnitude().
    qsizetype scanDigits(bool afterSeparator, bool *startsWithZero = nullptr)
    {
        qsizetype count = 0;
        for (Symbol s = symbol(m_pos); isDigit(s.ascii); s = symbol(m_pos)) {
            if (count++ == 0 && startsWithZero)
                *startsWithZero = s.ascii == u'0';
            m_pos += s.length;
            if (m_significantCount == 0 && s.ascii == u'0') {
                // A leading zero moves the point only after the separator.
                m_pointExponent -= afterSeparator ? 1 : 0;
                continue;
            }
            m_pointExponent += afterSeparator ? 0 : 1;
            if (++m_significantCount <= 19)
                m_integer = m_integer * 10 + std::uint64_t(s.ascii - u'0');
        }
        return count;
    }

    // What has been read so far, to go back to where groups stop fitting.
    struct Reading
    {
        qsizetype pos = 0;
        std::int64_t significantCount = 0;
        std::uint64_t integer = 0;
        std::int64_t pointExponent = 0;
    };
    Reading reading() const { return { m_pos, m_significantCount, m_integer, m_pointExponent }; }
    void goBackTo(const Reading &r)
    {
        m_pos = r.pos;
        m_significantCount = r.significantCount;
        m_integer = r.integer;
        m_pointExponent = r.pointExponent;
    }

    // The digits before the decimal separator, grouped or not. The first group
    // has 1 to group-size digits and no leading zero, every later one exactly
    // its size; the part ends after the last group that fits. Where '.' is
    // the group separator, a '.' that is not followed by a whole group is
    // left to be read as the decimal point.
    qsizetype scanIntegerPart()
    {
        bool startsWithZero = false;
        const qsizetype first = scanDigits(false, &startsWithZero);
        const int primary = m_regional.primaryGroupSize();
        const int secondary = m_regional.secondaryGroupSize();
        if (first == 0 || first > secondary || startsWithZero)
            return first;

        qsizetype digits = first;
        qsizetype fittingDigits = first;
        Reading fitting = reading();
        while (const qsizetype separator = groupSeparatorLength(m_pos)) {
            m_pos += separator;
            const qsizetype group = scanDigits(false);
            digits += group;
            if (group == primary) {
                fitting = reading();
                fittingDigits = digits;
                if (primary != secondary)
                    break; // the group next to the decimal separator is the last
            } else if (group != secondary) {
                break;
            }
        }
        goBackTo(fitting);
        return fittingDigits;
    }

    // Digits with at most one decimal separator; false when there is no digit.
    bool scanMantissa()
    {
        m_mantissaStart = m_pos;
        const Reading start = reading();
        if (const std::optional<bool> anyDigit = scanPlainMantissa()) {
            m_mantissaEnd = m_pos;
            return *anyDigit;
        }
        goBackTo(start);
        bool anyDigit = scanIntegerPart() > 0;
        if (const qsizetype separator = decimalSeparatorLength(m_pos)) {
            m_pos += separator;
            anyDigit = scanDigits(true) > 0 || anyDigit;
        }
        m_mantissaEnd = m_pos;
        return anyDigit;
    }

    // The entries most users type: ASCII digits with at most one '.' or ASCII
    // regional separator, read in one short loop. Nothing where a character
    // calls for the general rules (any non-ASCII one, a group separator);
    // the general scanner then reads the entry again from the start.
    std::optional<bool> scanPlainMantissa()
    {
        bool anyDigit = false;
        bool afterSeparator = false;
        while (m_pos < m_text.size()) {
            const char16_t c = m_text[m_pos].unicode();
            if (isDigit(c)) {
                anyDigit = true;
                ++m_pos;
                if (m_significantCount == 0 && c == u'0') {
                    m_pointExponent -= afterSeparator ? 1 : 0;
                    continue;
                }
                m_pointExponent += afterSeparator ? 0 : 1;
                if (++m_significantCount <= 19)
                    m_integer = m_integer * 10 + std::uint64_t(c - u'0');
            } else if (c >= 0x80 || (!afterSeparator && mayBeGroupSeparator(c))) {
                return std::nullopt;
            } else if (!afterSeparator && (c == u'.' || (c != 0 && c == m_marks.decimalSeparator))) {
                ++m_pos;
                afterSeparator = true;
            } else {
                break;
            }
        }
        return anyDigit;
    }

    bool mayBeGroupSeparator(char16_t c) const
    {
        return (m_marks.groupSeparator != 0 && c == m_marks.groupSeparator)
                || (m_marks.otherGroupSeparators && (c == u' ' || c == u'\''));
    }

    // e or E, an optional sign and at least one digit; otherwise the e is not
    // part of the number.
    void scanExponent()
    {
        const Symbol e = symbol(m_pos);
        if (e.ascii != u'e' && e.ascii != u'E')
            return;
        qsizetype pos = m_pos + e.length;
        bool negative = false;
        pos += signLength(pos, negative);
        Symbol s = symbol(pos);
        if (!isDigit(s.ascii))
            return;
        std::int64_t exponent = 0;
        for (; isDigit(s.ascii); s = symbol(pos)) {
            // Saturates: any exponent this large already means infinity or 0.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (s.ascii - u'0');
            pos += s.length;
        }
        m_exponent = negative ? -exponent : exponent;
        m_pos = pos;
    }

    // The value 0.<significant digits> x 10^(point exponent + exponent).
    double toMagnitude() const
    {
        if (m_significantCount == 0)
            return 0.0;
        const std::int64_t exponent = m_pointExponent + m_exponent;
        if (exponent > ExponentLimit)
            return std::numeric_limits<double>::infinity();
        if (exponent < -ExponentLimit)
            return 0.0;

        // The value is also m_integer x 10^integerExponent.
        const std::int64_t integerExponent = exponent - m_significantCount;
        if (RoundsEachOperation && m_significantCount <= 19 && m_integer <= ExactIntegerLimit
            && integerExponent >= -22 && integerExponent <= 22) {
            const auto integer = double(m_integer);
            return integerExponent >= 0 ? integer * ExactPowersOfTen[std::size_t(integerExponent)]
                                        : integer / ExactPowersOfTen[std::size_t(-integerExponent)];
        }
        return generalMagnitude(exponent);
    }

    double generalMagnitude(std::int64_t exponent) const
    {
        // "0." significant digits [sticky digit] "e" exponent
        std::array<char, 2 + KeptSignificantDigits + 1 + 24> normal;
        char *out = normal.data();
        *out++ = '0';
        *out++ = '.';
        std::size_t kept = 0;
        bool nonZeroTail = false;
        for (qsizetype i = m_mantissaStart; i < m_mantissaEnd;) {
            const Symbol s = symbolAt(m_text, i);
            i += s.length;
            const char16_t c = s.ascii;
            if (!isDigit(c) || (kept == 0 && c == u'0'))
                continue; // a separator, or a leading zero
            if (kept < KeptSignificantDigits) {
                *out++ = char(c);
                ++kept;
            } else if (c != u'0') {
                nonZeroTail = true;
                break;
            }
        }
        if (nonZeroTail)
            *out++ = '1';
        *out++ = 'e';
        out = std::to_chars(out, normal.data() + normal.size(), exponent).ptr;

        double value = 0.0;
        const auto [end, error] = std::from_chars(normal.data(), out, value);
        if (error == std::errc::result_out_of_range)
            return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return value;
    }

    QStringView m_text;
    const RegionalSettings &m_regional;
    const EntryMarks &m_marks;

    qsizetype m_pos = 0;
    qsizetype m_mantissaStart = 0;
    qsizetype m_mantissaEnd = 0;
    std::int64_t m_significantCount = 0;
    std::uint64_t m_integer = 0; // the first 19 significant digits
    std::int64_t m_pointExponent = 0;
    std::int64_t m_exponent = 0;
};

} // namespace
double ConvertNumberText(QStringView text, const RegionalSettings &regional)
{
    return NumberScanner(text, regional).scan();
}
