// SPDX-License-Identifier: MIT
#pragma once

#include "figures/figures.h"

#include <initializer_list>
#include <utility>

class QLineEdit;

// After Go Figure, each box whose text was not read whole carries the
// desktop's warning icon at its trailing end, as tall as a line of its
// text. Its tooltip, What's This (Shift+F1) and accessible description say
// what the box was read as and what was left out, as the core words it. The
// tooltip also shows at the box whenever the box gets the focus. The mark
// goes when the box's text changes, typed or set through a screen reader. A
// box read whole loses an earlier mark.
void markEntriesNotReadWhole(std::initializer_list<std::pair<QLineEdit *, EntryBox>> boxes,
                             const RegionalSettings &regional);

// This says what a screen reader hears of the marked boxes before the
// report, each sentence named by its box: "Litres read as 45: “ 4” was not
// read. ". It is empty where no box is marked.
QString spokenMarks(std::initializer_list<const QLineEdit *> boxes);
