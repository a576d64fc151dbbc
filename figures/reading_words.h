// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>

// A box reads these words after (or, for money, before) its number. They
// are kept by the first character of each, folded (see foldedForWords),
// longest first.
struct WordTable
{
    QStringList words;
    QHash<char16_t, QStringList> byFirst;
};

// This folds a character as words are matched. Full-width forms become
// their plain ones, and case is folded ("ＫＭ" is "km").
char16_t foldedForWords(char16_t c);

// Multipliers are the words after a number that scale it ("75k", "3 lakh",
// "2万"). Each has its power of ten.
struct MultiplierTable
{
    WordTable words;
    QHash<QString, int> powers; // by the word as the table holds it
};

// This gives the length of the longest word of the table at pos in text.
// It matches in any case and width, with any blank for its blanks. It takes
// a point after a word that ends in a letter ("km.", "Rs.500"). Where the
// script puts blanks between words, a word does not run on into another
// letter ("2万円" is 2, 万 and 円). It gives 0 where no word is there;
// matched, where given, points at the word.
qsizetype wordLengthAt(QStringView text, qsizetype pos, const WordTable &table,
                       const QString **matched = nullptr);

// This builds the table of these words, once each, without the invisible
// marks round them. It leaves out those that never, in this table's use,
// stand alone.
WordTable wordTableOf(const QStringList &words, const WordTable *leftOut = nullptr);

// These hold the kilometre's and the litre's names in every language CLDR
// has (ICU's unit names, long, short and narrow, in every plural form).
// They add the forms people write that CLDR lacks ("kms", "ltrs", "キロ").
// They are built at the first reading, as reading an entry first needs
// them.
const WordTable &kilometreWords();
const WordTable &litreWords();

// These words name a currency for anyone, whatever the region. They are a
// sign of its own (Unicode's currency symbols are read apart, one by one),
// any ISO 4217 code, and a region's symbol that holds more than letters
// ("US$", "Rs.", "S/"). They add the written forms that CLDR lacks and that
// name one currency only ("Fr.", "KD", "RMB"). A kilometre's or litre's
// word never counts: "4.5 L" and "300 KM" are no money. A symbol of letters
// only ("kr", "K", "Ft") names a currency only in its own region.
const WordTable &everyRegionsCurrencySymbols();

// These words name one region's currency in its own language. They are
// CLDR's display names in every plural form ("euros", "US dollars",
// "рублей" from "российских рублей"), never a kilometre's or litre's word.
// They add the symbols given (the writer's, Qt's and the C library's, the
// ISO code). Those are the region's own, whatever they mean elsewhere.
WordTable regionCurrencyWords(const std::string &icuLocale, const QString &isoCode,
                              const QStringList &symbols);

// These are the multipliers a region writes after a number. They are
// CLDR's compact forms for its language (ICU's short and long patterns,
// from a thousand to a trillion). They add the habits CLDR lacks where the
// region has them ("k" in English, Vietnamese and Indonesian, lakh and
// crore in South Asia, "Tsd." in German). A kilometre's or litre's word, a
// sign word and the name of a unit of another quantity in the region's
// language or in English never count. Each of those has two readings ("L"
// is a lakh in CLDR's English for India, and a litre; "mi" is millions in
// Portuguese, and a mile).
MultiplierTable regionMultipliers(const std::string &icuLocale);
