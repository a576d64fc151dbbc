// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "figures/reading_words.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Right-to-left text and pasting carry these invisible marks: the direction
// marks, embeddings, overrides and isolates, the zero-width space, the word
// joiner and the byte order mark. Reading skips them anywhere in an entry.
// Writing leaves them out of symbols.
inline bool isFormatMark(char16_t c)
{
    return c == 0x200b || c == 0x200e || c == 0x200f || c == 0x061c || c == 0x2060 || c == 0xfeff
            || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// Reading takes these forms of a minus sign. It takes them in the entries,
// and in the money the writers write, to tell whether its sign follows the
// digits.
inline bool isMinus(char16_t c)
{
    switch (c) {
    case u'-':
    case u'\u2010': // hyphen
    case u'\u2011': // non-breaking hyphen
    case u'\u2012': // figure dash
    case u'\u2013': // en dash
    case u'\u2212': // minus sign
    case u'\ufe63': // small hyphen-minus
    case u'\uff0d': // full-width hyphen-minus
        return true;
    default:
        return false;
    }
}

// These match the point and the comma as marks between digits, in their
// plain and full-width forms.
inline bool isPointMark(QStringView mark)
{
    return mark == u"." || mark == u"\uff0e";
}

inline bool isCommaMark(QStringView mark)
{
    return mark == u"," || mark == u"\uff0c";
}

// The C library lists the group sizes from the decimal mark leftwards, the
// last repeating. This gives the size of the group next to the decimal mark
// and that of every group before it (2 in the lakh form), or 0 where there
// are none.
inline std::pair<int, int> groupSizesOf(const std::vector<int> &sizes)
{
    if (sizes.empty())
        return { 0, 0 };
    return { sizes[0], sizes.size() > 1 ? sizes[1] : sizes[0] };
}

// These say how the entries of one locale are read: its marks, its group
// pattern, its exponent mark and, for amounts, its currency symbols.
struct EntryMarks
{
    QString decimalSeparator;
    // This lists the decimal mark of every data source used for the region
    // (Qt's, the C library's, what writes the money), the regional one among
    // them. None of them is a group on its own.
    QStringList decimalSeparators;
    QString groupSeparator; // empty where the locale writes no groups
    // This lists the group mark of every data source for the region (the
    // writer's, the C library's), the regional one among them. A lone mark
    // before three digits that is one of these and a decimal mark too has two
    // readings.
    QStringList groupSeparators;
    // These say whether a data source names the point or the comma as its
    // decimal mark, or as its group mark. They are settled once from the
    // lists above.
    bool pointIsDecimal = false;
    bool commaIsDecimal = false;
    bool pointGroups = false;
    bool commaGroups = false;
    int primaryGroupSize = 0; // digits in the group next to the decimal mark; 0: no groups
    int secondaryGroupSize = 0; // digits in every group before it: 2 in the lakh form
    QString exponential; // the locale's own exponent mark, beyond e and E
    bool persianDigits = false; // '/' between Persian digits is the decimal mark
    QStringList currencySymbols; // amounts only: the writer's symbol and ISO code, longest first
    // Amounts only: the currency has three decimals, so a lone mark before
    // three digits is its decimal mark.
    bool threeDecimals = false;
    // Amounts only: a negative amount is written with its sign after the
    // digits, by the program or the C library; elsewhere a dash there
    // closes the price.
    bool minusAfter = false;
    // Amounts only: a black or white triangle before the number is a minus,
    // as Japanese accounts write it ("▲1,200").
    bool triangleMinus = false;
};

class MoneyWriter; // figures/money_writer.h

// This holds everything the parser and the writers need of the user's two
// locales.
struct RegionalData
{
    QLocale numbers = QLocale::c(); // writes general numbers where they have native digits
    QLocale currency = QLocale::c();
    QString decimalSeparator; // of general numbers
    QString negativeSign;
    bool writesNativeDigits = false;
    EntryMarks numberMarks;
    EntryMarks amountMarks; // from the data that moneyWriter writes with
    std::shared_ptr<const MoneyWriter> moneyWriter;

    // These are the words read beside the numbers that come from CLDR (see
    // reading_words.h). They are read from ICU at the first reading, never
    // at start-up.
    struct Words
    {
        WordTable currency; // what names the monetary region's currency
        MultiplierTable numberMultipliers;
        MultiplierTable amountMultipliers;
    };
    const Words &words() const
    {
        std::call_once(m_wordsRead, [this] {
            // Qt's symbol counts too, where Qt has the region (C's is empty).
            m_words.currency = regionCurrencyWords(
                    icuMonetaryLocale, currencyCode,
                    ownCurrencySymbols + QStringList{ currency.currencySymbol() });
            m_words.numberMultipliers = regionMultipliers(icuNumbersLocale);
            m_words.amountMultipliers = icuMonetaryLocale == icuNumbersLocale
                    ? m_words.numberMultipliers
                    : regionMultipliers(icuMonetaryLocale);
            // A word that names the currency is not its multiplier too:
            // "K" is the kwacha in Zambia.
            m_words.amountMultipliers.words = wordTableOf(m_words.amountMultipliers.words.words,
                                                          &m_words.currency);
        });
        return m_words;
    }
    std::string icuNumbersLocale; // "de_CH", "sr_Latn_RS"; empty for C
    std::string icuMonetaryLocale;
    QString currencyCode;
    QStringList ownCurrencySymbols; // the writer's and the C library's, and the code

private:
    mutable std::once_flag m_wordsRead;
    mutable Words m_words;
};
