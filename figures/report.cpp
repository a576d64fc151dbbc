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

namespace {

// Each line's label has a shown and a spoken form. A screen reader reads
// "/" as "slash" and "Km" as "K M".
struct ReportLabel
{
    QStringView shown;
    QStringView spoken;
};

constexpr ReportLabel ReportLabels[] = {
    { u"Miles: ", u"Miles" },
    { u"Gallons: ", u"Gallons" },
    { u"Miles/Gallon: ", u"Miles per gallon" },
    { u"Cents/Mile: ", u"Cents per mile" },
    { u"Litres/100 Km: ", u"Litres per 100 kilometres" },
};

// The five figures' texts, in the report's order.
std::array<QString, 5> figureTexts(const FuelFigures &figures, const RegionalSettings &regional)
{
    return { FormatGeneralNumber(figures.miles, regional),
             FormatGeneralNumber(figures.gallons, regional),
             FormatGeneralNumber(figures.milesPerGallon, regional),
             FormatCurrencyValue(figures.costPerMile, regional),
             FormatGeneralNumber(figures.litresPer100Km, regional) };
}

} // namespace

QString FormatFiguresReport(const FuelFigures &figures, const RegionalSettings &regional)
{
    const std::array<QString, 5> texts = figureTexts(figures, regional);
    QStringList lines;
    for (std::size_t i = 0; i < texts.size(); ++i)
        lines.append(ReportLabels[i].shown.toString() + texts[i]);
    return lines.join(u"\r\n");
}

QString FormatSpokenFiguresReport(const FuelFigures &figures, const RegionalSettings &regional)
{
    const std::array<QString, 5> texts = figureTexts(figures, regional);
    QStringList sentences;
    for (std::size_t i = 0; i < texts.size(); ++i)
        sentences.append(ReportLabels[i].spoken.toString() + u' ' + texts[i] + u'.');
    return sentences.join(u' ');
}

QString FormatWidestFiguresReport(const RegionalSettings &regional)
{
    const double general = -8.88888e-308;
    return FormatFiguresReport({ general, general, general, -888888.88, general }, regional);
}
