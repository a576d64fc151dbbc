// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "tests/installed_locales.h"

#include <QTest>

#include <cmath>
#include <langinfo.h>
#include <locale.h>
#include <monetary.h>
#include <stdio.h>
#include <stdlib.h>

// Whatever the report writes reads back as its value, in every locale the
// system has: what a user copies from the report and types again counts.
class TestRegionalRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void readsItsOwnReportBack_data();
    void readsItsOwnReportBack();
    void readsWhatTheCLibraryPrints_data();
    void readsWhatTheCLibraryPrints();
};

namespace {

void addLocaleRows()
{
    QTest::addColumn<QString>("locale");

    const QStringList locales = installedLocales();
    // The test group installs every locale; with a few it would prove little.
    if (locales.size() < 300)
        QFAIL(qPrintable(QStringLiteral("only %1 locales installed").arg(locales.size())));
    for (const QString &locale : locales)
        QTest::newRow(qPrintable(locale)) << locale;
}

const std::initializer_list<double> Values{ 1.0,       62.1,        -8.5,         0.25,
                                            1234.5,    12345.678,   1234567.891,  -1234567.891 };

// The value that a text of these decimals stands for, as the C locale
// prints and reads it back. Printed in the C locale too: the test
// application has set the process's locale from LANG.
double printedValue(double value, int decimals, locale_t c)
{
    char text[64];
    const locale_t previous = uselocale(c);
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    uselocale(previous);
    return strtod_l(text, nullptr, c);
}

// The C library's count of decimals, or -1 where the locale says none.
int decimalsOf(nl_item item, locale_t locale)
{
    const char count = *nl_langinfo_l(item, locale);
    return count >= 0 && count <= 9 ? count : -1;
}

} // namespace

void TestRegionalRoundTrip::readsItsOwnReportBack_data()
{
    addLocaleRows();
}

void TestRegionalRoundTrip::readsItsOwnReportBack()
{
    QFETCH(QString, locale);

    const RegionalSettings regional = RegionalSettings::fromLocaleNames(locale, locale);
    for (const double value : { 1.0, 62.1, -8.5, 0.25, 1234.5, 12345.678, 1234567.891,
                                -1234567.891 }) {
        // A general number keeps six significant digits.
        const QString number = FormatGeneralNumber(value, regional);
        const double numberRead = ConvertNumberText(number, regional);
        QVERIFY2(std::abs(numberRead - value) <= std::abs(value) * 1e-5,
                 qPrintable(number + QStringLiteral(" reads ") + QString::number(numberRead)));
        QCOMPARE(FormatGeneralNumber(numberRead, regional), number);

        // An amount keeps the currency's decimals, none to three.
        const QString amount = FormatCurrencyValue(value, regional);
        const double amountRead = ConvertAmountText(amount, regional);
        QVERIFY2(std::abs(amountRead - value) <= 0.5,
                 qPrintable(amount + QStringLiteral(" reads ") + QString::number(amountRead)));
        QCOMPARE(FormatCurrencyValue(amountRead, regional), amount);
    }
}

void TestRegionalRoundTrip::readsWhatTheCLibraryPrints_data()
{
    addLocaleRows();
}

// What other programs on the system print in the same locale: printf's
// "%.Nf" in LC_NUMERIC read as a number, strfmon's "%n" and "%i" in
// LC_MONETARY read as a cost, each as the value it stands for.
void TestRegionalRoundTrip::readsWhatTheCLibraryPrints()
{
    QFETCH(QString, locale);

    const locale_t system = newlocale(LC_ALL_MASK, locale.toLatin1().constData(), locale_t(nullptr));
    if (system == locale_t(nullptr))
        QSKIP("the C library cannot open this locale");
    const auto release = qScopeGuard([system] { freelocale(system); });
    if (QByteArray(nl_langinfo_l(CODESET, system)) != "UTF-8")
        QSKIP("a locale in another encoding than UTF-8");
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const auto releaseC = qScopeGuard([c] { freelocale(c); });

    const RegionalSettings regional = RegionalSettings::fromLocaleNames(locale, locale);
    QStringList wrong;
    const auto check = [&wrong](const QString &text, double read, double expected) {
        if (read != expected)
            wrong << text + QStringLiteral(" reads ") + QString::number(read, 'g', 17);
    };
    for (const double value : Values) {
        for (const int decimals : { 1, 2, 3 }) {
            const locale_t previous = uselocale(system);
            char printed[64];
            std::snprintf(printed, sizeof printed, "%.*f", decimals, value);
            uselocale(previous);
            const QString text = QString::fromUtf8(printed);
            check(text, ConvertNumberText(text, regional), printedValue(value, decimals, c));
        }
        for (const auto &[format, decimals] : { std::pair{ "%n", decimalsOf(FRAC_DIGITS, system) },
                                                std::pair{ "%i", decimalsOf(INT_FRAC_DIGITS, system) } }) {
            if (decimals < 0)
                continue;
            char printed[128];
            if (strfmon_l(printed, sizeof printed, system, format, value) < 0)
                continue;
            const QString text = QString::fromUtf8(printed);
            check(text, ConvertAmountText(text, regional), printedValue(value, decimals, c));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TestRegionalRoundTrip)
#include "test_regional_round_trip.moc"
