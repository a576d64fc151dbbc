// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

struct LocaleName;

// These are the marks in the amounts a writer writes. They come from the
// very data it writes with, so that the cost box reads back what the report
// shows.
struct MoneyMarks
{
    QString decimalSeparator;
    QString groupSeparator; // empty where no amount is grouped
    int primaryGroupSize = 0;
    int secondaryGroupSize = 0;
    QString symbol; // as the amounts show it
    QString isoCode;
    int decimals = 2; // of the currency, as the amounts show it
    bool minusAfter = false; // a negative amount has its minus after the digits
};

// Writes amounts of the monetary locale's currency in that locale's form.
class MoneyWriter
{
public:
    virtual ~MoneyWriter() = default;
    virtual QString write(double value) const = 0;
    const MoneyMarks &marks() const { return m_marks; }

protected:
    MoneyMarks m_marks;
};

// Where ICU has data for the locale's region, the writer uses CLDR's
// standard currency form through ICU, in the digits whose zero is
// zeroDigit. Otherwise it uses the C library's own strfmon for that name.
std::shared_ptr<const MoneyWriter> moneyWriterFor(const LocaleName &monetary,
                                                  const QString &zeroDigit);

// This gives ICU's writer, or none where ICU has no data for the region
// (the name falls back to a bare language or the root).
std::unique_ptr<MoneyWriter> icuMoneyWriter(const LocaleName &monetary, const QString &zeroDigit);
// strfmon writes Latin digits alone: these writers put the digits whose
// zero is zeroDigit in their place.
std::unique_ptr<MoneyWriter> systemMoneyWriter(const LocaleName &monetary, const QString &zeroDigit);
// This writes money as C does. Where a locale's data had to be cleaned of
// what would break or overflow a line of the report, its money is written
// this way and not with that data.
std::unique_ptr<MoneyWriter> cMoneyWriter(const QString &zeroDigit);
