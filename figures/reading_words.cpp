// SPDX-License-Identifier: MIT
// The words a box reads beside its number, from ICU's data for every
// language and region, and the few forms people write that it lacks.
#include "figures/reading_words.h"
#include "figures/regional_data.h"

#include <QLocale>

#include <unicode/ucurr.h>
#include <unicode/udata.h>
#include <unicode/uenum.h>
#include <unicode/ures.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

QString fromIcu(const UChar *text, int32_t length)
{
    return QString(reinterpret_cast<const QChar *>(text), length);
}

// The kilometre's and litre's forms CLDR lacks: plurals of the short
// forms and the words of everyday speech.
constexpr std::array<const char16_t *, 7> KilometreHabits{
    u"kilometres", u"kilometers", u"kms", u"km", u"\u30ad\u30ed", u"\ud0ac\ub85c", u"\u5343\u7c73"
};
constexpr std::array<const char16_t *, 8> LitreHabits{ u"litres", u"liters", u"ltrs", u"lts",
                                                       u"ltr",    u"lt",     u"l",    u"\u2113" };

// Written forms of a currency that CLDR lacks, each naming one currency
// (or the rupee, whichever region's).
constexpr std::array<const char16_t *, 19> CurrencyHabits{
    u"Rs.", u"Rs",  u"Fr.", u"SFr.",          u"KD",  u"BD",  u"RO",
    u"JD",  u"Dhs", u"Dh",  u"KSh",           u"RMB", u"S/.", u"Bs.",
    u"Rp.", u"Tk",  u"NZ$", u"\u0930\u0941.", u"AU$"
};

// The words an account writes for a debit or a credit: each has two
// readings, so none is ever taken as money.
constexpr std::array<const char16_t *, 10> SignWords{ u"DR", u"CR",   u"Dr.",   u"Cr.", u"S",
                                                      u"H",  u"Soll", u"Haben", u"Db",  u"Db." };

template<std::size_t N>
QStringList listOf(const std::array<const char16_t *, N> &words)
{
    QStringList list;
    for (const char16_t *word : words)
        list << QString::fromUtf16(word);
    return list;
}

// A unit pattern's text without its number: "{0} km" is "km".
QString withoutPlaceholder(QString pattern)
{
    pattern.remove(QStringLiteral("{0}"));
    return pattern.trimmed();
}

// The unit's names in one table of one unit bundle: "units", "length",
// "kilometer": the display name and each plural form.
void addUnitNames(UResourceBundle *locale, const char *table, const char *category,
                  const char *unit, QStringList &names)
{
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle *names1 = ures_getByKey(locale, table, nullptr, &status);
    names1 = ures_getByKey(names1, category, names1, &status);
    names1 = ures_getByKey(names1, unit, names1, &status);
    while (U_SUCCESS(status) && ures_hasNext(names1)) {
        UErrorCode entryStatus = U_ZERO_ERROR;
        int32_t length = 0;
        const char *key = nullptr;
        const UChar *text = ures_getNextString(names1, &length, &key, &entryStatus);
        // "per" is the unit's "{0} per kilometre" form, "gender" its grammar.
        if (U_SUCCESS(entryStatus) && key != nullptr && qstrcmp(key, "per") != 0
            && qstrcmp(key, "gender") != 0 && qstrcmp(key, "case") != 0)
            names << withoutPlaceholder(fromIcu(text, length));
    }
    ures_close(names1);
}

// The unit's names in every language ICU has unit data for; some 3 ms.
QStringList everyLanguagesUnitNames(const char *category, const char *unit)
{
    QStringList names;
    const char *const tree = U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "unit";
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration *locales = ures_openAvailableLocales(tree, &status);
    while (U_SUCCESS(status)) {
        const char *name = uenum_next(locales, nullptr, &status);
        if (name == nullptr)
            break;
        UErrorCode openStatus = U_ZERO_ERROR;
        UResourceBundle *locale = ures_open(tree, name, &openStatus);
        if (U_SUCCESS(openStatus)) {
            for (const char *table : { "units", "unitsShort", "unitsNarrow" })
                addUnitNames(locale, table, category, unit, names);
        }
        ures_close(locale);
    }
    uenum_close(locales);
    return names;
}

QStringList everyIsoCurrencyCode()
{
    QStringList codes;
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration *all = ucurr_openISOCurrencies(UCURR_ALL, &status);
    while (U_SUCCESS(status)) {
        const char *code = uenum_next(all, nullptr, &status);
        if (code == nullptr)
            break;
        codes << QString::fromLatin1(code);
    }
    uenum_close(all);
    return codes;
}

