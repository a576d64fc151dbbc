// SPDX-License-Identifier: MIT
// Differential fuzzing of the entry parser. The first byte picks the numeric
// locale (low three bits: en_US, de_DE, fr_FR, de_CH, en_IN, ar_EG, fa_IR,
// sv_SE); the rest, as UTF-8, is the entry. The entry is folded to ASCII the
// way the rules define (digits of every script, full-width forms, the
// locale's signs, separators and groups), the leading number is picked out
// by the rules written plainly, and the parser's value must equal the C
// library's strtod of that ASCII text in the C locale, bit for bit; 0 where
// the entry has no leading number.
#include "figures/figures.h"

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace {

// Folded tokens beyond ASCII: a group separator and a decimal separator.
// Beyond Unicode, so that no typed character is taken for them.
constexpr char32_t Group = 0x110000;
constexpr char32_t Decimal = 0x110001;

bool isAsciiMark(const QString &mark)
{
    return mark.size() == 1 && mark[0].unicode() < 0x80;
}

std::u32string fold(QStringView text, const RegionalSettings &regional)
{
    std::u32string folded;
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = text.sliced(i);
        // The locale's own signs and its non-ASCII separators, as typed.
        if (!regional.negativeSign().isEmpty() && rest.startsWith(regional.negativeSign())) {
            folded += U'-';
            i += regional.negativeSign().size();
            continue;
        }
        if (!regional.positiveSign().isEmpty() && rest.startsWith(regional.positiveSign())) {
            folded += U'+';
            i += regional.positiveSign().size();
            continue;
        }
        bool matched = false;
        for (const QString &separator : regional.groupSeparators()) {
            if (!isAsciiMark(separator) && rest.startsWith(separator)) {
                folded += Group;
                i += separator.size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        const QString &decimal = regional.decimalSeparator();
        if (!isAsciiMark(decimal) && rest.startsWith(decimal)) {
            folded += Decimal;
            i += decimal.size();
            continue;
        }

        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            length = 2;
        }
        i += length;
        if (c >= 0xff01 && c <= 0xff5e && QStringView(u"+,-.eE").contains(QChar(c - 0xfee0)))
            c -= 0xfee0; // full-width forms
        else if (c == 0x2212)
            c = U'-';
        else if (c >= 0x80 && QChar::category(c) == QChar::Number_DecimalDigit)
            c = U'0' + char32_t(QChar::digitValue(c));
        // ASCII separators of the locale, now that full-width ones are ASCII.
        for (const QString &separator : regional.groupSeparators()) {
            if (isAsciiMark(separator) && separator[0] != u'.' && c == separator[0].unicode())
                c = Group;
        }
        if (isAsciiMark(decimal) && decimal[0] != u'.' && c == decimal[0].unicode())
            c = Decimal;
        folded += c;
    }
    return folded;
}

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The rules, written out plainly over the folded text: a sign, an integer
// part in fitting groups, a decimal separator and digits, an exponent.
std::string acceptedSpan(QStringView text, const RegionalSettings &regional)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    const std::u32string s = fold(text.sliced(start), regional);
    const bool dotGroups = regional.groupSeparators().contains(QStringLiteral("."));
    const std::size_t primary = std::size_t(regional.primaryGroupSize());
    const std::size_t secondary = std::size_t(regional.secondaryGroupSize());

    std::size_t i = 0;
    std::string span;
    if (i < s.size() && (s[i] == U'+' || s[i] == U'-'))
        span += char(s[i++]);

    // Every run of digits that a group separator joins to the one before.
    std::vector<std::string> runs;
    std::vector<std::size_t> runEnds;
    for (;;) {
        std::string run;
        std::size_t j = i;
        if (!runs.empty()) {
            if (j >= s.size() || (s[j] != Group && !(dotGroups && s[j] == U'.')))
                break;
            ++j;
        }
        while (j < s.size() && isDigit(s[j]))
            run += char(s[j++]);
        if (run.empty() && !runs.empty())
            break;
        runs.push_back(run);
        runEnds.push_back(j);
        i = j;
        if (run.empty() || primary == 0)
            break;
    }
    // The most groups that fit.
    std::size_t fitting = 0;
    for (std::size_t last = 1; last < runs.size(); ++last) {
        bool fits = runs[0].size() <= secondary && runs[0][0] != '0'
                && runs[last].size() == primary;
        for (std::size_t middle = 1; middle < last; ++middle)
            fits = fits && runs[middle].size() == secondary;
        if (fits)
            fitting = last;
    }
    bool digits = !runs[0].empty();
    for (std::size_t r = 0; r <= fitting; ++r)
        span += runs[r];
    i = runEnds[fitting];

    if (i < s.size() && (s[i] == U'.' || s[i] == Decimal)) {
        span += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            span += char(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return {};
    if (i < s.size() && (s[i] == U'e' || s[i] == U'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == U'+' || s[j] == U'-'))
            exponent += char(s[j++]);
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                exponent += char(s[j++]);
            span += exponent;
        }
    }
    return span;
}

double referenceValue(const std::string &span)
{
    if (span.empty())
        return 0.0;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(span.c_str(), nullptr, c);
}

const RegionalSettings &settingsFor(std::uint8_t selector)
{
    static const std::array<RegionalSettings, 8> settings{
        RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates)),
        RegionalSettings(QLocale(QLocale::German, QLocale::Germany)),
        RegionalSettings(QLocale(QLocale::French, QLocale::France)),
        RegionalSettings(QLocale(QLocale::German, QLocale::Switzerland)),
        RegionalSettings(QLocale(QLocale::English, QLocale::India)),
        RegionalSettings(QLocale(QLocale::Arabic, QLocale::Egypt)),
        RegionalSettings(QLocale(QLocale::Persian, QLocale::Iran)),
        RegionalSettings(QLocale(QLocale::Swedish, QLocale::Sweden)),
    };
    return settings[selector & 7];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const RegionalSettings &regional = settingsFor(data[0]);
    const QString text =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const double actual = ConvertNumberText(text, regional);
    const std::string span = acceptedSpan(text, regional);
    const double expected = referenceValue(span);
    if (std::memcmp(&actual, &expected, sizeof actual) != 0) {
        std::fprintf(stderr, "span \"%.200s\": ConvertNumberText %.17g, strtod %.17g\n",
                     span.c_str(), actual, expected);
        std::abort();
    }
    return 0;
}
