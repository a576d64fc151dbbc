// SPDX-License-Identifier: MIT
#include "figures/icu_bundles.h"

#include <unicode/uloc.h>

#include <array>
#include <cstring>

// Opens a locale's bundle, hands it to the callback, then works out the parent's name and repeats.
// Each bundle is closed here after its visit, so a callback must not keep the pointer.
void forEachLocaleBundle(const std::string &icuLocale,
                         const std::function<bool(UResourceBundle *)> &visit)
{
    std::string id = icuLocale;
    // The limit of eight bundles ends the walk even if parents in the data form a loop.
    for (int depth = 0; depth < 8 && !id.empty(); ++depth) {
        UErrorCode status = U_ZERO_ERROR;
        UResourceBundle *bundle = ures_open(nullptr, id.c_str(), &status);
        // A name ICU lacks opens the default locale or the root, which is no
        // region's.
        const char *actual = ures_getLocaleByType(bundle, ULOC_ACTUAL_LOCALE, &status);
        if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || actual == nullptr
            || std::strcmp(actual, "root") == 0) {
            ures_close(bundle);
            return;
        }
        if (visit(bundle)) {
            ures_close(bundle);
            return;
        }
        UErrorCode parentStatus = U_ZERO_ERROR;
        int32_t length = 0;
        // An explicit parent goes before truncation: es_MX leads to es_419, where cutting the name
        // would give es.
        const UChar *named = ures_getStringByKey(bundle, "%%Parent", &length, &parentStatus);
        std::string parent;
        if (U_SUCCESS(parentStatus)) {
            for (int32_t i = 0; i < length; ++i)
                parent += char(named[i]); // locale ids are ASCII
        } else {
            std::array<char, ULOC_FULLNAME_CAPACITY> truncated{};
            parentStatus = U_ZERO_ERROR;
            // This cuts the name ICU really opened, not the one asked for, so an alias such as
            // sr_RS goes on from sr_Cyrl_RS to sr_Cyrl.
            uloc_getParent(actual, truncated.data(), int32_t(truncated.size()), &parentStatus);
            parent = U_SUCCESS(parentStatus) ? truncated.data() : "";
        }
        ures_close(bundle);
        if (parent.empty() || parent == "root")
            break;
        id = parent;
    }
}
