// SPDX-License-Identifier: MIT
// The C library's own strfmon writes money here, for the regions that ICU
// has no data for.
#include "figures/locale_name.h"
#include "figures/money_writer.h"
#include "figures/regional_data.h"
#include "figures/system_locale.h"

#include <QList>

#include <array>
#include <cmath>
#include <tuple>

namespace {

// This puts the amount in the digits whose zero is zero, as general numbers
// are written.
QString inDigits(QString written, char32_t zero)
{
    if (zero == U'0')
        return written;
    QString native;
    for (const QChar c : std::as_const(written)) {
        if (c >= u'0' && c <= u'9') {
            // With a zero of U+0660, '3' becomes U+0663. The marks and the symbol pass through
            // unchanged.
            const char32_t digit = zero + char32_t(c.unicode() - u'0');
            native += QString::fromUcs4(&digit, 1);
        } else {
            native += c;
        }
    }
    return native;
}

// This reads a whole code point, so a zero digit stored as a surrogate pair stays in one piece. An
// empty text gives '0', which inDigits leaves alone.
char32_t zeroOf(const QString &zeroDigit)
{
    return QStringView(zeroDigit).toUcs4().value(0, U'0');
}

} // namespace

#ifdef MILEAGECOST_HAS_SYSTEM_LOCALES
#include <langinfo.h>
#include <monetary.h>

#include <climits>

namespace {

// Writes through strfmon_l in a locale that it owns, then changes the digits. The constructor
// fills the marks from data passed beside the locale, so both must describe the same one.
class SystemMoneyWriter final : public MoneyWriter
{
public:
    SystemMoneyWriter(OwnedLocale locale, const std::optional<SystemLocale> &data,
                      const QString &zeroDigit)
        : m_locale(std::move(locale)), m_zero(zeroOf(zeroDigit))
    {
        // Without data the other marks keep their defaults: no groups, no symbol and two decimals.
        if (!data) {
            m_marks.decimalSeparator = QStringLiteral(".");
            return;
        }
        m_marks.decimalSeparator = !data->monetaryDecimalPoint.isEmpty()
                ? data->monetaryDecimalPoint
                : QStringLiteral(".");
        const std::vector<int> &sizes = data->monetaryGrouping;
        // Grouping needs both a separator and sizes. If either is missing, the marks say that
        // amounts are not grouped.
        if (!data->monetaryThousandsSeparator.isEmpty() && !sizes.empty()) {
            m_marks.groupSeparator = data->monetaryThousandsSeparator;
            std::tie(m_marks.primaryGroupSize, m_marks.secondaryGroupSize) = groupSizesOf(sizes);
        }
        m_marks.symbol = data->currencySymbol;
        m_marks.isoCode = data->internationalSymbol;
        // strfmon writes two decimals where the data names none.
        const char *decimals = nl_langinfo_l(FRAC_DIGITS, m_locale.get());
        // The C library gives this count as the value of a byte, not as a written digit, and
        // CHAR_MAX means unspecified. Comparing as unsigned char works whether or not plain char
        // is signed.
        const auto digits = decimals != nullptr ? static_cast<unsigned char>(decimals[0])
                                                : static_cast<unsigned char>(CHAR_MAX);
        if (digits != static_cast<unsigned char>(CHAR_MAX))
            m_marks.decimals = digits;
    }

    QString write(double value) const override
    {
        // An amount that rounds to nothing carries no minus sign.
        if (std::signbit(value)) {
            // With two decimals, -0.004 is tried as 0.004, which gives the same text as zero, so
            // the zero is returned without a sign. -0.006 gives a different text and keeps its
            // minus. The sign bit also catches -0.0.
            QString zero = strfmon(0.0);
            if (strfmon(-value) == zero)
                return inDigits(zero, m_zero);
        }
        return inDigits(strfmon(value), m_zero);
    }

private:
    QString strfmon(double value) const
    {
        // The buffer has room for the largest double's 309 digits with their
        // groups.
        std::array<char, 2048> text{};
        // strfmon_l returns -1 when it fails, for instance when the text does not fit, and the
        // amount is then an empty string.
        if (strfmon_l(text.data(), text.size(), m_locale.get(), "%n", value) < 0)
            return {};
        return QString::fromUtf8(text.data());
    }

    OwnedLocale m_locale;
    char32_t m_zero;
};

} // namespace

// The C locale has no currency symbol and no grouping, so 1234.5 is written as 1234.50.
std::unique_ptr<MoneyWriter> cMoneyWriter(const QString &zeroDigit)
{
    return std::make_unique<SystemMoneyWriter>(
            OwnedLocale(newlocale(LC_ALL_MASK, "C", locale_t(nullptr))), std::nullopt, zeroDigit);
}

std::unique_ptr<MoneyWriter> systemMoneyWriter(const LocaleName &monetary, const QString &zeroDigit)
{
    OwnedLocale locale = openSystemLocale(monetary);
    const std::optional<SystemLocale> data = systemLocale(monetary.inUtf8());
    // The data is checked for presence before its flag is read. Missing data alone does not lead
    // to the C form if the locale could be opened.
    if (!locale || (data && data->monetaryCleaned))
        return cMoneyWriter(zeroDigit);
    return std::make_unique<SystemMoneyWriter>(std::move(locale), data, zeroDigit);
}
#else
namespace {

// Without the C library's locales, money gets two decimals, as C writes it.
class PlainMoneyWriter final : public MoneyWriter
{
public:
    explicit PlainMoneyWriter(const QString &zeroDigit) : m_zero(zeroOf(zeroDigit))
    {
        m_marks.decimalSeparator = QStringLiteral(".");
    }
    QString write(double value) const override
    {
        const QString zero = QString::number(0.0, 'f', 2);
        const QString written = QString::number(value, 'f', 2);
        return inDigits(written.mid(1) == zero ? zero : written, m_zero);
    }

private:
    char32_t m_zero;
};

} // namespace

std::unique_ptr<MoneyWriter> cMoneyWriter(const QString &zeroDigit)
{
    return std::make_unique<PlainMoneyWriter>(zeroDigit);
}

// The locale's name goes unused here, so each region gets the same plain form and only the digits
// differ.
std::unique_ptr<MoneyWriter> systemMoneyWriter(const LocaleName &, const QString &zeroDigit)
{
    return cMoneyWriter(zeroDigit);
}
#endif
