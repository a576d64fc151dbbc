// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "figures/regional_data.h"

#include <cmath>

namespace {

// The amount's digits, rounded to the currency's decimals, grouped in the
// locale's pattern: Qt 6.4 leaves the top group out where a locale groups
// only from five digits on ("1234 567,89").
QString amountDigits(double magnitude, const CurrencyFormat &format)
{
    const QString plain = format.digits.toString(magnitude, 'f', format.decimals);
    const QString point = format.digits.decimalPoint();
    const qsizetype pointAt = format.decimals > 0 ? plain.lastIndexOf(point) : -1;
    const QStringView integer = QStringView(plain).left(pointAt < 0 ? plain.size() : pointAt);

    // Each digit as a string: some scripts' digits lie beyond the BMP.
    QStringList digits;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        const qsizetype length = integer[i].isHighSurrogate() && i + 1 < integer.size() ? 2 : 1;
        digits << integer.sliced(i, length).toString();
        i += length - 1;
    }
    QString text;
    const qsizetype count = digits.size();
    const bool grouped = format.primaryGroupSize > 0
            && count >= format.primaryGroupSize + format.minimumGroupingDigits;
    for (qsizetype i = 0; i < count; ++i) {
        text += digits[i];
        const qsizetype left = count - 1 - i; // digits still to come
        if (!grouped || left == 0 || left < format.primaryGroupSize)
            continue;
        const qsizetype beyondPrimary = left - format.primaryGroupSize;
        if (beyondPrimary == 0 || beyondPrimary % format.secondaryGroupSize == 0)
            text += format.groupSeparator;
    }
    if (pointAt >= 0)
        text += format.decimalSeparator + plain.mid(pointAt + point.size());
    return text;
}

QString joined(const QString &first, const QString &space, const QString &second, bool spaced)
{
    return spaced ? first + space + second : first + second;
}

// A negative amount: the sign where the locale's monetary data puts it, and
// the symbol, the sign and the amount spaced as it says.
QString negativeAmount(const QString &amount, const CurrencyFormat &format)
{
    const QString &sign = format.negativeSign;
    const QString &symbol = format.symbol;
    const QString &space = format.separator;
    const int separation = format.negativeSeparation;
    const int position = format.signPosition;
    if (symbol.isEmpty())
        return position == 0 ? u'(' + amount + u')' : position == 2 ? amount + sign : sign + amount;

    if (position == 0) {
        const QString inner = format.negativeSymbolFirst
                ? joined(symbol, space, amount, separation != 0)
                : joined(amount, space, symbol, separation != 0);
        return u'(' + inner + u')';
    }
    if (format.negativeSymbolFirst) {
        switch (position) {
        case 2: // symbol amount sign
            return separation == 2 ? symbol + amount + space + sign
                                   : joined(symbol, space, amount, separation == 1) + sign;
        case 4: // symbol sign amount
            return separation == 2 ? symbol + space + sign + amount
                                   : joined(symbol + sign, space, amount, separation == 1);
        default: // sign symbol amount
            return separation == 2 ? sign + space + symbol + amount
                                   : joined(sign + symbol, space, amount, separation == 1);
        }
    }
    switch (position) {
    case 1: // sign amount symbol
        return separation == 2 ? sign + space + amount + symbol
                               : sign + joined(amount, space, symbol, separation == 1);
    case 3: // amount sign symbol
        return separation == 2 ? amount + sign + space + symbol
                               : joined(amount, space, sign + symbol, separation == 1);
    default: // amount symbol sign
        return separation == 2 ? amount + symbol + space + sign
                               : joined(amount, space, symbol + sign, separation == 1);
    }
}

} // namespace

QString FormatCurrencyValue(double value, const RegionalSettings &regional)
{
    const CurrencyFormat &format = regional.data().currencyFormat;
    QString amount = amountDigits(std::fabs(value), format);
    // An amount that rounds to nothing carries no minus sign.
    if (std::signbit(value) && amount != amountDigits(0.0, format))
        return negativeAmount(amount, format);
    if (format.symbol.isEmpty())
        return amount;
    return format.symbolFirst ? format.symbol + format.separator + amount
                              : amount + format.separator + format.symbol;
}
