// SPDX-License-Identifier: MIT
// Differential fuzzing of the entry parser. The first byte picks the locale
// (see fuzz_locales.h) and, with its fourth bit, whether the entry is read
// as an amount; the rest,
// as UTF-8, is the entry. A plain reference folds the entry to one token per
// mark (digits of every script, the kinds of mark, signs, direction marks,
// currency symbols), picks out the number by walking the rules over the
// tokens, and the parser's value must equal the C library's strtod of that
// ASCII number in the C locale, bit for bit; 0 where there is none.
#include "figures/figures.h"
#include "figures/regional_data.h"
#include "tests/fuzz/fuzz_locales.h"

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// The tokens: '0'-'9' digits; '.' ',' '_' (a space that may group) '\''
// 'G' (the Arabic thousands mark) 'D' (a mark that is only decimal); '-' '+';
// 'F' a direction mark; ' ' another blank; 'e' and 'x' (the locale's own)
// exponent marks; 'S' a currency symbol; '(' ')'; '?' anything else.
using Tokens = std::u32string;

bool arabicDigit(QStringView text, qsizetype i)
{
    if (i < 0 || i >= text.size())
        return false;
    const char16_t c = text[i].unicode();
    return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06f0 && c <= 0x06f9);
}

Tokens fold(QStringView text, const EntryMarks &marks, bool amount)
{
    Tokens tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = text.sliced(i);
        if (amount) {
            bool matched = false;
            for (const QString &symbol : marks.currencySymbols) {
                if (rest.startsWith(symbol)) {
                    tokens += U'S';
                    i += symbol.size();
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        if (!marks.exponential.isEmpty() && rest.startsWith(marks.exponential)) {
            tokens += U'x';
            i += marks.exponential.size();
            continue;
        }
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            length = 2;
        }
        char32_t token = U'?';
        if (c < 0x80 && c >= U'0' && c <= U'9')
            token = c;
        else if (c >= 0x80 && QChar::category(c) == QChar::Number_DecimalDigit)
            token = U'0' + char32_t(QChar::digitValue(c));
        else if (std::u32string_view(U".\uff0e").find(c) != std::u32string_view::npos)
            token = U'.';
        else if (c == U',' || c == 0xff0c || (c == 0x060c && arabicDigit(text, i - 1) && arabicDigit(text, i + 1)))
            token = U',';
        else if (std::u32string_view(U" \u00a0\u202f\u2009\u2007").find(c) != std::u32string_view::npos)
            token = U'_';
        else if (std::u32string_view(U"'\u2019\u02bc").find(c) != std::u32string_view::npos)
            token = U'\'';
        else if (c == 0x066c)
            token = U'G';
        else if (c == 0x066b || c == 0x3002 || c == 0xff61
                 || (c == U'/' && marks.persianDigits && arabicDigit(text, i - 1) && arabicDigit(text, i + 1)))
            token = U'D';
        else if (std::u32string_view(U"-\u2010\u2011\u2012\u2013\u2212\ufe63\uff0d").find(c) != std::u32string_view::npos)
            token = U'-';
        else if (c == U'+' || c == 0xfe62 || c == 0xff0b)
            token = U'+';
        else if (c == 0x200e || c == 0x200f || c == 0x061c || c == 0xfeff || (c >= 0x2066 && c <= 0x2069))
            token = U'F';
        else if (c == U'e' || c == U'E' || c == 0xff45 || c == 0xff25)
            token = U'e';
        else if (amount && (c == U'(' || c == U')'))
            token = c;
        else if (amount && c < 0x10000 && QChar::category(c) == QChar::Symbol_Currency)
            token = U'S';
        else if (QChar::isSpace(c))
            token = U' ';
        tokens += token;
        i += length;
    }
    return tokens;
}

struct Walk
{
    const Tokens &t;
    std::size_t i = 0;

    char32_t at(std::size_t k) const { return k < t.size() ? t[k] : U'\0'; }
    bool digit(std::size_t k) const { return at(k) >= U'0' && at(k) <= U'9'; }
    void skip(std::u32string_view set)
    {
        while (i < t.size() && set.find(t[i]) != std::u32string_view::npos)
            ++i;
    }
};

bool mayGroup(char32_t c)
{
    return std::u32string_view(U".,_'G").find(c) != std::u32string_view::npos;
}

bool mayBeDecimal(char32_t c)
{
    return c == U'.' || c == U',' || c == U'D';
}

// The end of the longest integer part from start in groups of this pattern
// joined by mark, or start where none fits.
std::size_t groupedEnd(const Walk &w, std::size_t start, std::size_t firstEnd, char32_t mark,
                       int primary, int secondary)
{
    const std::size_t first = firstEnd - start;
    if (primary <= 0 || first == 0 || first > std::size_t(secondary) || w.at(start) == U'0')
        return start;
    const auto groupOf = [&w](std::size_t k, std::size_t size) {
        for (std::size_t d = 1; d <= size; ++d) {
            if (!w.digit(k + d))
                return false;
        }
        return !w.digit(k + size + 1);
    };
    std::size_t end = start;
    std::size_t k = firstEnd;
    while (w.at(k) == mark) {
        if (groupOf(k, std::size_t(primary)))
            end = k + 1 + std::size_t(primary);
        if (!groupOf(k, std::size_t(secondary)))
            break;
        k += 1 + std::size_t(secondary);
    }
    return end;
}

std::string referenceSpan(QStringView text, const EntryMarks &marks, bool amount)
{
    const Tokens t = fold(text, marks, amount);
    Walk w{ t };
    w.skip(U" _F");
    bool bracketed = false;
    if (w.at(w.i) == U'(') {
        bracketed = true;
        ++w.i;
        w.skip(U" _F");
    }
    bool symbol = false;
    if (w.at(w.i) == U'S') {
        ++w.i;
        w.skip(U" _F");
        symbol = true;
    }
    bool negative = false;
    if (w.at(w.i) == U'-' || w.at(w.i) == U'+') {
        negative = w.at(w.i) == U'-';
        ++w.i;
        w.skip(symbol ? U" _F" : U"F");
        if (!symbol && w.at(w.i) == U'S') {
            ++w.i;
            w.skip(U" _F");
        }
    }

    const std::size_t start = w.i;
    std::size_t firstEnd = start;
    while (w.digit(firstEnd))
        ++firstEnd;
    std::size_t integerEnd = firstEnd;
    const char32_t mark = w.at(firstEnd);
    const QString &decimal = marks.decimalSeparator;
    const char32_t regional = decimal == u"." || decimal == u"\uff0e" ? U'.'
            : decimal == u"," || decimal == u"\uff0c"                 ? U','
                                                                      : U'D';
    if (mayGroup(mark) && w.digit(firstEnd + 1)) {
        for (const auto &[primary, secondary] : { std::pair{ 3, 3 }, std::pair{ 3, 2 },
                                                  std::pair{ marks.primaryGroupSize,
                                                             marks.secondaryGroupSize } })
            integerEnd = std::max(integerEnd,
                                  groupedEnd(w, start, firstEnd, mark, primary, secondary));
        if (integerEnd == start)
            integerEnd = firstEnd;
        const char32_t next = w.at(integerEnd);
        if (integerEnd > firstEnd && mark == regional
            && !(mayBeDecimal(next) && next != mark && w.digit(integerEnd + 1)))
            integerEnd = firstEnd;
    }
    std::string span;
    for (std::size_t k = start; k < integerEnd; ++k) {
        if (w.digit(k))
            span += char(t[k]);
    }
    bool digits = !span.empty();
    w.i = integerEnd;
    if (mayBeDecimal(w.at(w.i))) {
        if (w.digit(w.i + 1) || digits) {
            span += '.';
            ++w.i;
            while (w.digit(w.i)) {
                span += char(t[w.i++]);
                digits = true;
            }
        }
    }
    if (!digits)
        return {};
    if (w.at(w.i) == U'e' || w.at(w.i) == U'x') {
        Walk e{ t, w.i + 1 };
        e.skip(U"F");
        std::string exponent = "e";
        if (e.at(e.i) == U'-' || e.at(e.i) == U'+')
            exponent += char(t[e.i++]);
        e.skip(U"F");
        if (e.digit(e.i)) {
            while (e.digit(e.i))
                exponent += char(t[e.i++]);
            span += exponent;
            w.i = e.i;
        }
    }
    if (amount && !negative) {
        // A sign after the amount or its symbol, with no digit after it.
        Walk s{ t, w.i };
        s.skip(U"F");
        const auto signHere = [&t](Walk &at) {
            if (at.at(at.i) != U'-')
                return false;
            Walk after{ t, at.i + 1 };
            after.skip(U"F");
            if (after.digit(after.i))
                return false;
            at.i = after.i;
            return true;
        };
        if (signHere(s)) {
            negative = true;
            w.i = s.i;
        } else {
            s.skip(U" _F");
            if (s.at(s.i) == U'S') {
                ++s.i;
                s.skip(U" _F");
                s.skip(U"F");
                if (signHere(s)) {
                    negative = true;
                    w.i = s.i;
                }
            }
        }
    }
    if (bracketed) {
        w.skip(U" _F");
        if (w.at(w.i) == U'S') {
            ++w.i;
            w.skip(U" _F");
        }
        if (w.at(w.i) != U')')
            return {};
        negative = true;
    }
    return (negative ? "-" : "") + span;
}

double referenceValue(const std::string &span)
{
    if (span.empty())
        return 0.0;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(span.c_str(), nullptr, c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const RegionalSettings &regional = fuzzSettings(data[0]);
    const bool amount = (data[0] & 8) != 0;
    const QString text =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const double actual = amount ? ConvertAmountText(text, regional) : ConvertNumberText(text, regional);
    const EntryMarks &marks = amount ? regional.data().amountMarks : regional.data().numberMarks;
    const std::string span = referenceSpan(text, marks, amount);
    const double expected = referenceValue(span);
    if (std::memcmp(&actual, &expected, sizeof actual) != 0) {
        std::fprintf(stderr, "span \"%.200s\": parser %.17g, strtod %.17g\n", span.c_str(),
                     actual, expected);
        std::abort();
    }
    return 0;
}
