// SPDX-License-Identifier: MIT
#include "figures/money_writer.h"
#include "figures/figures.h"
#include "figures/regional_data.h"

// Picks a locale's money writer, trying ICU first and the C library where ICU gives none; amounts
// are then written through the writer kept in the regional data.
std::shared_ptr<const MoneyWriter> moneyWriterFor(const LocaleName &monetary,
                                                  const QString &zeroDigit)
{
    if (std::unique_ptr<MoneyWriter> icu = icuMoneyWriter(monetary, zeroDigit))
        return icu;
    return systemMoneyWriter(monetary, zeroDigit);
}

QString FormatCurrencyValue(double value, const RegionalSettings &regional)
{
    return regional.data().moneyWriter->write(value);
}
