// SPDX-License-Identifier: MIT
#include "window/failure_message.h"

#include <array>

namespace {

// Each step has two sentences: one for a result too large, one for a result
// that is no number at all (a division by zero, or an invalid operation).
// Some pairs cannot happen with today's steps (a product cannot divide by
// zero); they still read truly.
struct StepWords
{
    FigureFailure::Step step;
    const char *tooLarge;
    const char *notANumber;
};

using Step = FigureFailure::Step;

constexpr std::array<StepWords, 5> Words{ {
        { Step::Miles, "The distance is too large to work out. Please check the kilometres.",
          "The miles cannot be worked out. Please check the kilometres." },
        { Step::Gallons, "The fuel is too large to work out. Please check the litres.",
          "The gallons cannot be worked out. Please check the litres." },
        { Step::MilesPerGallon,
          "The miles per gallon are too large to work out. Please check the kilometres and the "
          "litres.",
          "The litres count as zero, so the miles per gallon cannot be worked out. Please check "
          "the litres." },
        { Step::CostPerMile,
          "The cost per mile is too large to work out. Please check the kilometres and the cost.",
          "The distance counts as zero, so the cost per mile cannot be worked out. Please check "
          "the kilometres." },
        { Step::LitresPer100Km,
          "The litres per 100 km are too large to work out. Please check the kilometres and the "
          "litres.",
          "The distance is too small to work out the litres per 100 km. Please check the "
          "kilometres." },
} };

// The table is in the order of the steps, so a step is its own row's index.
constexpr bool inStepOrder()
{
    for (std::size_t i = 0; i < Words.size(); ++i) {
        if (Words[i].step != Step(i))
            return false;
    }
    return true;
}
static_assert(inStepOrder(), "one row per step, in the order of the steps");

// A new kind fails the build here (-Wswitch) until it has its column.
bool tooLarge(FigureFailure::Kind kind)
{
    switch (kind) {
    case FigureFailure::Kind::Overflow:
        return true;
    case FigureFailure::Kind::DivisionByZero:
    case FigureFailure::Kind::Invalid:
        return false;
    }
    return false;
}

} // namespace

// A step added after the last row has no words: the test that reads every
// step's message aloud fails on the empty one until it has its row.
QString failureMessage(const FigureFailure &failure)
{
    const auto row = std::size_t(failure.step);
    if (row >= Words.size())
        return {};
    const StepWords &words = Words[row];
    return QString::fromLatin1(tooLarge(failure.kind) ? words.tooLarge : words.notANumber);
}
