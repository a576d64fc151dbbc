// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>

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

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

class NumberScanner
{
public:
    NumberScanner(QStringView text, QStringView decimalSeparator)
        : m_text(text), m_decimalSeparator(decimalSeparator)
    {
    }

    double scan()
    {
        skipBlanks();
        const bool negative = scanSign();
        if (!scanMantissa())
            return 0.0;
        scanExponent();
        const double magnitude = toMagnitude();
        return negative ? -magnitude : magnitude;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    bool scanSign()
    {
        if (m_pos < m_text.size() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-'))
            return m_text[m_pos++] == u'-';
        return false;
    }

    // Length of the decimal separator at the current place, 0 if none is.
    qsizetype separatorLength() const
    {
        const QStringView rest = m_text.sliced(m_pos);
        if (rest.startsWith(u'.'))
            return 1;
        if (!m_decimalSeparator.isEmpty() && rest.startsWith(m_decimalSeparator))
            return m_decimalSeparator.size();
        return 0;
    }

    // Digits with at most one decimal separator; false when there is no digit.
    // Only the first 19 significant digits are gathered here; the rare long
    // mantissa is read again from the text by generalMagnitude().
    bool scanMantissa()
    {
        m_mantissaStart = m_pos;
        bool anyDigit = false;
        bool afterSeparator = false;
        while (m_pos < m_text.size()) {
            const char16_t c = m_text[m_pos].unicode();
            if (c >= u'0' && c <= u'9') {
                anyDigit = true;
                ++m_pos;
                if (m_significantCount == 0 && c == u'0') {
                    // A leading zero moves the point only after the separator.
                    m_pointExponent -= afterSeparator ? 1 : 0;
                    continue;
                }
                m_pointExponent += afterSeparator ? 0 : 1;
                if (++m_significantCount <= 19)
                    m_integer = m_integer * 10 + std::uint64_t(c - u'0');
            } else if (const qsizetype length = afterSeparator ? 0 : separatorLength()) {
                m_pos += length;
                afterSeparator = true;
            } else {
                break;
            }
        }
        m_mantissaEnd = m_pos;
        return anyDigit;
    }

    // e or E, an optional sign and at least one digit; otherwise the e is not
    // part of the number.
    void scanExponent()
    {
        qsizetype pos = m_pos;
        if (pos >= m_text.size() || (m_text[pos] != u'e' && m_text[pos] != u'E'))
            return;
        ++pos;
        bool negative = false;
        if (pos < m_text.size() && (m_text[pos] == u'+' || m_text[pos] == u'-'))
            negative = m_text[pos++] == u'-';
        if (pos >= m_text.size() || !isAsciiDigit(m_text[pos]))
            return;
        std::int64_t exponent = 0;
        for (; pos < m_text.size() && isAsciiDigit(m_text[pos]); ++pos) {
            // Saturates: any exponent this large already means infinity or 0.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (m_text[pos].unicode() - u'0');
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
        for (qsizetype i = m_mantissaStart; i < m_mantissaEnd; ++i) {
            const char16_t c = m_text[i].unicode();
            if (c < u'0' || c > u'9' || (kept == 0 && c == u'0'))
                continue; // the separator, or a leading zero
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
    QStringView m_decimalSeparator;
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
    return NumberScanner(text, regional.decimalSeparator()).scan();
}
