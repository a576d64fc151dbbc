// SPDX-License-Identifier: MIT
// Fuzzing of the whole path from three entries to the report. The first byte
// picks the locale (see fuzz_locales.h); the rest, as UTF-8, holds the
// kilometres, litres and cost separated by line feeds. The calculation must
// fail exactly when some figure would not be finite, at the first such step;
// otherwise the report has its five labelled lines, no word for a
// non-number, and nothing from the locale's data that breaks a line or turns
// the text around; and the widest report of the locale, which the window's
// box is fitted to, stays short enough to show whole.
#include "figures/figures.h"
#include "figures/system_locale.h"
#include "tests/fuzz/fuzz_locales.h"

#include <algorithm>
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

// The most characters a line of the widest report may have: the window's
// box shows the widest report whole, and the longest of a real locale's
// (ar_EG's exponent form) is about 30.
constexpr qsizetype WidestLine = 48;

// The widest report the window is fitted to, checked once per locale.
void checkWidestReport(const RegionalSettings &regional)
{
    const QString widest = FormatWidestFiguresReport(regional);
    for (const QString &line : widest.split(QStringLiteral("\r\n"))) {
        if (line.size() > WidestLine)
            fail("a line of the widest report is too long to show whole:", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const RegionalSettings &regional = fuzzSettings(data[0]);
    static std::array<bool, 256> widestChecked{};
    if (!widestChecked[data[0]]) {
        widestChecked[data[0]] = true;
        checkWidestReport(regional);
    }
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
    // A value of its own, rounded to a double where the unit keeps more
    // (x87, built with -ffloat-store), as the program's is.
    const double hundredsOfKm = km / 100.0;
    const std::array<double, 5> figures{ miles, gallons, miles / gallons, cost / miles,
                                         litres / hundredsOfKm };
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
        if (std::any_of(line.begin(), line.end(), breaksTheLine))
            fail("a stray line break, control character or bidi override:", line);
    }
    for (const char *word : { "inf", "nan", "\u221e" }) {
        if (report.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            fail("the report writes a non-number:", report);
    }
    return 0;
}
