// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace {

void appendGeneralNumber(QString &out, double value, const RegionalSettings &regional)
{
    value += 0.0; // negative zero prints as 0; every other value stays as it is

    // to_chars ignores the C library's locale, so only the separator below is
    // regional. Six significant digits keep every report line inside its box.
    char buffer[32];
    const char *const end = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                          std::chars_format::general, 6).ptr;
    for (const char *c = buffer; c != end; ++c) {
        if (*c == '.')
            out += regional.decimalSeparator();
        else
            out += QLatin1Char(*c);
    }
}

} // namespace

QString FormatGeneralNumber(double value, const RegionalSettings &regional)
{
    QString text;
    appendGeneralNumber(text, value, regional);
    return text;
}

QString FormatCurrencyValue(double value, const RegionalSettings &regional)
{
    const QLocale &currency = regional.currency();
    // An amount that rounds to nothing carries no minus sign.
    if (std::signbit(value) && currency.toCurrencyString(-value) == currency.toCurrencyString(0.0))
        value = 0.0;
    return currency.toCurrencyString(value);
}

QString FormatFiguresReport(const FuelFigures &figures, const RegionalSettings &regional)
{
    const QLatin1StringView lineBreak("\r\n");
    QString report;
    report.reserve(160);
    report += QLatin1StringView("Miles: ");
    appendGeneralNumber(report, figures.miles, regional);
    report += lineBreak;
    report += QLatin1StringView("Gallons: ");
    appendGeneralNumber(report, figures.gallons, regional);
    report += lineBreak;
    report += QLatin1StringView("Miles/Gallon: ");
    appendGeneralNumber(report, figures.milesPerGallon, regional);
    report += lineBreak;
    report += QLatin1StringView("Cents/Mile: ");
    report += FormatCurrencyValue(figures.costPerMile, regional);
    report += lineBreak;
    report += QLatin1StringView("Litres/100 Km: ");
    appendGeneralNumber(report, figures.litresPer100Km, regional);
    return report;
}
