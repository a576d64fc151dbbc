// SPDX-License-Identifier: MIT
// A box reads these words beside its number. They come from ICU's data for
// every language and region, with the few forms people write that it lacks.
#include "figures/reading_words.h"
#include "figures/icu_bundles.h"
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

// CLDR lacks these forms of the kilometre and the litre: plurals of the
// short forms and the words of everyday speech.
constexpr std::array<const char16_t *, 7> KilometreHabits{
    u"kilometres", u"kilometers", u"kms", u"km", u"\u30ad\u30ed", u"\ud0ac\ub85c", u"\u5343\u7c73"
};
constexpr std::array<const char16_t *, 8> LitreHabits{ u"litres", u"liters", u"ltrs", u"lts",
                                                       u"ltr",    u"lt",     u"l",    u"\u2113" };

// CLDR lacks these written forms of a currency. Each names one currency
// (or the rupee, whichever region's).
constexpr std::array<const char16_t *, 19> CurrencyHabits{
    u"Rs.", u"Rs",  u"Fr.", u"SFr.",          u"KD",  u"BD",  u"RO",
    u"JD",  u"Dhs", u"Dh",  u"KSh",           u"RMB", u"S/.", u"Bs.",
    u"Rp.", u"Tk",  u"NZ$", u"\u0930\u0941.", u"AU$"
};

// A currency's own regions write these words for it, and CLDR lacks them.
struct RegionCurrencyHabit
{
    const char16_t *isoCode;
    const char16_t *word;
};
constexpr std::array<RegionCurrencyHabit, 20> RegionCurrencyHabits{ {
        { u"RUB", u"\u0440\u0443\u0431." },
        { u"RUB", u"\u0440." },
        { u"BYN", u"\u0440\u0443\u0431." },
        { u"UAH", u"\u0433\u0440\u043d" },
        { u"CNY", u"\u5143" },
        { u"CNY", u"\u5757" },
        { u"TWD", u"\u5143" },
        { u"VND", u"\u0111" },
        { u"VND", u"\u0111\u1ed3ng" },
        { u"ILS", u"\u05e9\u05f4\u05d7" },
        { u"ILS", u"\u05e9\"\u05d7" },
        { u"TRY", u"TL" },
        { u"KRW", u"\uc6d0" },
        { u"JPY", u"\u5186" },
        { u"TRY", u"lira" },
        { u"RSD", u"din" },
        { u"KZT", u"\u0442\u0433" },
        { u"INR", u"\u0930\u0941\u092a\u092f\u0947" },
        { u"INR", u"\u0930\u0941\u092a\u090f" },
        { u"USD", u"bucks" },
} };

// An account writes these words for a debit or a credit. Each has two
// readings, so none is ever taken as money.
constexpr std::array<const char16_t *, 10> SignWords{ u"DR", u"CR",   u"Dr.",   u"Cr.", u"S",
                                                      u"H",  u"Soll", u"Haben", u"Db",  u"Db." };

// CLDR lacks these multipliers. Each comes with the language or region that
// writes it and its power of ten.
struct MultiplierHabit
{
    const char *where; // a language ("vi") or a region ("_IN")
    const char16_t *word;
    int power;
};
constexpr std::array<MultiplierHabit, 27> MultiplierHabits{ {
        { "en", u"k", 3 },       { "vi", u"k", 3 },          { "vi", u"ng\u00e0n", 3 },
        { "vi", u"tr", 6 },      { "vi", u"tri\u1ec7u", 6 }, { "id", u"k", 3 },
        { "id", u"rb", 3 },      { "id", u"ribu", 3 },       { "id", u"jt", 6 },
        { "id", u"juta", 6 },    { "ms", u"k", 3 },          { "ru", u"\u0442\u044b\u0441", 3 },
        { "de", u"Tsd.", 3 },    { "de", u"Mio", 6 },        { "de", u"Mrd", 9 },
        { "ja", u"\u5343", 3 },  { "zh", u"\u4e07", 4 },     { "zh", u"\u842c", 4 },
        { "zh", u"\u4ebf", 8 },  { "_IN", u"lakh", 5 },      { "_IN", u"lakhs", 5 },
        { "_IN", u"lac", 5 },    { "_IN", u"lacs", 5 },      { "_IN", u"crore", 7 },
        { "_IN", u"crores", 7 }, { "_IN", u"cr", 7 },        { "_PK", u"lakh", 5 },
} };

template<std::size_t N>
QStringList listOf(const std::array<const char16_t *, N> &words)
{
    QStringList list;
    for (const char16_t *word : words)
        list << QString::fromUtf16(word);
    return list;
}

