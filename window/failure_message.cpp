// SPDX-License-Identifier: MIT
#include "window/failure_message.h"

QString failureMessage(const FigureFailure &failure)
{
    using Step = FigureFailure::Step;
    if (failure.kind == FigureFailure::Kind::Overflow) {
        switch (failure.step) {
        case Step::Miles:
            return QStringLiteral("The distance is too large to work out; please check the kilometres.");
        case Step::Gallons:
            return QStringLiteral("The fuel is too large to work out; please check the litres.");
        case Step::MilesPerGallon:
            return QStringLiteral("The miles per gallon are too large to work out; please check "
                                  "the kilometres and the litres.");
        case Step::CostPerMile:
            return QStringLiteral("The cost per mile is too large to work out; please check the "
                                  "kilometres and the cost.");
        case Step::LitresPer100Km:
            return QStringLiteral("The litres per 100 km are too large to work out; please check "
                                  "the kilometres and the litres.");
        }
    }
    if (failure.step == Step::MilesPerGallon)
        return QStringLiteral("The litres count as zero, so the miles per gallon cannot be "
                              "worked out; please check the litres.");
    return QStringLiteral("The distance counts as zero, so the figures per mile cannot be "
                          "worked out; please check the kilometres.");
}