bool lettersOnly(const QString &word)
{
    return std::all_of(word.cbegin(), word.cend(),
                       [](QChar c) { return c.isLetter() || c.isMark(); });
}

bool inTable(const WordTable &table, const QString &word)
{
    const auto words = table.byFirst.constFind(foldedForWords(word[0].unicode()));
    if (words == table.byFirst.cend())
        return false;
    const QString folded = word.toCaseFolded();
    return std::any_of(words->cbegin(), words->cend(),
                       [&folded](const QString &w) { return w.toCaseFolded() == folded; });
}

} // namespace

char16_t foldedForWords(char16_t c)
{
    if (c >= 0xff01 && c <= 0xff5e)
        c = char16_t(c - 0xfee0);
    return QChar(c).toCaseFolded().unicode();
}

WordTable wordTableOf(const QStringList &words, const WordTable *leftOut)
{
    WordTable table;
    for (QString word : words) {
        word.removeIf([](QChar c) { return isFormatMark(c.unicode()); });
        word = word.trimmed();
        if (word.isEmpty() || (leftOut != nullptr && inTable(*leftOut, word)))
            continue;
        table.words << word;
    }
    table.words.removeDuplicates();
    std::stable_sort(table.words.begin(), table.words.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &word : std::as_const(table.words))
        table.byFirst[foldedForWords(word[0].unicode())] << word;
    return table;
}

const WordTable &kilometreWords()
{
    static const WordTable table = wordTableOf(listOf(KilometreHabits)
                                               + everyLanguagesUnitNames("length", "kilometer"));
    return table;
}

const WordTable &litreWords()
{
    static const WordTable table = wordTableOf(listOf(LitreHabits)
                                               + everyLanguagesUnitNames("volume", "liter"));
    return table;
}

namespace {

// The kilometre's and the litre's words and the sign words: what is never
// money, beyond the region's own symbols.
const WordTable &unitWords()
{
    static const WordTable table = wordTableOf(kilometreWords().words + litreWords().words
                                               + listOf(SignWords));
    return table;
}

} // namespace

// Built once, at the first cost read, from ICU's codes and Qt's symbols for
// every region. The C library's data for every region is left out: opening
// each of its locales takes some 65 ms, most of it on names it lacks; the
// user's own locale's C library symbol is read with its marks.
const WordTable &everyRegionsCurrencySymbols()
{
    static const WordTable table = [] {
        QStringList words = everyIsoCurrencyCode() + listOf(CurrencyHabits);
        const QList<QLocale> locales = QLocale::matchingLocales(
                QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
            symbol.removeIf([](QChar c) { return isFormatMark(c.unicode()); });
            if (!symbol.isEmpty() && !lettersOnly(symbol))
                words << symbol;
        }
        return wordTableOf(words, &unitWords());
    }();
    return table;
}

WordTable regionCurrencyWords(const std::string &icuLocale, const QString &isoCode,
                              const QStringList &symbols)
{
    QStringList words;
    const std::u16string code = isoCode.toStdU16String();
    if (!icuLocale.empty() && code.size() == 3) {
        const auto add = [&words](const UChar *name, int32_t length, UErrorCode status) {
            if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || name == nullptr)
                return;
            const QString text = fromIcu(name, length);
            words << text;
            // The currency's noun alone, which comes first or last:
            // "dollars" of "US dollars", "рублей" of "российских рублей".
            const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
            if (parts.size() > 1)
                words << parts.front() << parts.back();
        };
        for (const UCurrNameStyle style :
             { UCURR_SYMBOL_NAME, UCURR_LONG_NAME, UCURR_NARROW_SYMBOL_NAME }) {
            UErrorCode status = U_ZERO_ERROR;
            UBool choice = false;
            int32_t length = 0;
            const UChar *name = ucurr_getName(code.c_str(), icuLocale.c_str(), style, &choice,
                                              &length, &status);
            add(name, length, status);
        }
        for (const char *count : { "zero", "one", "two", "few", "many", "other" }) {
            UErrorCode status = U_ZERO_ERROR;
            UBool choice = false;
            int32_t length = 0;
            const UChar *name = ucurr_getPluralName(code.c_str(), icuLocale.c_str(), &choice, count,
                                                    &length, &status);
            add(name, length, status);
        }
    }
    // The region's own symbols stand even where they are a unit's word
    // elsewhere: "L" is the lempira in Honduras, "KM" the marka in Bosnia.
    return wordTableOf(symbols + wordTableOf(words, &unitWords()).words);
}
