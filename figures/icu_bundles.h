// SPDX-License-Identifier: MIT
#pragma once

#include <unicode/ures.h>

#include <functional>
#include <string>

// This visits each of ICU's bundles for a locale, from the locale itself up
// its chain of parents as ICU follows them (es_MX, es_419, es). The root is
// left out: its data is no region's. It stops where visit returns true. A
// name ICU lacks gets no visit.
void forEachLocaleBundle(const std::string &icuLocale,
                         const std::function<bool(UResourceBundle *)> &visit);
