// SPDX-License-Identifier: MIT
// Fuzzing of the whole path from three entries to the report. The first byte
// picks the locale (low three bits: en_US, de_DE, fr_FR, ja_JP, and the
// native digits of ar_EG and fa_IR, the lakh groups of en_IN, the minus sign
// of sv_SE); the rest, as
// UTF-8, holds the kilometres, litres and cost separated by line feeds. The
// calculation must fail exactly when some figure would not be finite, at the
// first such step; otherwise the report has its five labelled lines and no
// word for a non-number.
#include "figures/figures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "%s %s\n", what, qPrintable(detail.left(300)));
    std::abort();
}

const RegionalSettings &settingsFor(std::uint8_t selector)
{
    static const std::array<RegionalSettings, 8> settings{
        RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates)),
        RegionalSettings(QLocale(QLocale::German, QLocale::Germany)),
        RegionalSettings(QLocale(QLocale::French, QLocale::France)),
        RegionalSettings(QLocale(QLocale::Japanese, QLocale::Japan)),
        RegionalSettings(QLocale(QLocale::Arabic, QLocale::Egypt)),
        RegionalSettings(QLocale(QLocale::English, QLocale::India)),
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
    const QString input =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QStringList parts = input.split(u'\n');
    const TripEntries entries{ parts.value(0), parts.value(1), parts.value(2) };

    // Every figure, computed without stopping, straight from the definitions.
    const double km = ConvertNumberText(entries.kilometresText, regional);
    const double litres = ConvertNumberText(entries.litresText, regional);
    const double cost = ConvertAmountText(entries.costText, regional);
    const double miles = km * 0.621;
    const double gallons = litres / 4.54;
    const std::array<double, 5> figures{ miles, gallons, miles / gallons, cost / miles,
                                         litres / (km / 100.0) };
    using Step = FigureFailure::Step;
    static constexpr std::array<Step, 5> steps{ Step::Miles, Step::Gallons, Step::MilesPerGallon,
                                                Step::CostPerMile, Step::LitresPer100Km };
    std::size_t firstNonFinite = 0;
    while (firstNonFinite < 5 && std::isfinite(figures[firstNonFinite]))
        ++firstNonFinite;

    const FiguresOutcome outcome = ComputeFuelFigures(entries, regional);
    if (const auto *failure = std::get_if<FigureFailure>(&outcome)) {
        if (firstNonFinite == 5 || failure->step != steps[firstNonFinite])
            fail("failed at the wrong step, or with every figure finite");
        return 0;
    }
    if (firstNonFinite != 5)
        fail("succeeded with a figure that is not finite");
    const FuelFigures &result = std::get<FuelFigures>(outcome);
    const std::array<double, 5> computed{ result.miles, result.gallons, result.milesPerGallon,
                                          result.costPerMile, result.litresPer100Km };
    for (std::size_t i = 0; i < 5; ++i) {
        if (std::memcmp(&computed[i], &figures[i], sizeof(double)) != 0)
            fail("a figure differs from its definition");
    }

    const QString report = FormatFiguresReport(result, regional);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    static const std::array<QLatin1StringView, 5> labels{
        QLatin1StringView("Miles: "), QLatin1StringView("Gallons: "),
        QLatin1StringView("Miles/Gallon: "), QLatin1StringView("Cents/Mile: "),
        QLatin1StringView("Litres/100 Km: ")
    };
    if (lines.size() != 5)
        fail("the report does not have five lines:", report);
    for (std::size_t i = 0; i < 5; ++i) {
        const QString &line = lines[qsizetype(i)];
        if (!line.startsWith(labels[i]) || line.size() == labels[i].size())
            fail("a line lacks its label or its figure:", line);
        if (line.contains(u'\r') || line.contains(u'\n'))
            fail("a stray line break:", line);
    }
    for (const char *word : { "inf", "nan", "\u221e" }) {
        if (report.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            fail("the report writes a non-number:", report);
    }
    return 0;
}
