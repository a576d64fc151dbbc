// SPDX-License-Identifier: MIT
// Money in CLDR's standard currency form, as ICU writes it.
#include "figures/locale_name.h"
#include "figures/money_writer.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/strenum.h>
#include <unicode/ucurr.h>
#include <unicode/ures.h>

#include <array>
#include <vector>

namespace {

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString &text)
{
    return { reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()) };
}

// ICU's name for the locale: the script that the modifier names goes in as
// its subtag (sr_Latn_RS, ks_Deva_IN).
std::string icuLocaleId(const LocaleName &name)
{
    QString id = name.language;
    if (const QString script = name.script(); !script.isEmpty())
        id += u'_' + script;
    if (!name.territory.isEmpty())
        id += u'_' + name.territory;
    return id.toStdString();
}

// Whether ICU's data has the region: names that it lacks fall back to a bare
// language ("ia_FR" to ia) or to the root ("li_NL"); aliases resolve
// ("sr_RS" to sr_Cyrl_RS).
bool icuHasRegion(const LocaleName &name, const std::string &id)
{
    if (name.language.isEmpty() || name.territory.isEmpty())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle *bundle = ures_open(nullptr, id.c_str(), &status);
    const char *actual = ures_getLocaleByType(bundle, ULOC_ACTUAL_LOCALE, &status);
    const icu::Locale found(U_SUCCESS(status) && actual != nullptr ? actual : "");
    ures_close(bundle);
    return U_SUCCESS(status) && QLatin1StringView(found.getLanguage()) == name.language
            && QLatin1StringView(found.getCountry()) == name.territory;
}

// ICU's numbering system whose digits start at zeroDigit: "latn" for 0,
// "arab" for U+0660.
std::string numberingSystemOf(const QString &zeroDigit)
{
    if (zeroDigit == u"0")
        return "latn";
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::StringEnumeration> names(
            icu::NumberingSystem::getAvailableNames(status));
    const icu::UnicodeString zero = toIcu(zeroDigit);
    while (U_SUCCESS(status)) {
        const char *name = names->next(nullptr, status);
        if (name == nullptr)
            break;
        const std::unique_ptr<icu::NumberingSystem> system(
                icu::NumberingSystem::createInstanceByName(name, status));
        if (U_SUCCESS(status) && !system->isAlgorithmic() && system->getRadix() == 10
            && system->getDescription().startsWith(zero))
            return name;
    }
    return "latn";
}

// The currency of the monetary locale is the one that CLDR says is legal
// tender in its region today, not the C library's int_curr_symbol: CLDR
// dates each region's currencies, so a withdrawn one (HRK since 2023, SLL)
// gives way to its successor, while a locale's int_curr_symbol is fixed
// when the locale is written and lags behind.
icu::UnicodeString regionCurrency(const std::string &id, UErrorCode &status)
{
    std::array<UChar, 4> code{};
    ucurr_forLocale(id.c_str(), code.data(), int32_t(code.size()), &status);
    return { code.data(), 3 };
}

class IcuMoneyWriter final : public MoneyWriter
{
public:
    explicit IcuMoneyWriter(icu::number::LocalizedNumberFormatter formatter)
        : m_formatter(std::move(formatter))
    { }

    QString write(double value) const override
    {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString text = m_formatter.formatDouble(value, status).toString(status);
        return U_SUCCESS(status) ? fromIcu(text) : QString();
    }

    // The marks of a long amount with two decimals, whatever the currency
    // has: the yen's decimal mark is still the one a user may type.
    bool takeMarks(const icu::UnicodeString &isoCode)
    {
        UErrorCode status = U_ZERO_ERROR;
        const icu::number::FormattedNumber sample
                = m_formatter.precision(icu::number::Precision::fixedFraction(2))
                          .formatDouble(1234567890.25, status);
        const icu::UnicodeString text = sample.toString(status);
        icu::ConstrainedFieldPosition field;
        field.constrainCategory(UFIELD_CATEGORY_NUMBER);
        std::vector<int32_t> groupStarts;
        int32_t integerEnd = 0;
        while (U_SUCCESS(status) && sample.nextPosition(field, status)) {
            const QString part = fromIcu(
                    text.tempSubStringBetween(field.getStart(), field.getLimit()));
            switch (field.getField()) {
            case UNUM_INTEGER_FIELD:
                groupStarts.insert(groupStarts.begin(), field.getStart());
                integerEnd = field.getLimit();
                break;
            case UNUM_GROUPING_SEPARATOR_FIELD:
                m_marks.groupSeparator = part;
                groupStarts.push_back(field.getLimit());
                break;
            case UNUM_DECIMAL_SEPARATOR_FIELD:
                m_marks.decimalSeparator = part;
                break;
            case UNUM_CURRENCY_FIELD:
                m_marks.symbol = part;
                break;
            default:
                break;
            }
        }
        // Digits counted as characters: some scripts' digits lie beyond the BMP.
        const auto digitsBetween = [&text](int32_t start, int32_t limit) {
            return int(text.countChar32(start, limit - start));
        };
        const int separatorLength = toIcu(m_marks.groupSeparator).countChar32();
        if (groupStarts.size() > 1) {
            const std::size_t last = groupStarts.size() - 1;
            m_marks.primaryGroupSize = digitsBetween(groupStarts[last], integerEnd);
            m_marks.secondaryGroupSize = groupStarts.size() > 2
                    ? digitsBetween(groupStarts[last - 1], groupStarts[last]) - separatorLength
                    : m_marks.primaryGroupSize;
        }
        m_marks.isoCode = fromIcu(isoCode);
        return U_SUCCESS(status);
    }

private:
    icu::number::LocalizedNumberFormatter m_formatter;
};

} // namespace

std::unique_ptr<MoneyWriter> icuMoneyWriter(const LocaleName &monetary, const QString &zeroDigit)
{
    const std::string id = icuLocaleId(monetary);
    if (!icuHasRegion(monetary, id))
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString isoCode = regionCurrency(id, status);
    const icu::CurrencyUnit currency(isoCode.getBuffer(), status);
    if (U_FAILURE(status))
        return nullptr;
    const icu::Locale locale((id + "@numbers=" + numberingSystemOf(zeroDigit)).c_str());
    // The standard form, not accounting: a minus, never brackets; and no
    // sign on an amount that rounds to nothing.
    auto writer = std::make_unique<IcuMoneyWriter>(
            icu::number::NumberFormatter::withLocale(locale).unit(currency).sign(
                    UNUM_SIGN_NEGATIVE));
    if (!writer->takeMarks(isoCode))
        return nullptr;
    return writer;
}
