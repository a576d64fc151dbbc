// SPDX-License-Identifier: MIT
// ICU writes money here, in CLDR's standard currency form.
#include "figures/locale_name.h"
#include "figures/money_marks.h"
#include "figures/money_writer.h"
#include "figures/system_locale.h"

#include <QList>
#include <QStringList>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/strenum.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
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

// The locale whose data ICU opens for an id: the id itself, a parent, or
// the default locale where ICU has nothing closer.
icu::Locale bundleLocale(const char *id, UErrorCode &status)
{
    UResourceBundle *bundle = ures_open(nullptr, id, &status);
    const char *actual = ures_getLocaleByType(bundle, ULOC_ACTUAL_LOCALE, &status);
    icu::Locale found(U_SUCCESS(status) && actual != nullptr ? actual : "");
    ures_close(bundle);
    return found;
}

// This tells whether ICU's data has the region. A name that it lacks falls
// back to a bare language ("ia_FR" to ia) or to the root ("li_NL"). An
// alias resolves ("sr_RS" to sr_Cyrl_RS). Where the language's data stands
// under a script ICU 76 keeps kok_IN as kok_Deva_IN: a name that falls back
// to its language with a script has the region under its likely name, where
// ICU has data for that very name.
bool icuHasRegion(const LocaleName &name, const std::string &id)
{
    if (name.language.isEmpty() || name.territory.isEmpty())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale found = bundleLocale(id.c_str(), status);
    if (U_FAILURE(status) || QLatin1StringView(found.getLanguage()) != name.language)
        return false;
    if (QLatin1StringView(found.getCountry()) == name.territory)
        return true;
    if (QLatin1StringView(found.getScript()).isEmpty() || found.getCountry()[0] != 0)
        return false;
    std::array<char, ULOC_FULLNAME_CAPACITY> likely{};
    uloc_addLikelySubtags(id.c_str(), likely.data(), int32_t(likely.size()), &status);
    if (U_FAILURE(status))
        return false;
    const icu::Locale keptAs = bundleLocale(likely.data(), status);
    return U_SUCCESS(status)
            && QLatin1StringView(keptAs.getName()) == QLatin1StringView(likely.data());
}

// This finds ICU's numbering system whose digits start at zeroDigit:
// "latn" for 0, "arab" for U+0660.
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

// The monetary locale's currency is the one CLDR records as its region's
// tender today, not the C library's int_curr_symbol. CLDR dates each
// region's currencies. So a currency withdrawn since a locale was written
// gives way to its successor (be_BY's BYR to BYN, es_VE's VEF to VES,
// tk_TM's TMM to TMT; HRK to the euro from 2023). The amount is then
// written with the decimals and symbol of the currency it names. Where
// int_curr_symbol names a currency that CLDR does not list for the region
// (tr_CY's lira), the region's own currency holds.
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

    // The writer takes its amounts' marks from ICU's data for the locale it
    // writes in.
    bool takeMarks(const icu::Locale &locale, const icu::UnicodeString &isoCode)
    {
        return icuMoneyMarks(locale, isoCode, m_marks);
    }

    // ICU_DATA may name any bundle. So ICU's texts are outside input, as the
    // C library's are, and are cleaned alike. This writes a long amount and
    // its negative. What stands between digits is a mark. Around the digits
    // stand the symbol, the pattern's literal parts and the sign.
    bool writesCleanly(const QString &zeroDigit) const
    {
        const char32_t zero = QStringView(zeroDigit).toUcs4().value(0, U'0');
        for (const double value : { 1234567890.25, -1234567890.25 }) {
            UErrorCode status = U_ZERO_ERROR;
            const QString sample = fromIcu(
                    m_formatter.precision(icu::number::Precision::fixedFraction(2))
                            .formatDouble(value, status)
                            .toString(status));
            QString outside;
            QString run;
            bool afterDigit = false;
            for (const char32_t c : QStringView(sample).toUcs4()) {
                if (c < zero || c > zero + 9) {
                    run += QString::fromUcs4(&c, 1);
                    continue;
                }
                if (afterDigit && !needsNoCleaning(run, LongestMark))
                    return false;
                if (!afterDigit)
                    outside += run;
                run.clear();
                afterDigit = true;
            }
            if (U_FAILURE(status) || !needsNoCleaning(outside + run, LongestSymbol + LongestMark))
                return false;
        }
        return true;
    }

private:
    icu::number::LocalizedNumberFormatter m_formatter;
};

} // namespace

std::unique_ptr<MoneyWriter> icuMoneyWriter(const LocaleName &monetary, const QString &zeroDigit)
{
    const std::string id = monetary.icuId().toStdString();
    if (!icuHasRegion(monetary, id))
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString isoCode = regionCurrency(id, status);
    const icu::CurrencyUnit currency(isoCode.getBuffer(), status);
    if (U_FAILURE(status))
        return nullptr;
    const icu::Locale locale((id + "@numbers=" + numberingSystemOf(zeroDigit)).c_str());
    // The writer uses the standard form, not accounting. A negative amount
    // gets a minus, never brackets. An amount that rounds to nothing gets no
    // sign.
    auto writer = std::make_unique<IcuMoneyWriter>(
            icu::number::NumberFormatter::withLocale(locale).unit(currency).sign(
                    UNUM_SIGN_NEGATIVE));
    if (!writer->takeMarks(locale, isoCode))
        return nullptr;
    // Money from ICU's texts that had to be cleaned is written as C writes it.
    if (!writer->writesCleanly(zeroDigit))
        return cMoneyWriter(zeroDigit);
    return writer;
}
