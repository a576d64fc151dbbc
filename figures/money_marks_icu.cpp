// SPDX-License-Identifier: MIT
#include "figures/icu_bundles.h"
#include "figures/money_marks.h"
#include "figures/regional_data.h"

#include <unicode/dcfmtsym.h>
#include <unicode/ucurr.h>

#include <algorithm>
#include <array>

namespace {

// Collects the marks of a locale's amounts from three places in ICU: its symbols, its currency
// pattern and its currency data. The pattern is searched for through the locale's chain of
// bundles, and gives the group sizes and the side of the minus. Marks and symbols lose their
// format marks on the way. Only failing symbols or an empty decimal mark make the whole reading
// fail.
QString fromIcu(const icu::UnicodeString &text)
{
    QString plain(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
    plain.removeIf([](QChar c) { return isFormatMark(c.unicode()); });
    return plain;
}

// This finds the locale's currency pattern as ICU chooses it: "#,##0.00 ¤",
// "¤#,##,##0.00", "¤ #,##0.00;¤ -#,##0.00". It takes the pattern of the
// numbering system the locale names, or the Latin one where its own has
// none.
QString currencyPattern(const icu::Locale &locale)
{
    // The locale names its numbering system in a keyword ("@numbers=arab").
    std::array<char, 16> named{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t namedLength = locale.getKeywordValue("numbers", named.data(),
                                                       int32_t(named.size()), status);
    // Without the keyword the length is 0 and Latin digits are assumed. A name must be shorter
    // than the buffer's 16 characters, or it counts as not given.
    const std::string own = U_SUCCESS(status) && namedLength > 0
                    && namedLength < int32_t(named.size())
            ? std::string(named.data(), std::size_t(namedLength))
            : std::string("latn");
    // The bundle's name is built without keywords: "sr_Latn_RS@numbers=latn" is looked up as
    // sr_Latn_RS.
    const std::string id = std::string(locale.getLanguage())
            + (locale.getScript()[0] != 0 ? std::string("_") + locale.getScript() : "")
            + (locale.getCountry()[0] != 0 ? std::string("_") + locale.getCountry() : "");
    // ICU takes the Latin pattern of the locale's own chain over the
    // root's pattern for its numbering system (dz_BT: "¤#,##,##0.00").
    QString pattern;
    const auto lookUp = [&pattern](const std::string &numbers) {
        return [&pattern, numbers](UResourceBundle *bundle) {
            UErrorCode lookup = U_ZERO_ERROR;
            // ICU calls do nothing once the status holds a failure, so a missing level needs no
            // test of its own. Each step refills the same bundle object, so one close at the end
            // is enough.
            UResourceBundle *found = ures_getByKey(bundle, "NumberElements", nullptr, &lookup);
            found = ures_getByKey(found, numbers.c_str(), found, &lookup);
            found = ures_getByKey(found, "patterns", found, &lookup);
            int32_t length = 0;
            const UChar *text = ures_getStringByKey(found, "currencyFormat", &length, &lookup);
            if (U_SUCCESS(lookup))
                pattern = QString(reinterpret_cast<const QChar *>(text), length);
            ures_close(found);
            // True stops the walk at the nearest bundle that has a pattern; otherwise the search
            // goes on to its parent.
            return !pattern.isEmpty();
        };
    };
    for (const std::string &numbers : { own, std::string("latn") }) {
        if (pattern.isEmpty())
            forEachLocaleBundle(id, lookUp(numbers));
    }
    // forEachLocaleBundle leaves the root out, so it is asked here, and only after both numbering
    // systems have failed along the chain.
    for (const std::string &numbers : { own, std::string("latn") }) {
        if (pattern.isEmpty()) {
            UErrorCode opened = U_ZERO_ERROR;
            UResourceBundle *root = ures_open(nullptr, "root", &opened);
            if (U_SUCCESS(opened))
                lookUp(numbers)(root);
            ures_close(root);
        }
    }
    return pattern;
}

// The group sizes of a pattern's integer part: "#,##,##0.00" is 3 and 2.
void takeGroupSizes(const QString &positive, MoneyMarks &marks)
{
    const qsizetype point = positive.indexOf(u'.');
    const QString integer = point < 0 ? positive : positive.left(point);
    const qsizetype last = integer.lastIndexOf(u',');
    if (last < 0)
        return;
    // Only digit places count, so a currency sign or a blank in front of them does not enlarge a
    // group.
    const auto digitsIn = [&integer](qsizetype from, qsizetype to) {
        int digits = 0;
        for (qsizetype i = from; i < to; ++i)
            digits += integer[i] == u'#' || integer[i].isDigit() ? 1 : 0;
        return digits;
    };
    marks.primaryGroupSize = digitsIn(last + 1, integer.size());
    // In "¤#,##,##0" the last comma is at 5 and the one before at 2, which gives sizes 3 and 2.
    // With a single comma, as in "#,##0", both sizes are 3.
    const qsizetype before = integer.lastIndexOf(u',', last - 1);
    marks.secondaryGroupSize = before < 0 ? marks.primaryGroupSize : digitsIn(before + 1, last);
}

} // namespace

bool icuMoneyMarks(const icu::Locale &locale, const icu::UnicodeString &isoCode, MoneyMarks &marks)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        return false;
    marks.decimalSeparator = fromIcu(
            symbols.getConstSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol));
    if (marks.decimalSeparator.isEmpty())
        return false;
    const QString pattern = currencyPattern(locale);
    const QString positive = pattern.section(u';', 0, 0);
    takeGroupSizes(positive, marks);
    if (marks.primaryGroupSize > 0)
        marks.groupSeparator = fromIcu(symbols.getConstSymbol(
                icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol));
    // The sizes and the separator go together: without a group mark both sizes are 0.
    if (marks.groupSeparator.isEmpty())
        marks.primaryGroupSize = marks.secondaryGroupSize = 0;
    // The minus follows the digits only where the negative pattern says so.
    const QString negative = pattern.section(u';', 1, 1);
    // A pattern with no negative part gives -1 here, and the minus then counts as leading. In "¤
    // -#,##0.00" the minus at 2 stands before the last digit at 10; in "#,##0.00-¤" it follows it.
    const qsizetype lastDigit = std::max(negative.lastIndexOf(u'0'), negative.lastIndexOf(u'#'));
    marks.minusAfter = lastDigit >= 0 && negative.indexOf(u'-', lastDigit) > lastDigit;
    // A copy is needed because getTerminatedBuffer() may change the string to add its terminator.
    icu::UnicodeString code = isoCode;
    status = U_ZERO_ERROR;
    marks.decimals = ucurr_getDefaultFractionDigitsForUsage(code.getTerminatedBuffer(),
                                                            UCURR_USAGE_STANDARD, &status);
    UBool choice = false;
    int32_t length = 0;
    const UChar *symbol = ucurr_getName(code.getTerminatedBuffer(), locale.getName(),
                                        UCURR_SYMBOL_NAME, &choice, &length, &status);
    // The status is shared with the call for the decimals, so a failure there leaves the symbol
    // unset too.
    if (U_SUCCESS(status))
        marks.symbol = fromIcu(icu::UnicodeString(symbol, length)).trimmed();
    marks.isoCode = fromIcu(isoCode);
    return true;
}
