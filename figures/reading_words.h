// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>

// Words a box reads after (or, for money, before) its number, by the first
// character of each folded (see foldedForWords), longest first.
struct WordTable
{
    QStringList words;
    QHash<char16_t, QStringList> byFirst;
};

// A character as words are matched: full-width forms as their plain ones,
// and case-folded ("ＫＭ" is "km").
char16_t foldedForWords(char16_t c);

// Multipliers: the words after a number that scale it ("75k", "3 lakh",
// "2万"), each with its power of ten.
struct MultiplierTable
{
    WordTable words;
    QHash<QString, int> powers; // by the word as the table holds it
};

// The length of the longest word of the table at pos in text, in any case
// and width, with any blank for its blanks, and a point after it where it
// ends in a letter ("km.", "Rs.500"); not running on into another letter
// where the script puts blanks between words ("2万円" is 2, 万 and 円).
// 0 where none is there; matched, where given, points at the word.
qsizetype wordLengthAt(QStringView text, qsizetype pos, const WordTable &table,
                       const QString **matched = nullptr);

// The table of these words, once each, without the invisible marks round
// them and leaving out those that never, in this table's use, stand alone.
WordTable wordTableOf(const QStringList &words, const WordTable *leftOut = nullptr);

// The kilometre's and the litre's names in every language CLDR has (ICU's
// unit names, long, short and narrow, in every plural form) and the forms
// people write that CLDR lacks ("kms", "ltrs", "キロ"). Built at the first
// reading, as reading an entry first needs them.
const WordTable &kilometreWords();
const WordTable &litreWords();

// What names a currency for anyone, whatever the region: a sign of its own
// (Unicode's currency symbols are read apart, one by one), any ISO 4217
// code, a region's symbol that holds more than letters ("US$", "Rs.", "S/")
// and the written forms that CLDR lacks and that name one currency only
// ("Fr.", "KD", "RMB"). Never a kilometre's or litre's word: "4.5 L" and
// "300 KM" are no money. A symbol of letters only ("kr", "K", "Ft") names
// a currency only in its own region.
const WordTable &everyRegionsCurrencySymbols();

// The words that name one region's currency in its own language: CLDR's
// display names in every plural form ("euros", "US dollars", "рублей"
// from "российских рублей"), never a kilometre's or litre's word; and the
// symbols given (the writer's, Qt's and the C library's, the ISO code),
// which are the region's own whatever they mean elsewhere.
WordTable regionCurrencyWords(const std::string &icuLocale, const QString &isoCode,
                              const QStringList &symbols);

// The multipliers a region writes after a number: CLDR's compact forms for
// its language (ICU's short and long patterns, from a thousand to a
// trillion) and the habits CLDR lacks where the region has them ("k" in
// English, Vietnamese and Indonesian, lakh and crore in South Asia, "Tsd."
// in German); never a kilometre's or litre's word, a sign word or the name
// of a unit of another quantity in the region's language or in English:
// each of those has two readings ("L" is a lakh in CLDR's English for
// India, and a litre; "mi" millions in Portuguese, and a mile).
MultiplierTable regionMultipliers(const std::string &icuLocale);
