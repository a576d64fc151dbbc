// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "figures/locale_name.h"
#include "tests/installed_locales.h"

#include <QRandomGenerator>
#include <QTest>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>

#include <array>
#include <set>
#include <string_view>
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
    void writesInTheDigitsOfTheNumbers_data();
    void writesInTheDigitsOfTheNumbers();
};

namespace {

// An amount below one, one with a thousands group, one with two groups and more decimals than most
// currencies keep, and a negative one that shows where the sign goes.
constexpr std::array<double, 4> Amounts{ 0.38, 1234.5, 1234567.891, -8.5 };

// ICU's name: lang_TERR, with the script that the modifier names.
std::string icuName(const LocaleName &name)
{
    // Language uz, script Cyrl and territory UZ give uz_Cyrl_UZ; without a script the middle part
    // and its underscore drop out.
    const QString script = name.script();
    return (name.language + (script.isEmpty() ? QString() : u'_' + script) + u'_'
            + name.territory)
            .toStdString();
}

// Where ICU's own data has the name's region: ICU lists the locale, or the
// one its likely script makes of it (sr_RS is sr_Cyrl_RS). The product asks
// ICU otherwise, by the bundle it opens: this reference keeps its own call.
bool icuKnowsRegion(const QString &locale)
{
    const LocaleName name = splitLocaleName(locale);
    if (name.territory.isEmpty())
        return false;
    static const std::set<std::string> listed = [] {
        std::set<std::string> names;
        for (int32_t i = 0; i < uloc_countAvailable(); ++i)
            names.insert(uloc_getAvailable(i));
        return names;
    }();
    const std::string id = icuName(name);
    UErrorCode status = U_ZERO_ERROR;
    std::array<char, ULOC_FULLNAME_CAPACITY> likely{};
    uloc_addLikelySubtags(id.c_str(), likely.data(), int32_t(likely.size()), &status);
    const std::size_t length = std::size_t(name.language.size());
    const bool sameLanguage =
            std::string_view(likely.data()).substr(0, length) == name.language.toStdString()
            && (likely[length] == '_' || likely[length] == 0);
    return listed.count(id) > 0
            || (U_SUCCESS(status) && sameLanguage && listed.count(likely.data()) > 0);
}

// The numbering systems of the digits that general numbers are written in.
std::string numberingSystemOfReport(const RegionalSettings &regional)
{
    static const std::array<std::pair<char16_t, const char *>, 8> systems{ {
            { u'0', "latn" }, { u'\u0660', "arab" }, { u'\u06f0', "arabext" },
            { u'\u0966', "deva" }, { u'\u09e6', "beng" }, { u'\u1040', "mymr" },
            { u'\u0f20', "tibt" }, { u'\u1c50', "olck" },
    } };
    // Zero formatted by the program begins with its zero digit, which identifies the whole digit
    // set in the table above.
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
    // Three letters of an ISO 4217 code and the terminating NUL.
    std::array<UChar, 4> code{};
    ucurr_forLocale(id.c_str(), code.data(), int32_t(code.size()), &status);
    // The keyword makes ICU write the program's own digits, so that the comparison is about marks,
    // symbol and sign.
    const icu::Locale numbers((id + "@numbers=" + numberingSystemOfReport(regional)).c_str());
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(numbers)
                                            .unit(icu::CurrencyUnit(code.data(), status))
                                            .formatDouble(value, status)
                                            .toString(status);
    // ICU calls do nothing once status holds a failure, so this one check covers the chain above.
    // The length is passed because getBuffer need not be NUL-terminated.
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
    // Failures come back as text, so the caller's QCOMPARE shows the reason next to the program's
    // output.
    if (system == nullptr)
        return QStringLiteral("no such locale");
    std::array<char, 256> text{};
    const ssize_t written = strfmon_l(text.data(), text.size(), system, "%n", value);
    freelocale(system);
    return written < 0 ? QStringLiteral("strfmon failed") : QString::fromUtf8(text.data());
}

// strfmon writes Latin digits alone; the report writes money in the digits
// of its general numbers (az_IR's are Persian where Qt has the region).
QString inDigitsOfTheNumbers(const QString &text, const RegionalSettings &regional)
{
    const char32_t zero = FormatGeneralNumber(0.0, regional).toUcs4().value(0, U'0');
    QString written;
    for (const auto c : text.toUcs4()) {
        const char32_t point = c >= U'0' && c <= U'9' ? zero + char32_t(c - U'0') : char32_t(c);
        written += QString::fromUcs4(&point, 1);
    }
    return written;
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
    // QCOMPARE returns at the first mismatch, so a row reports one failing amount at most.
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
        QCOMPARE(FormatCurrencyValue(value, regional),
                 inDigitsOfTheNumbers(strfmonWrites(locale, value), regional));
}

// Pairs of a numeric and a monetary locale, a seeded sample of all of them
// (every pair is 252,004 here, some minutes), and the pairs that once mixed
// two scripts: native digits in the numbers, strfmon or C writing the money.
void TestMoneyReferences::writesInTheDigitsOfTheNumbers_data()
{
    QTest::addColumn<QString>("numeric");
    QTest::addColumn<QString>("monetary");
    for (const char *monetary : { "C.UTF-8", "li_NL.UTF-8", "oc_FR.UTF-8", "de_DE.UTF-8" }) {
        for (const char *numeric : { "ar_EG.UTF-8", "fa_IR.UTF-8", "bn_BD.UTF-8" })
            QTest::addRow("%s %s", numeric, monetary) << numeric << monetary;
    }
    const QStringList locales = installedLocales() << QStringLiteral("C.UTF-8");
    QRandomGenerator pick(20270103);
    for (int i = 0; i < 2000; ++i) {
        const QString &numeric = locales[pick.bounded(locales.size())];
        const QString &monetary = locales[pick.bounded(locales.size())];
        QTest::addRow("%s %s", qPrintable(numeric), qPrintable(monetary)) << numeric << monetary;
    }
}

void TestMoneyReferences::writesInTheDigitsOfTheNumbers()
{
    QFETCH(QString, numeric);
    QFETCH(QString, monetary);

    const RegionalSettings regional = RegionalSettings::fromLocaleNames(numeric, monetary);
    const char32_t zero = FormatGeneralNumber(0.0, regional).toUcs4().value(0);
    QStringList figures = FormatFiguresReport({ 62.1, 10, 6.21, 1234567.891, -45.4 }, regional)
                                  .split(QStringLiteral("\r\n"));
    figures << FormatCurrencyValue(-0.38, regional);
    for (const QString &line : std::as_const(figures)) {
        const QString figure = line.section(QStringLiteral(": "), -1); // the label's 100 aside
        for (const char32_t c : figure.toUcs4()) {
            const int value = QChar::digitValue(c);
            if (value >= 0 && c - char32_t(value) != zero)
                QFAIL(qPrintable(QStringLiteral("a digit of another script: ") + line));
        }
    }
}

QTEST_GUILESS_MAIN(TestMoneyReferences)
#include "test_money_references.moc"
