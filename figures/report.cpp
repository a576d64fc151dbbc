// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "figures/regional_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

QString FormatGeneralNumber(double value, const RegionalSettings &regional)
{
    value += 0.0; // negative zero prints as 0; every other value stays as it is
    if (regional.data().writesNativeDigits) {
        // Qt writes the locale's own digits, decimal mark, signs and exponent form.
        QLocale numbers = regional.data().numbers;
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        return numbers.toString(value, 'g', 6);
    }

    // This writes the C locale's %g with six significant digits. to_chars
    // ignores the C library's locale, so the separator and the minus go in
    // here. Six significant digits keep every report line in its box.
    std::array<char, 32> digits;
    const char *end
            = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 6).ptr;
    const char *begin = digits.cbegin();
    const char *point = std::find(begin, end, '.');

    const RegionalData &data = regional.data();
    QString text;
    text.reserve(end - begin + data.negativeSign.size() + data.decimalSeparator.size());
    if (*begin == '-') {
        text += data.negativeSign;
        ++begin;
    }
    text += QLatin1StringView(begin, point);
    if (point != end) {
        text += data.decimalSeparator;
        text += QLatin1StringView(point + 1, end);
    }
    return text;
}

QString FormatFiguresReport(const FuelFigures &figures, const RegionalSettings &regional)
{
    return QStringList{
        QStringLiteral("Miles: ") + FormatGeneralNumber(figures.miles, regional),
        QStringLiteral("Gallons: ") + FormatGeneralNumber(figures.gallons, regional),
        QStringLiteral("Miles/Gallon: ") + FormatGeneralNumber(figures.milesPerGallon, regional),
        QStringLiteral("Cents/Mile: ") + FormatCurrencyValue(figures.costPerMile, regional),
        QStringLiteral("Litres/100 Km: ") + FormatGeneralNumber(figures.litresPer100Km, regional),
    }
            .join(u"\r\n");
}
