// SPDX-License-Identifier: MIT
#pragma once

#include "figures/figures.h"

#include <QString>

// Writes one plain sentence: what could not be worked out and which entry to check.
QString failureMessage(const FigureFailure &failure);
