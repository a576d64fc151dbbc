// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "tests/installed_locales.h"

#include <QTest>

#include <cmath>

// Whatever the report writes reads back as its value, in every locale the
// system has: what a user copies from the report and types again counts.
class TestRegionalRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void readsItsOwnReportBack_data();
    void readsItsOwnReportBack();
};

void TestRegionalRoundTrip::readsItsOwnReportBack_data()
{
    QTest::addColumn<QString>("locale");

    const QStringList locales = installedLocales();
    // The test group installs every locale; with a few it would prove little.
    if (locales.size() < 300)
        QFAIL(qPrintable(QStringLiteral("only %1 locales installed").arg(locales.size())));
    for (const QString &locale : locales)
        QTest::newRow(qPrintable(locale)) << locale;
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

QTEST_GUILESS_MAIN(TestRegionalRoundTrip)
#include "test_regional_round_trip.moc"
