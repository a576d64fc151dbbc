// SPDX-License-Identifier: MIT
#pragma once

#include "figures/figures.h"

#include <initializer_list>
#include <utility>

class QLineEdit;

// After Go Figure: each box whose text was not read whole carries the
// desktop's warning icon at its trailing end, and its tooltip and accessible
// description say what the box was read as and what was left out, as the
// core words it. The mark goes when the box's text changes; a box read
// whole loses an earlier mark.
void markEntriesNotReadWhole(std::initializer_list<std::pair<QLineEdit *, EntryBox>> boxes,
                             const RegionalSettings &regional);
