// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <benchmark/benchmark.h>

#include <array>
#include <utility>

namespace {

const TripEntries SampleTrip{ QStringLiteral("100"), QStringLiteral("45.4"),
                              QStringLiteral("62.1") };

RegionalSettings english()
{
    return RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates));
}

// These locales try each of money's writers: ICU's in Latin and in Arabic
// digits, and the C library's.
constexpr std::array<const char *, 4> MoneyLocales{ "en_US.UTF-8", "de_CH.UTF-8", "ar_EG.UTF-8",
                                                    "li_NL.UTF-8" };

// Times the first amount the process writes, once. The settings of the
// user's locale are built (ICU maps its data and builds the formatter) and
// one amount is written, as at start-up and the first Go Figure. It is
// registered first, so that no other benchmark has warmed ICU's caches.
void firstCurrencyFormatInProcess(benchmark::State &state)
{
    for (auto _ : state) {
        const RegionalSettings regional = RegionalSettings::fromLocaleNames(
                QStringLiteral("de_CH.UTF-8"), QStringLiteral("de_CH.UTF-8"));
        benchmark::DoNotOptimize(FormatCurrencyValue(0.38, regional));
    }
}
BENCHMARK(firstCurrencyFormatInProcess)->Iterations(1)->Unit(benchmark::kMicrosecond);

// The first entries the process reads, once: the words read beside numbers
// come from ICU's data for every language here (the units) and for the
// region (its currency's names, its multipliers), at the first Go Figure
// and never at start-up.
void firstReadingInProcess(benchmark::State &state)
{
    const RegionalSettings regional = RegionalSettings::fromLocaleNames(
            QStringLiteral("de_CH.UTF-8"), QStringLiteral("de_CH.UTF-8"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertNumberText(u"100 km", regional));
        benchmark::DoNotOptimize(ConvertAmountText(u"Fr. 62.10", regional));
    }
}
BENCHMARK(firstReadingInProcess)->Iterations(1)->Unit(benchmark::kMicrosecond);

// Times building the regional settings and writing the first amount once
// ICU's data is mapped. Every further settings object costs this much.
void settingsAndFirstCurrencyFormat(benchmark::State &state)
{
    const QString locale = QString::fromLatin1(MoneyLocales[std::size_t(state.range(0))]);
    state.SetLabel(MoneyLocales[std::size_t(state.range(0))]);
    for (auto _ : state) {
        const RegionalSettings regional = RegionalSettings::fromLocaleNames(locale, locale);
        benchmark::DoNotOptimize(FormatCurrencyValue(0.38, regional));
    }
}
BENCHMARK(settingsAndFirstCurrencyFormat)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Times each following amount, with the settings built once.
void followingCurrencyFormat(benchmark::State &state)
{
    const QString locale = QString::fromLatin1(MoneyLocales[std::size_t(state.range(0))]);
    state.SetLabel(MoneyLocales[std::size_t(state.range(0))]);
    const RegionalSettings regional = RegionalSettings::fromLocaleNames(locale, locale);
    benchmark::DoNotOptimize(FormatCurrencyValue(0.38, regional));
    double value = -1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatCurrencyValue(value, regional));
        value += 0.01;
    }
}
BENCHMARK(followingCurrencyFormat)->DenseRange(0, 3);

void computeFuelFigures(benchmark::State &state)
{
    const RegionalSettings regional = english();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeFuelFigures(SampleTrip, regional));
}
BENCHMARK(computeFuelFigures);

void formatFiguresReport(benchmark::State &state)
{
    const RegionalSettings regional = english();
    const FuelFigures figures = std::get<FuelFigures>(ComputeFuelFigures(SampleTrip, regional));
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatFiguresReport(figures, regional));
}
BENCHMARK(formatFiguresReport);

void textsToReport(benchmark::State &state)
{
    const RegionalSettings regional = english();
    for (auto _ : state) {
        const FiguresOutcome outcome = ComputeFuelFigures(SampleTrip, regional);
        benchmark::DoNotOptimize(FormatFiguresReport(std::get<FuelFigures>(outcome), regional));
    }
}
BENCHMARK(textsToReport);

// Reads one entry of state.range(0) characters, "0." and digits, all of them.
void convertLongEntry(benchmark::State &state)
{
    const RegionalSettings regional = english();
    const QString text = QStringLiteral("0.") + QString(state.range(0), u'7');
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertNumberText(text, regional));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(convertLongEntry)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

// Reads a full entry box, 4096 characters, of each digit script and shape:
// plain, grouped in three kinds of mark, in the other habit's marks, and an
// amount.
void convertFullEntry(benchmark::State &state)
{
    static const std::array<std::pair<const char *, QString>, 6> shapes{ {
            { "ascii digits", QString(4096, u'7') },
            { "arabic-indic digits", QString(4096, QChar(0x0667)) },
            { "full-width digits", QString(4096, QChar(0xff17)) },
            { "comma groups", QStringLiteral("1") + QStringLiteral(",234").repeated(1023) },
            { "space groups", QStringLiteral("1") + QStringLiteral("\u00a0234").repeated(1023) },
            { "other habit",
              QStringLiteral("1") + QStringLiteral(".234").repeated(1022) + QStringLiteral(",5") },
    } };
    const auto &[name, text] = shapes[std::size_t(state.range(0))];
    state.SetLabel(name);
    const RegionalSettings regional = english();
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertNumberText(text, regional));
}
BENCHMARK(convertFullEntry)->DenseRange(0, 5);

void convertAmount(benchmark::State &state)
{
    const RegionalSettings regional = english();
    const QString text = QStringLiteral("$1,234.56");
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertAmountText(text, regional));
}
BENCHMARK(convertAmount);

// An amount as pasted from a message: quotes, an invisible mark, a
// multiplier and the currency's name.
void convertPastedAmount(benchmark::State &state)
{
    const RegionalSettings regional = english();
    const QString text = QStringLiteral("\u201c\u200b1.2k dollars\u201d");
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertAmountText(text, regional));
}
BENCHMARK(convertPastedAmount);

} // namespace

BENCHMARK_MAIN();
