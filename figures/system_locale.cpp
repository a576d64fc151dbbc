// SPDX-License-Identifier: MIT
#include "figures/system_locale.h"
#include "figures/locale_name.h"

#include <algorithm>
#include <climits>
#include <iterator>

// Reads number and money conventions from the C library's locale data and hands them on as cleaned
// Qt strings and plain integers. systemLocale splits the name, has openSystemLocale find a UTF-8
// locale, and copies each item out while it owns the handle. Texts pass through cleanedLocaleText,
// with breaksTheLine as the filter. The raw monetary texts are then checked once more to set
// monetaryCleaned. Without system locales, the other systemLocale gives nothing.
bool breaksTheLine(QChar c)
{
    const char16_t u = c.unicode();
    // The bidi controls have the category Other_Format, which these tests do not catch, so they
    // are matched by code point.
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph || (u >= 0x202a && u <= 0x202e)
            || (u >= 0x2066 && u <= 0x2069);
}

QString cleanedLocaleText(const QString &text, qsizetype longest)
{
    QString kept = text;
    kept.removeIf(breaksTheLine);
    // The length counts after removal: with a limit of 4, three characters and two controls pass
    // as three. A longer text is dropped whole, never cut.
    return kept.size() > longest ? QString() : kept;
}

#ifdef MILEAGECOST_HAS_SYSTEM_LOCALES
#include <langinfo.h>

namespace {

std::vector<int> groupSizes(const char *grouping)
{
    std::vector<int> sizes;
    // Bytes 3, 2 give {3, 2}; an empty string gives no sizes. Where char is signed, the last test
    // also stops at a negative byte.
    for (const char *g = grouping; *g != 0 && *g != CHAR_MAX && *g > 0; ++g)
        sizes.push_back(*g);
    return sizes;
}

// strfmon writes an amount with these texts.
constexpr nl_item MonetaryTexts[] = { MON_DECIMAL_POINT, MON_THOUSANDS_SEP, CURRENCY_SYMBOL,
                                      INT_CURR_SYMBOL,   POSITIVE_SIGN,     NEGATIVE_SIGN };

} // namespace

OwnedLocale openSystemLocale(const LocaleName &name)
{
    // UTF-8 comes first. "de_DE@euro" exists only in Latin-9, but its UTF-8
    // sibling "de_DE.UTF-8" holds the same data.
    for (const QString &candidate : { name.inUtf8(), name.inUtf8WithoutModifier() }) {
        // LC_CTYPE must be in the mask because CODESET comes from it. Categories outside the mask
        // are the C locale's.
        OwnedLocale locale(newlocale(LC_NUMERIC_MASK | LC_MONETARY_MASK | LC_CTYPE_MASK,
                                     candidate.toLatin1().constData(), locale_t(nullptr)));
        // The codeset is checked because systemLocale decodes every text as UTF-8. A handle
        // refused here is freed before the next candidate is tried.
        if (locale && QLatin1StringView(nl_langinfo_l(CODESET, locale.get())) == u"UTF-8")
            return locale;
    }
    return {};
}

std::optional<SystemLocale> systemLocale(const QString &name)
{
    const LocaleName parts = splitLocaleName(name);
    if (parts.language.isEmpty())
        return std::nullopt;
    const OwnedLocale owned = openSystemLocale(parts);
    if (!owned)
        return std::nullopt;
    // This handle is only borrowed: owned must outlive the lambdas below and the pointers
    // nl_langinfo_l returns.
    const locale_t locale = owned.get();
    const auto text = [locale](nl_item item, qsizetype longest = LongestMark) {
        return cleanedLocaleText(QString::fromUtf8(nl_langinfo_l(item, locale)), longest);
    };
    SystemLocale data;
    data.decimalPoint = text(RADIXCHAR);
    data.thousandsSeparator = text(THOUSEP);
    data.grouping = groupSizes(nl_langinfo_l(GROUPING, locale));
    data.monetaryDecimalPoint = text(MON_DECIMAL_POINT);
    data.monetaryThousandsSeparator = text(MON_THOUSANDS_SEP);
    data.monetaryGrouping = groupSizes(nl_langinfo_l(MON_GROUPING, locale));
    data.internationalSymbol = text(INT_CURR_SYMBOL, LongestSymbol).trimmed();
    data.currencySymbol = text(CURRENCY_SYMBOL, LongestSymbol);
    // A symbol given but too long to show stands as the code.
    if (data.currencySymbol.isEmpty() && *nl_langinfo_l(CURRENCY_SYMBOL, locale) != 0)
        data.currencySymbol = data.internationalSymbol;
    // These items are one byte holding a number, not text. CHAR_MAX means unspecified and becomes
    // -1.
    const auto number = [locale](nl_item item) {
        const char value = *nl_langinfo_l(item, locale);
        return value == CHAR_MAX ? -1 : int(value);
    };
    data.negativeSignPosition = number(N_SIGN_POSN);
    data.negativeSymbolFirst = number(N_CS_PRECEDES);
    // strfmon writes the money from the data as it stands, not as cleaned.
    data.monetaryCleaned = std::any_of(
            std::begin(MonetaryTexts), std::end(MonetaryTexts), [locale](nl_item item) {
                // The fields in data are already cleaned, so the raw text is read again. This also
                // covers the two sign texts, which data does not hold.
                const QString raw = QString::fromUtf8(nl_langinfo_l(item, locale));
                const bool symbol = item == CURRENCY_SYMBOL || item == INT_CURR_SYMBOL;
                return !needsNoCleaning(raw, symbol ? LongestSymbol : LongestMark);
            });
    return data;
}
#else
std::optional<SystemLocale> systemLocale(const QString &)
{
    return std::nullopt;
}
#endif
