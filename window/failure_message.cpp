// SPDX-License-Identifier: MIT
#include "window/failure_message.h"

// Every step and kind has its own words, so that a new one fails the build
// (-Wswitch) until it has them. Some pairs cannot happen with today's
// steps (a product cannot divide by zero); they still read truly.
QString failureMessage(const FigureFailure &failure)
{
    using Step = FigureFailure::Step;
    using Kind = FigureFailure::Kind;
    switch (failure.step) {
    case Step::Miles:
        switch (failure.kind) {
        case Kind::Overflow:
            return QStringLiteral(
                    "The distance is too large to work out. Please check the kilometres.");
        case Kind::DivisionByZero:
        case Kind::Invalid:
            return QStringLiteral("The miles cannot be worked out. Please check the kilometres.");
        }
        break;
    case Step::Gallons:
        switch (failure.kind) {
        case Kind::Overflow:
            return QStringLiteral("The fuel is too large to work out. Please check the litres.");
        case Kind::DivisionByZero:
        case Kind::Invalid:
            return QStringLiteral("The gallons cannot be worked out. Please check the litres.");
        }
        break;
    case Step::MilesPerGallon:
        switch (failure.kind) {
        case Kind::Overflow:
            return QStringLiteral("The miles per gallon are too large to work out. Please check "
                                  "the kilometres and the litres.");
        case Kind::DivisionByZero:
        case Kind::Invalid:
            return QStringLiteral("The litres count as zero, so the miles per gallon cannot be "
                                  "worked out. Please check the litres.");
        }
        break;
    case Step::CostPerMile:
        switch (failure.kind) {
        case Kind::Overflow:
            return QStringLiteral("The cost per mile is too large to work out. Please check the "
                                  "kilometres and the cost.");
        case Kind::DivisionByZero:
        case Kind::Invalid:
            return QStringLiteral("The distance counts as zero, so the cost per mile cannot be "
                                  "worked out. Please check the kilometres.");
        }
        break;
    case Step::LitresPer100Km:
        switch (failure.kind) {
        case Kind::Overflow:
            return QStringLiteral("The litres per 100 km are too large to work out. Please check "
                                  "the kilometres and the litres.");
        case Kind::DivisionByZero:
        case Kind::Invalid:
            return QStringLiteral("The distance is too small to work out the litres per 100 km. "
                                  "Please check the kilometres.");
        }
        break;
    }
    Q_UNREACHABLE();
    return {};
}
