// SPDX-License-Identifier: MIT
#pragma once

#include <unicode/ures.h>

#include <functional>
#include <string>

// Each of ICU's bundles for a locale, from the locale itself up its chain
// of parents as ICU follows them (es_MX, es_419, es), the root left out:
// its data is no region's. Stops where visit returns true. Nothing for a
// name ICU lacks.
void forEachLocaleBundle(const std::string &icuLocale,
                         const std::function<bool(UResourceBundle *)> &visit);
