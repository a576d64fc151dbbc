// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <locale.h>
#define MILEAGECOST_HAS_SYSTEM_LOCALES 1
#endif

struct LocaleName;

// Locale data is outside input (LOCPATH, ICU_DATA, a user's own compiled
// locales). These characters break a line of the report or turn the text
// after it around: control characters, line and paragraph separators, bidi
// overrides, embeddings and isolates.
bool breaksTheLine(QChar c);
// This takes out what breaks a line. A text still longer than longest, far
// beyond any real locale's, counts as not given and comes back empty.
QString cleanedLocaleText(const QString &text, qsizetype longest);
// This tells whether cleaning leaves the text as it is.
inline bool needsNoCleaning(const QString &text, qsizetype longest)
{
    return cleanedLocaleText(text, longest) == text;
}
// Marks and signs are a character or two; symbols a few.
constexpr qsizetype LongestMark = 4;
constexpr qsizetype LongestSymbol = 12;

// This holds the C library's numeric and monetary data for one locale name.
struct SystemLocale
{
    QString decimalPoint;
    QString thousandsSeparator;
    std::vector<int> grouping; // sizes from the decimal mark leftwards; the last repeats

    QString monetaryDecimalPoint;
    QString monetaryThousandsSeparator;
    std::vector<int> monetaryGrouping;
    QString currencySymbol;
    QString internationalSymbol; // the ISO 4217 code, without its trailing blank
    // Where a negative amount's sign goes (n_sign_posn: 0 brackets, 1 first,
    // 2 last, 3 just before the symbol, 4 just after it) and whether the
    // symbol comes first (n_cs_precedes); -1 where the locale says nothing.
    int negativeSignPosition = -1;
    int negativeSymbolFirst = -1;
    // This is set where some monetary text had to be cleaned of what would
    // break a line of the report, or was too long to show. Such data is not
    // fit to write money with.
    bool monetaryCleaned = false;
};

// This reads the data of the locale of that name ("de_DE.UTF-8",
// "sr_RS@latin") in UTF-8. It gives nothing where the system has no such
// locale, or for C.
std::optional<SystemLocale> systemLocale(const QString &name);

#ifdef MILEAGECOST_HAS_SYSTEM_LOCALES
struct FreeLocale
{
    void operator()(locale_t locale) const { freelocale(locale); }
};
using OwnedLocale = std::unique_ptr<std::remove_pointer_t<locale_t>, FreeLocale>;

// This opens the C library's locale of that name in UTF-8, for writing
// numbers and money. It gives none where the system has no such locale.
OwnedLocale openSystemLocale(const LocaleName &name);
#endif
