// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

// How the entries of one locale are read: its marks, its group pattern, its
// exponent mark and, for amounts, its currency symbols.
struct EntryMarks
{
    QString decimalSeparator;
    QString groupSeparator; // empty where the locale writes no groups
    int primaryGroupSize = 0; // digits in the group next to the decimal mark; 0: no groups
    int secondaryGroupSize = 0; // digits in every group before it: 2 in the lakh form
    QString exponential; // the locale's own exponent mark, beyond e and E
    bool persianDigits = false; // '/' between Persian digits is the decimal mark
    QStringList currencySymbols; // amounts only: the symbol and ISO code, longest first
};

class MoneyWriter; // figures/money_writer.h

// Everything the parser and the writers need of the user's two locales.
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
};
