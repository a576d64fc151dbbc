// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "figures/locale_name.h"
#include "tests/installed_locales.h"

#include <QTest>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>
#include <unicode/ures.h>

#include <array>
#include <locale.h>
#include <monetary.h>

// Money in every installed locale as one of the two reference writers on
// this machine writes it: ICU (CLDR's standard currency form) where ICU has
// data for the region, the C library's strfmon where it has not.
class TestMoneyReferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesAsIcuWhereIcuKnowsTheRegion_data();
    void writesAsIcuWhereIcuKnowsTheRegion();
    void writesAsTheCLibraryElsewhere_data();
    void writesAsTheCLibraryElsewhere();
};

namespace {

constexpr std::array<double, 4> Amounts{ 0.38, 1234.5, 1234567.891, -8.5 };

// ICU's name: lang_TERR, with the script that the modifier names.
std::string icuName(const LocaleName &name)
{
    const QString script = name.script();
    return (name.language + (script.isEmpty() ? QString() : u'_' + script) + u'_'
            + name.territory)
            .toStdString();
}

// Where ICU's own data for the name is of its language and region, not a
// fallback to the bare language or the root.
bool icuKnowsRegion(const QString &locale)
{
    const LocaleName name = splitLocaleName(locale);
    if (name.territory.isEmpty())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle *bundle = ures_open(nullptr, icuName(name).c_str(), &status);
    const icu::Locale actual(ures_getLocaleByType(bundle, ULOC_ACTUAL_LOCALE, &status));
    ures_close(bundle);
    return QLatin1StringView(actual.getLanguage()) == name.language
            && QLatin1StringView(actual.getCountry()) == name.territory;
}

// The numbering systems of the digits that general numbers are written in.
std::string numberingSystemOfReport(const RegionalSettings &regional)
{
    static const std::array<std::pair<char16_t, const char *>, 8> systems{ {
            { u'0', "latn" }, { u'\u0660', "arab" }, { u'\u06f0', "arabext" },
            { u'\u0966', "deva" }, { u'\u09e6', "beng" }, { u'\u1040', "mymr" },
            { u'\u0f20', "tibt" }, { u'\u1c50', "olck" },
    } };
    const QChar zero = FormatGeneralNumber(0.0, regional).front();
    for (const auto &[digit, system] : systems) {
        if (zero == QChar(digit))
            return system;
    }
    qWarning("no numbering system for U+%04x", unsigned(zero.unicode()));
    return "latn";
}

QString icuWrites(const QString &locale, const RegionalSettings &regional, double value)
{
    const std::string id = icuName(splitLocaleName(locale));
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, 4> code{};
    ucurr_forLocale(id.c_str(), code.data(), int32_t(code.size()), &status);
    const icu::Locale numbers((id + "@numbers=" + numberingSystemOfReport(regional)).c_str());
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(numbers)
                                            .unit(icu::CurrencyUnit(code.data(), status))
                                            .formatDouble(value, status)
                                            .toString(status);
    return U_SUCCESS(status)
            ? QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length())
            : QStringLiteral("ICU failed");
}

QString strfmonWrites(const QString &locale, double value)
{
    const LocaleName name = splitLocaleName(locale);
    locale_t system = newlocale(LC_ALL_MASK, name.inUtf8().toLatin1().constData(), nullptr);
    if (system == nullptr)
        system = newlocale(LC_ALL_MASK, name.inUtf8WithoutModifier().toLatin1().constData(),
                           nullptr);
    if (system == nullptr)
        return QStringLiteral("no such locale");
    std::array<char, 256> text{};
    const ssize_t written = strfmon_l(text.data(), text.size(), system, "%n", value);
    freelocale(system);
    return written < 0 ? QStringLiteral("strfmon failed") : QString::fromUtf8(text.data());
}

void addLocaleRows(bool knownToIcu)
{
    QTest::addColumn<QString>("locale");
    const QStringList locales = installedLocales();
    for (const QString &locale : locales) {
        if (icuKnowsRegion(locale) == knownToIcu)
            QTest::newRow(qPrintable(locale)) << locale;
    }
}

} // namespace

// The rows read regions of the C library's locales: without them they would
// fail one by one with plain mismatches.
void TestMoneyReferences::initTestCase()
{
    const QString missing = missingLocales();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void TestMoneyReferences::writesAsIcuWhereIcuKnowsTheRegion_data()
{
    addLocaleRows(true);
}

void TestMoneyReferences::writesAsIcuWhereIcuKnowsTheRegion()
{
    QFETCH(QString, locale);

    const RegionalSettings regional = RegionalSettings::fromLocaleNames(locale, locale);
    for (const double value : Amounts)
        QCOMPARE(FormatCurrencyValue(value, regional), icuWrites(locale, regional, value));
}

void TestMoneyReferences::writesAsTheCLibraryElsewhere_data()
{
    addLocaleRows(false);
}

void TestMoneyReferences::writesAsTheCLibraryElsewhere()
{
    QFETCH(QString, locale);

    const RegionalSettings regional = RegionalSettings::fromLocaleNames(locale, locale);
    for (const double value : Amounts)
        QCOMPARE(FormatCurrencyValue(value, regional), strfmonWrites(locale, value));
}

QTEST_GUILESS_MAIN(TestMoneyReferences)
#include "test_money_references.moc"