// A unit name that CLDR writes with a final point is also kept without it:
// "χλμ." is typed "χλμ".
QStringList withAndWithoutPoints(QStringList names)
{
    const qsizetype count = names.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (names[i].size() > 1 && names[i].endsWith(u'.'))
            names << names[i].chopped(1);
    }
    return names;
}

// A unit pattern's text without its number: "{0} km" is "km".
QString withoutPlaceholder(QString pattern)
{
    pattern.remove(QStringLiteral("{0}"));
    return pattern.trimmed();
}

// This adds the unit's names from one table of one unit bundle ("units",
// "length", "kilometer"): the display name and each plural form.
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

// This gathers the unit's names in every language ICU has unit data for.
// It takes some 3 ms.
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

// This gathers the names of units of other quantities (a mile, a gallon, a
// kilogram) in the language of a locale and in English. A multiplier that
// is one of them ("mi" for millions in Portuguese, and a mile) has two
// readings.
QStringList otherUnitNames(const std::string &icuLocale)
{
    // The metre is left out: "m" in any case would take the million's "M".
    static constexpr std::array<std::pair<const char *, const char *>, 8> units{ {
            { "length", "mile" },
            { "length", "foot" },
            { "volume", "gallon" },
            { "volume", "gallon-imperial" },
            { "volume", "cubic-meter" },
            { "mass", "kilogram" },
            { "mass", "pound" },
            { "energy", "kilowatt-hour" },
    } };
    QStringList names;
    const char *const tree = U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "unit";
    const std::string language = icuLocale.substr(0, icuLocale.find('_'));
    for (const std::string &id : { icuLocale, language, std::string("en") }) {
        UErrorCode status = U_ZERO_ERROR;
        UResourceBundle *locale = ures_open(tree, id.c_str(), &status);
        if (U_SUCCESS(status)) {
            for (const char *table : { "units", "unitsShort", "unitsNarrow" }) {
                for (const auto &[category, unit] : units)
                    addUnitNames(locale, table, category, unit, names);
            }
        }
        ures_close(locale);
    }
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

namespace {

// A word ending in this letter ends only where letters do. That does not
// hold in the scripts written without blanks between words.
bool endsWord(QChar last)
{
    switch (last.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
        return false;
    default:
        return true;
    }
}

bool wordAt(QStringView text, qsizetype pos, QStringView word)
{
    if (word.size() > text.size() - pos)
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t typed = text[pos + i].unicode();
        const char16_t wanted = word[i].unicode();
        if (typed != wanted && !(QChar::isSpace(typed) && QChar::isSpace(wanted))
            && foldedForWords(typed) != foldedForWords(wanted))
            return false;
    }
    return true;
}

// Whether a letter of any script starts here.
bool letterAt(QStringView text, qsizetype pos)
{
    if (pos >= text.size())
        return false;
    char32_t c = text[pos].unicode();
    if (QChar::isHighSurrogate(c) && pos + 1 < text.size()
        && QChar::isLowSurrogate(text[pos + 1].unicode()))
        c = QChar::surrogateToUcs4(char16_t(c), text[pos + 1].unicode());
    return QChar::isLetter(c);
}

} // namespace

qsizetype wordLengthAt(QStringView text, qsizetype pos, const WordTable &table,
                       const QString **matched)
{
    if (pos >= text.size())
        return 0;
    const auto words = table.byFirst.constFind(foldedForWords(text[pos].unicode()));
    if (words == table.byFirst.cend())
        return 0;
    for (const QString &word : *words) {
        if (!wordAt(text, pos, word))
            continue;
        qsizetype end = pos + word.size();
        if (word.back().isLetter() || word.back().isMark()) {
            if (end < text.size() && text[end] == u'.')
                ++end;
            if (endsWord(word.back()) && letterAt(text, end))
                continue;
        }
        if (matched != nullptr)
            *matched = &word;
        return end - pos;
    }
    return 0;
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
    static const WordTable table = wordTableOf(
            listOf(KilometreHabits)
            + withAndWithoutPoints(everyLanguagesUnitNames("length", "kilometer")));
    return table;
}

const WordTable &litreWords()
{
    static const WordTable table = wordTableOf(
            listOf(LitreHabits) + withAndWithoutPoints(everyLanguagesUnitNames("volume", "liter")));
    return table;
}

namespace {

// The kilometre's and the litre's words and the sign words are never money,
// beyond the region's own symbols.
const WordTable &unitWords()
{
    static const WordTable table = wordTableOf(kilometreWords().words + litreWords().words
                                               + listOf(SignWords));
    return table;
}

} // namespace

