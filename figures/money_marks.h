// SPDX-License-Identifier: MIT
#pragma once

#include "figures/money_writer.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

// This reads the marks of the amounts ICU writes in this locale (its
// numbering system named in it) from ICU's data directly. It takes the
// monetary decimal and group marks from its symbols, and the group sizes
// and the place of the minus from its currency pattern. It also takes the
// currency's decimals and its symbol. It returns false where the data has
// no decimal mark.
bool icuMoneyMarks(const icu::Locale &locale, const icu::UnicodeString &isoCode, MoneyMarks &marks);
