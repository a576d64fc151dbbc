// SPDX-License-Identifier: MIT
// Differential fuzzing of the entry parser. The first byte picks the decimal
// separator (even: English '.', odd: German ','); the rest, as UTF-8, is the
// entry. The value must equal the C library's strtod, in the C locale, of the
// leading-number span that the entry rules accept, normalised to '.'; and 0
// where the entry has no leading number.
#include "figures/figures.h"

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The rules, written out plainly: blanks, a sign, digits with at most one
// separator and at least one digit, then e, an optional sign and digits.
std::string acceptedSpan(QStringView text, QStringView separator)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    std::string span;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        span += char(text[i++].unicode());
    bool digits = false;
    bool point = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            span += char(text[i++].unicode());
            digits = true;
        } else if (!point && text[i] == u'.') {
            span += '.';
            ++i;
            point = true;
        } else if (!point && text.sliced(i).startsWith(separator)) {
            span += '.';
            i += separator.size();
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return {};
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            exponent += char(text[j++].unicode());
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                exponent += char(text[j++].unicode());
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const RegionalSettings english(QLocale(QLocale::English, QLocale::UnitedStates));
    static const RegionalSettings german(QLocale(QLocale::German, QLocale::Germany));
    const RegionalSettings &regional = (data[0] & 1) ? german : english;
    const QString text =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const double actual = ConvertNumberText(text, regional);
    const std::string span = acceptedSpan(text, regional.decimalSeparator());
    const double expected = referenceValue(span);
    if (std::memcmp(&actual, &expected, sizeof actual) != 0) {
        std::fprintf(stderr, "span \"%.200s\": ConvertNumberText %.17g, strtod %.17g\n",
                     span.c_str(), actual, expected);
        std::abort();
    }
    return 0;
}
