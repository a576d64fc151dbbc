// SPDX-License-Identifier: MIT
#pragma once

#include "figures/money_writer.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

// The marks of the amounts ICU writes in this locale (its numbering system
// named in it), read from ICU's data directly: the monetary decimal and
// group marks of its symbols, the group sizes and the place of the minus
// of its currency pattern, the decimals of the currency, its symbol.
// False where the data has no decimal mark.
bool icuMoneyMarks(const icu::Locale &locale, const icu::UnicodeString &isoCode, MoneyMarks &marks);