// The table is built once, at the first cost read, from ICU's codes and
// Qt's symbols for every region. The C library's data for every region is
// left out: opening each of its locales takes some 65 ms, most of it on
// names it lacks. The C library symbol of the user's own locale is read
// with its marks.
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
            // The currency's noun, which comes first or last, is also kept
            // alone: "dollars" of "US dollars", "рублей" of "российских
            // рублей".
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
    for (const RegionCurrencyHabit &habit : RegionCurrencyHabits) {
        if (isoCode == QStringView(habit.isoCode))
            words << QString::fromUtf16(habit.word);
    }
    // The region's own symbols stand even where they are a unit's word
    // elsewhere: "L" is the lempira in Honduras, "KM" the marka in Bosnia.
    return wordTableOf(symbols + wordTableOf(words, &unitWords()).words);
}

namespace {

// A word with two powers ("T" for a thousand and a trillion) counts as no
// multiplier.
void addMultiplier(const QString &word, int power, MultiplierTable &table)
{
    const auto known = table.powers.constFind(word);
    if (known != table.powers.cend() && *known != power) {
        table.powers[word] = 0;
        return;
    }
    table.words.words << word;
    table.powers.insert(word, power);
}

// This takes the suffix of one compact pattern and its power of ten:
// "00 Mio'.'" at 10^7 is "Mio." and 6. Patterns whose text comes first
// ("elfu 0") and those that leave the number alone ("0") give none.
void addCompactPattern(const QString &pattern, int keyPower, MultiplierTable &table)
{
    QString text = pattern.section(u';', 0, 0);
    text.removeIf([](QChar c) { return isFormatMark(c.unicode()); });
    text = text.trimmed();
    qsizetype zeros = 0;
    while (zeros < text.size() && text[zeros] == u'0')
        ++zeros;
    if (zeros == 0)
        return;
    QString suffix = text.sliced(zeros);
    suffix.remove(u'\'');
    suffix = suffix.trimmed();
    const int power = keyPower - int(zeros - 1);
    if (suffix.isEmpty() || suffix.contains(u'0') || power < 3 || power > 12)
        return;
    addMultiplier(suffix, power, table);
}

// This takes the compact patterns of one style from every bundle of the
// locale's chain (icu_bundles.h). The root's letters (K, M, G, T) belong to
// no region.
void addCompactStyle(const std::string &icuLocale, const char *style, MultiplierTable &table)
{
    forEachLocaleBundle(icuLocale, [style, &table](UResourceBundle *bundle) {
        UErrorCode status = U_ZERO_ERROR;
        UResourceBundle *patterns = ures_getByKey(bundle, "NumberElements", nullptr, &status);
        patterns = ures_getByKey(patterns, "latn", patterns, &status);
        patterns = ures_getByKey(patterns, style, patterns, &status);
        patterns = ures_getByKey(patterns, "decimalFormat", patterns, &status);
        while (U_SUCCESS(status) && ures_hasNext(patterns)) {
            UErrorCode entryStatus = U_ZERO_ERROR;
            UResourceBundle *forms = ures_getNextResource(patterns, nullptr, &entryStatus);
            const int keyPower = int(qstrlen(ures_getKey(forms))) - 1; // "1000" is 10^3
            while (U_SUCCESS(entryStatus) && ures_hasNext(forms)) {
                int32_t length = 0;
                const UChar *text = ures_getNextString(forms, &length, nullptr, &entryStatus);
                if (U_SUCCESS(entryStatus))
                    addCompactPattern(fromIcu(text, length), keyPower, table);
            }
            ures_close(forms);
        }
        ures_close(patterns);
        return false;
    });
}

} // namespace

MultiplierTable regionMultipliers(const std::string &icuLocale)
{
    MultiplierTable table;
    if (icuLocale.empty())
        return table;
    addCompactStyle(icuLocale, "patternsShort", table);
    addCompactStyle(icuLocale, "patternsLong", table);
    const std::string language = icuLocale.substr(0, icuLocale.find('_'));
    const std::size_t territoryAt = icuLocale.rfind('_');
    const std::string territory = territoryAt == std::string::npos ? std::string()
                                                                   : icuLocale.substr(territoryAt);
    for (const MultiplierHabit &habit : MultiplierHabits) {
        if (habit.where == language || habit.where == territory)
            addMultiplier(QString::fromUtf16(habit.word), habit.power, table);
    }
    QStringList words;
    for (const QString &word : std::as_const(table.words.words)) {
        if (table.powers.value(word) > 0)
            words << word;
    }
    const WordTable otherUnits = wordTableOf(otherUnitNames(icuLocale));
    table.words = wordTableOf(wordTableOf(words, &unitWords()).words, &otherUnits);
    return table;
}
