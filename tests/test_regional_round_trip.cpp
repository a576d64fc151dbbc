// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <QProcess>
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

namespace {

// Every locale the C library has, once each, in UTF-8: "de_DE.UTF-8",
// "sr_RS.UTF-8@latin", "de_DE@euro".
QStringList installedLocales()
{
    QProcess list;
    list.start(QStringLiteral("locale"), { QStringLiteral("-a") });
    list.waitForFinished();
    QStringList names;
    for (const QString &line : QString::fromLocal8Bit(list.readAllStandardOutput()).split(u'\n')) {
        const qsizetype at = line.indexOf(u'@');
        const QString modifier = at < 0 ? QString() : line.mid(at);
        const QString base = (at < 0 ? line : line.left(at)).section(u'.', 0, 0);
        if (base.isEmpty() || base == u"C" || base == u"POSIX")
            continue;
        // de_DE@euro lives in Latin-9 only; the others have a UTF-8 form.
        names << (modifier == u"@euro" ? base + modifier
                                       : base + QStringLiteral(".UTF-8") + modifier);
    }
    names.removeDuplicates();
    return names;
}

} // namespace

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
