// SPDX-License-Identifier: MIT
// Money as the C library's own strfmon writes it, for the regions that ICU
// has no data for.
#include "figures/locale_name.h"
#include "figures/money_writer.h"
#include "figures/regional_data.h"
#include "figures/system_locale.h"

#include <array>
#include <cmath>
#include <tuple>

#ifdef MILEAGECOST_HAS_SYSTEM_LOCALES
#include <langinfo.h>
#include <monetary.h>

#include <climits>

namespace {

class SystemMoneyWriter final : public MoneyWriter
{
public:
    SystemMoneyWriter(OwnedLocale locale, const std::optional<SystemLocale> &data)
        : m_locale(std::move(locale))
    {
        if (!data) {
            m_marks.decimalSeparator = QStringLiteral(".");
            return;
        }
        m_marks.decimalSeparator = !data->monetaryDecimalPoint.isEmpty()
                ? data->monetaryDecimalPoint
                : QStringLiteral(".");
        const std::vector<int> &sizes = data->monetaryGrouping;
        if (!data->monetaryThousandsSeparator.isEmpty() && !sizes.empty()) {
            m_marks.groupSeparator = data->monetaryThousandsSeparator;
            std::tie(m_marks.primaryGroupSize, m_marks.secondaryGroupSize) = groupSizesOf(sizes);
        }
        m_marks.symbol = data->currencySymbol;
        m_marks.isoCode = data->internationalSymbol;
        // strfmon writes two decimals where the data names none.
        const char *decimals = nl_langinfo_l(FRAC_DIGITS, m_locale.get());
        const auto digits = decimals != nullptr ? static_cast<unsigned char>(decimals[0])
                                                : static_cast<unsigned char>(CHAR_MAX);
        if (digits != static_cast<unsigned char>(CHAR_MAX))
            m_marks.decimals = digits;
    }

    QString write(double value) const override
    {
        // An amount that rounds to nothing carries no minus sign.
        if (std::signbit(value)) {
            QString zero = strfmon(0.0);
            if (strfmon(-value) == zero)
                return zero;
        }
        return strfmon(value);
    }

private:
    QString strfmon(double value) const
    {
        // Room for the largest double's 309 digits with their groups.
        std::array<char, 2048> text{};
        if (strfmon_l(text.data(), text.size(), m_locale.get(), "%n", value) < 0)
            return {};
        return QString::fromUtf8(text.data());
    }

    OwnedLocale m_locale;
};

} // namespace

std::unique_ptr<MoneyWriter> systemMoneyWriter(const LocaleName &monetary)
{
    OwnedLocale locale = openSystemLocale(monetary);
    std::optional<SystemLocale> data = systemLocale(monetary.inUtf8());
    // Locale data is outside input (LOCPATH, a user's own locales): where
    // its money would break or overflow a line of the report, C's stands in.
    if (data && data->monetaryCleaned) {
        locale.reset();
        data.reset();
    }
    if (!locale)
        locale.reset(newlocale(LC_ALL_MASK, "C", locale_t(nullptr)));
    return std::make_unique<SystemMoneyWriter>(std::move(locale), data);
}
#else
namespace {

// Without the C library's locales: two decimals, as C writes money.
class PlainMoneyWriter final : public MoneyWriter
{
public:
    PlainMoneyWriter() { m_marks.decimalSeparator = QStringLiteral("."); }
    QString write(double value) const override
    {
        const QString zero = QString::number(0.0, 'f', 2);
        const QString written = QString::number(value, 'f', 2);
        return written.mid(1) == zero ? zero : written;
    }
};

} // namespace

std::unique_ptr<MoneyWriter> systemMoneyWriter(const LocaleName &)
{
    return std::make_unique<PlainMoneyWriter>();
}
#endif
