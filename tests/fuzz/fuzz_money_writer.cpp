// SPDX-License-Identifier: MIT
// Fuzzing of the money writers with any double. The first byte picks the
// locale (see fuzz_locales.h); the next eight are the double's bit pattern,
// so that every value is reached: negative zero, subnormals, the largest,
// infinities and NaNs with any payload. Any value is written without a
// crash. A finite one is written on one line of bounded length, with at
// least one digit and every digit in the general numbers' script; an
// amount that shows only zeros is written as zero is, without a minus; and
// what is written reads back, through the cost box's reading, as an amount
// that is written the same.
#include "figures/figures.h"
#include "figures/system_locale.h"
#include "tests/fuzz/fuzz_locales.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what, double value, const QString &written)
{
    std::fprintf(stderr, "%s %a: %s\n", what, value, qPrintable(written.left(300)));
    std::abort();
}

// The largest double's 309 digits with their groups, a symbol and a sign.
constexpr qsizetype LongestAmount = 700;

// The amounts a cost per mile may well be: read back, they are still within
// a double's exact integers once scaled to cents.
constexpr double ReadBackBelow = 1e12;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 + sizeof(double))
        return 0;
    const RegionalSettings &regional = fuzzSettings(data[0]);
    double value = 0.0;
    std::memcpy(&value, data + 1, sizeof value);

    const QString written = FormatCurrencyValue(value, regional);
    if (!std::isfinite(value))
        return 0;
    if (written.size() > LongestAmount)
        fail("an amount too long to show:", value, written);
    if (std::any_of(written.begin(), written.end(), breaksTheLine))
        fail("a line break, control character or bidi override:", value, written);

    const char32_t zero = FormatGeneralNumber(0.0, regional).toUcs4().value(0);
    bool anyDigit = false;
    bool onlyZeros = true;
    for (const char32_t c : written.toUcs4()) {
        const int digit = QChar::digitValue(c);
        if (digit < 0)
            continue;
        if (c - char32_t(digit) != zero)
            fail("a digit of another script than the numbers':", value, written);
        anyDigit = true;
        onlyZeros = onlyZeros && digit == 0;
    }
    if (!anyDigit)
        fail("an amount without digits:", value, written);
    if (onlyZeros && written != FormatCurrencyValue(0.0, regional))
        fail("an amount that rounds to nothing, not written as zero:", value, written);

    if (std::fabs(value) < ReadBackBelow) {
        const double read = ConvertAmountText(written, regional);
        if (FormatCurrencyValue(read, regional) != written)
            fail("the cost box reads back another amount:", value,
                 written + QStringLiteral(" read as ") + QString::number(read, 'g', 17));
    }
    return 0;
}
