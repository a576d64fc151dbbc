// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The C library's numeric and monetary data for one locale name.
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
    QString negativeSign;
    int fractionDigits = -1; // -1 where the locale says nothing
    int positiveSymbolFirst = -1;
    int positiveSeparation = -1;
    int negativeSymbolFirst = -1;
    int negativeSeparation = -1;
    int negativeSignPosition = -1;
};

// The data of the locale of that name ("de_DE.UTF-8", "sr_RS@latin"), read
// in UTF-8; nothing where the system has no such locale.
std::optional<SystemLocale> systemLocale(const QString &name);
