// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <cmath>
#include <optional>

namespace {

// Turns the typed kilometres, litres and cost of a trip into fuel figures. The steps run in a
// fixed order, because later figures divide by earlier ones. Each result is tested as soon as it
// is computed, and the first that is not finite ends the run with a failure that names its step
// and kind.
constexpr double MilesPerKilometre = 0.621;
constexpr double LitresPerGallon = 4.54;

using Step = FigureFailure::Step;
using Kind = FigureFailure::Kind;

// Each result is tested in place of the floating-point exception flags. The
// optimiser may fold reads of the flags away, but not a test of the value.
std::optional<FigureFailure> failureOfQuotient(Step step, double dividend, double divisor,
                                               double quotient)
{
    if (std::isnan(quotient))
        return FigureFailure{ step, Kind::Invalid };
    if (std::isinf(quotient)) {
        // 5 / 0 is a division by zero. 0 / 0 is NaN and has already left as Invalid, while 1e308 /
        // 1e-10 has a usable divisor and is an Overflow.
        const bool byZero = divisor == 0.0 && std::isfinite(dividend) && dividend != 0.0;
        return FigureFailure{ step, byZero ? Kind::DivisionByZero : Kind::Overflow };
    }
    return std::nullopt;
}

std::optional<FigureFailure> failureOfProduct(Step step, double product)
{
    if (std::isnan(product))
        return FigureFailure{ step, Kind::Invalid };
    if (std::isinf(product))
        return FigureFailure{ step, Kind::Overflow };
    return std::nullopt;
}

} // namespace

FiguresOutcome ComputeFuelFigures(const TripEntries &entries, const RegionalSettings &regional)
{
    FuelFigures figures;

    const double km = ConvertNumberText(entries.kilometresText, regional);
    figures.miles = km * MilesPerKilometre;
    if (auto failure = failureOfProduct(Step::Miles, figures.miles))
        return *failure;

    const double litres = ConvertNumberText(entries.litresText, regional);
    figures.gallons = litres / LitresPerGallon;
    if (auto failure = failureOfQuotient(Step::Gallons, litres, LitresPerGallon, figures.gallons))
        return *failure;

    // Zero litres pass the gallons test, since 0 / 4.54 is finite, and fail only here.
    figures.milesPerGallon = figures.miles / figures.gallons;
    if (auto failure = failureOfQuotient(Step::MilesPerGallon, figures.miles, figures.gallons,
                                         figures.milesPerGallon))
        return *failure;

    const double cost = ConvertAmountText(entries.costText, regional);
    // Zero kilometres with some fuel give 0 miles per gallon, which is finite, so they are first
    // caught by this division.
    figures.costPerMile = cost / figures.miles;
    if (auto failure = failureOfQuotient(Step::CostPerMile, cost, figures.miles,
                                         figures.costPerMile))
        return *failure;

    // km / 100 is an intermediate of this step, tested only through the quotient.
    const double hundredsOfKm = km / 100.0;
    // 40 litres over 500 km is 40 / 5, or 8.
    figures.litresPer100Km = litres / hundredsOfKm;
    if (auto failure = failureOfQuotient(Step::LitresPer100Km, litres, hundredsOfKm,
                                         figures.litresPer100Km))
        return *failure;

    return figures;
}
