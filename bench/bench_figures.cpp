// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <benchmark/benchmark.h>

namespace {

const TripEntries SampleTrip{ QStringLiteral("100"), QStringLiteral("45.4"),
                              QStringLiteral("62.1") };

RegionalSettings english()
{
    return RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates));
}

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

// One entry of state.range(0) characters: "0." and digits, all of them read.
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

} // namespace

BENCHMARK_MAIN();
