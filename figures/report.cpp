// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>

namespace {

// A number in the C locale's %g form with six significant digits, before the
// regional decimal separator goes in.
class GeneralDigits
{
public:
    explicit GeneralDigits(double value)
    {
        value += 0.0; // negative zero prints as 0; every other value stays as it is
        // to_chars ignores the C library's locale, so only the separator is
        // regional. Six significant digits keep every report line in its box.
        m_end = std::to_chars(m_digits.begin(), m_digits.end(), value,
                              std::chars_format::general, 6).ptr;
        m_point = std::find(m_digits.cbegin(), m_end, '.');
    }

    qsizetype length(const QString &separator) const
    {
        const qsizetype digits = m_end - m_digits.cbegin();
        return m_point == m_end ? digits : digits - 1 + separator.size();
    }

    QChar *writeTo(QChar *out, const QString &separator) const
    {
        out = std::copy(m_digits.cbegin(), m_point, out);
        if (m_point != m_end) {
            out = std::copy(separator.cbegin(), separator.cend(), out);
            out = std::copy(m_point + 1, m_end, out);
        }
        return out;
    }

private:
    std::array<char, 32> m_digits;
    const char *m_end = nullptr;
    const char *m_point = nullptr;
};

QChar *writeLatin1(QChar *out, QLatin1StringView text)
{
    return std::copy(text.begin(), text.end(), out);
}

} // namespace

QString FormatGeneralNumber(double value, const RegionalSettings &regional)
{
    const GeneralDigits digits(value);
    QString text(digits.length(regional.decimalSeparator()), Qt::Uninitialized);
    digits.writeTo(text.data(), regional.decimalSeparator());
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
    static constexpr std::array<QLatin1StringView, 5> labels{
        QLatin1StringView("Miles: "), QLatin1StringView("Gallons: "),
        QLatin1StringView("Miles/Gallon: "), QLatin1StringView("Cents/Mile: "),
        QLatin1StringView("Litres/100 Km: "),
    };
    constexpr QLatin1StringView lineBreak("\r\n");
    const QString &separator = regional.decimalSeparator();

    // Every piece is written first and its length known, so the report is
    // one allocation and one pass of copying.
    const std::array<GeneralDigits, 3> leading{ GeneralDigits(figures.miles),
                                                GeneralDigits(figures.gallons),
                                                GeneralDigits(figures.milesPerGallon) };
    const QString costPerMile = FormatCurrencyValue(figures.costPerMile, regional);
    const GeneralDigits litresPer100Km(figures.litresPer100Km);

    const qsizetype labelsLength =
            std::accumulate(labels.cbegin(), labels.cend(), qsizetype(0),
                            [](qsizetype sum, QLatin1StringView label) { return sum + label.size(); });
    const qsizetype leadingLength =
            std::accumulate(leading.cbegin(), leading.cend(), qsizetype(0),
                            [&separator](qsizetype sum, const GeneralDigits &digits) {
                                return sum + digits.length(separator);
                            });
    const qsizetype length = labelsLength + leadingLength + costPerMile.size()
            + litresPer100Km.length(separator) + 4 * lineBreak.size();

    QString report(length, Qt::Uninitialized);
    QChar *out = report.data();
    for (std::size_t line = 0; line < leading.size(); ++line) {
        out = writeLatin1(out, labels[line]);
        out = leading[line].writeTo(out, separator);
        out = writeLatin1(out, lineBreak);
    }
    out = writeLatin1(out, labels[3]);
    out = std::copy(costPerMile.cbegin(), costPerMile.cend(), out);
    out = writeLatin1(out, lineBreak);
    out = writeLatin1(out, labels[4]);
    litresPer100Km.writeTo(out, separator);
    return report;
}
