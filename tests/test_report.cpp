// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "figures/regional_data.h"
#include "tests/process_environment.h"

#include <QTest>

#include <limits>


class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void writesTheReport_data();
    void writesTheReport();
    void writesGeneralNumbers_data();
    void writesGeneralNumbers();
    void writesCurrency_data();
    void writesCurrency();
    void writesMoneyAsTheSystemDoes_data();
    void writesMoneyAsTheSystemDoes();
    void alwaysHasFiveLines_data();
    void alwaysHasFiveLines();
};

// The report of 100 km on 45.4 litres costing 62.1, as each locale writes it.
void TestReport::writesTheReport_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("kilometres");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US") << QStringList{ "LANG=en_US.UTF-8" } << "100"
                           << "Miles: 62.1\r\nGallons: 10\r\nMiles/Gallon: 6.21\r\n"
                              "Cents/Mile: $1.00\r\nLitres/100 Km: 45.4";
    QTest::newRow("de_DE") << QStringList{ "LANG=de_DE.UTF-8" } << "100"
                           << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                                      "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    QTest::newRow("fr_FR") << QStringList{ "LC_ALL=fr_FR.UTF-8" } << "100"
                           << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                                      "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    QTest::newRow("ja_JP yen have no decimals")
            << QStringList{ "LANG=ja_JP.UTF-8" } << "100"
            << QString("Miles: 62.1\r\nGallons: 10\r\nMiles/Gallon: 6.21\r\n"
                       "Cents/Mile: \uffe51\r\nLitres/100 Km: 45.4");
    QTest::newRow("English speaker in Germany")
            << QStringList{ "LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8",
                            "LC_MONETARY=de_DE.UTF-8" }
            << "100" << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                       "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    QTest::newRow("German money, English numbers")
            << QStringList{ "LANG=en_US.UTF-8", "LC_MONETARY=de_DE.UTF-8" }
            << "100" << QString("Miles: 62.1\r\nGallons: 10\r\nMiles/Gallon: 6.21\r\n"
                       "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45.4");
    // One digit script in every line: the numbers take the locale's digits
    // and signs as the currency line does.
    QTest::newRow("ar_EG") << QStringList{ "LC_ALL=ar_EG.UTF-8" } << "100"
                           << QString("Miles: \u0666\u0662\u066b\u0661\r\n"
                                      "Gallons: \u0661\u0660\r\n"
                                      "Miles/Gallon: \u0666\u066b\u0662\u0661\r\n"
                                      "Cents/Mile: \u0661\u066b\u0660\u0660\u00a0\u062c.\u0645.\u200f\r\n"
                                      "Litres/100 Km: \u0664\u0665\u066b\u0664");
    QTest::newRow("fa_IR") << QStringList{ "LC_ALL=fa_IR.UTF-8" } << "100"
                           << QString("Miles: \u06f6\u06f2\u066b\u06f1\r\n"
                                      "Gallons: \u06f1\u06f0\r\n"
                                      "Miles/Gallon: \u06f6\u066b\u06f2\u06f1\r\n"
                                      "Cents/Mile: \u200e\u0631\u06cc\u0627\u0644\u00a0\u06f1\r\n"
                                      "Litres/100 Km: \u06f4\u06f5\u066b\u06f4");
    QTest::newRow("sv_SE negative distance") << QStringList{ "LC_ALL=sv_SE.UTF-8" } << "-100"
                           << QString("Miles: \u221262,1\r\nGallons: 10\r\n"
                                      "Miles/Gallon: \u22126,21\r\n"
                                      "Cents/Mile: \u22121,00\u00a0kr\r\n"
                                      "Litres/100 Km: \u221245,4");
    QTest::newRow("en_US negative distance") << QStringList{ "LC_ALL=en_US.UTF-8" } << "-100"
                           << "Miles: -62.1\r\nGallons: 10\r\nMiles/Gallon: -6.21\r\n"
                              "Cents/Mile: -$1.00\r\nLitres/100 Km: -45.4";
}

void TestReport::writesTheReport()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, kilometres);
    QFETCH(QString, expected);

    const RegionalSettings regional = regionalSettingsFromEnvironment(environmentOf(environment));
    const QString &decimal = regional.data().decimalSeparator;
    const TripEntries entries{ kilometres, "45" + decimal + "4", "62" + decimal + "1" };
    const FiguresOutcome outcome = ComputeFuelFigures(entries, regional);
    QVERIFY(std::holds_alternative<FuelFigures>(outcome));
    QCOMPARE(FormatFiguresReport(std::get<FuelFigures>(outcome), regional), expected);
}

void TestReport::writesGeneralNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole number has no separator") << "en_US" << 10.0 << "10";
    QTest::newRow("six significant digits") << "en_US" << 32.892266666666667 << "32.8923";
    QTest::newRow("six digits without exponent") << "en_US" << 123456.0 << "123456";
    QTest::newRow("large switches to exponent") << "en_US" << 1234567.0 << "1.23457e+06";
    QTest::newRow("small keeps decimals") << "en_US" << 0.0001 << "0.0001";
    QTest::newRow("very small switches to exponent") << "en_US" << 0.00001 << "1e-05";
    QTest::newRow("no grouping") << "de_DE" << 12345.5 << "12345,5";
    QTest::newRow("decimal comma") << "de_DE" << 62.1 << "62,1";
    QTest::newRow("decimal comma in exponent form") << "de_DE" << -1234567.0 << "-1,23457e+06";
    QTest::newRow("negative keeps its sign") << "en_US" << -35.24175 << "-35.2418";
    QTest::newRow("negative zero prints as zero") << "en_US" << -0.0 << "0";
    QTest::newRow("largest double") << "en_US" << std::numeric_limits<double>::max()
                                    << "1.79769e+308";
    QTest::newRow("subnormal") << "en_US" << 5e-324 << "4.94066e-324";
    QTest::newRow("sv_SE minus") << "sv_SE" << -62.1 << QString("\u221262,1");
    QTest::newRow("sv_SE minus in exponent form") << "sv_SE" << -1234567.0
                                                  << QString("\u22121,23457e+06");
    QTest::newRow("ar_EG exponent form")
            << "ar_EG" << -1234567.0
            << QString("\u061c-\u0661\u066b\u0662\u0663\u0664\u0665\u0667"
                       "\u0627\u0633\u061c+\u0660\u0666");
    QTest::newRow("ar_EG no grouping") << "ar_EG" << 12345.0
                                       << QString("\u0661\u0662\u0663\u0664\u0665");
    QTest::newRow("bn_BD digits, ASCII point") << "bn_BD" << 62.1
                                               << QString("\u09ec\u09e8.\u09e7");
    QTest::newRow("li_NL, which Qt lacks, has the decimal comma") << "li_NL.UTF-8" << -62.1 << "-62,1";
    QTest::newRow("ks_IN@devanagari has Devanagari's ASCII digits") << "ks_IN@devanagari" << 62.1 << "62.1";
}

void TestReport::writesGeneralNumbers()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    const RegionalSettings regional = locale.contains(u'.') || locale.contains(u'@')
            ? RegionalSettings::fromLocaleNames(locale, locale)
            : RegionalSettings(QLocale(locale));
    QCOMPARE(FormatGeneralNumber(value, regional), expected);
}

void TestReport::writesCurrency_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US") << "en_US" << 1.0 << "$1.00";
    QTest::newRow("en_US negative") << "en_US" << -1.5 << "-$1.50";
    QTest::newRow("en_US grouping") << "en_US" << 1234567.891 << "$1,234,567.89";
    QTest::newRow("en_US rounds to nothing") << "en_US" << -0.001 << "$0.00";
    QTest::newRow("negative zero") << "en_US" << -0.0 << "$0.00";
    QTest::newRow("de_DE negative") << "de_DE" << -1.5 << QString("-1,50\u00a0€");
    QTest::newRow("de_DE grouping") << "de_DE" << 1234.5 << QString("1.234,50\u00a0€");
    QTest::newRow("ja_JP rounds to whole yen") << "ja_JP" << 0.6 << QString("\uffe51");
    QTest::newRow("ja_JP rounds to nothing") << "ja_JP" << -0.4 << QString("\uffe50");
    QTest::newRow("de_CH") << "de_CH" << 1.0 << QString("1.00\u00a0CHF");
}

void TestReport::writesCurrency()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(FormatCurrencyValue(value, RegionalSettings(QLocale(locale))), expected);
}

// Every group of the locale's pattern, the sign where the system's monetary
// data puts it, and the C library's data where Qt lacks the region, maps it
// elsewhere or names a withdrawn currency. Locales named as in LANG.
void TestReport::writesMoneyAsTheSystemDoes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const QString nbsp(QChar(0x00a0));
    QTest::newRow("pl_PL millions") << "pl_PL.UTF-8" << 1234567.891 << QString("1 234 567,89 zł").replace(u' ', nbsp);
    QTest::newRow("pl_PL four digits stay ungrouped") << "pl_PL.UTF-8" << 1234.5 << QString("1234,50\u00a0zł");
    QTest::newRow("es_ES millions") << "es_ES.UTF-8" << 1234567.891 << QString("1.234.567,89\u00a0€");
    QTest::newRow("bg_BG millions") << "bg_BG.UTF-8" << 1234567.891 << QString("1 234 567,89 лв.").replace(u' ', nbsp);
    QTest::newRow("en_IN lakh") << "en_IN.UTF-8" << 1234567.891 << QString("\u20b912,34,567.89");
    QTest::newRow("en_US negative") << "en_US.UTF-8" << -8.5 << "-$8.50";
    QTest::newRow("en_GB negative") << "en_GB.UTF-8" << -8.5 << QString("-£8.50");
    QTest::newRow("fr_FR negative") << "fr_FR.UTF-8" << -8.5 << QString("-8,50\u00a0€");
    QTest::newRow("nl_NL sign after the symbol") << "nl_NL.UTF-8" << -8.5 << QString("€\u00a0-8,50");
    QTest::newRow("ja_JP sign after the symbol") << "ja_JP.UTF-8" << -8.5 << QString("\uffe5-9");
    QTest::newRow("de_CH sign by the amount, symbol on Qt's side")
            << "de_CH.UTF-8" << -8.5 << QString("-8.50\u00a0CHF");
    QTest::newRow("ar_AE sign after the amount") << "ar_AE.UTF-8" << -8.5
                                                 << QString("\u062f.\u0625.\u200f8.50\u200e-");
    QTest::newRow("sv_SE the locale's minus") << "sv_SE.UTF-8" << -8.5 << QString("\u22128,50\u00a0kr");
    QTest::newRow("hr_HR euro") << "hr_HR.UTF-8" << 1.0 << QString("1,00\u00a0€");
    QTest::newRow("li_NL, which Qt lacks") << "li_NL.UTF-8" << 1.0 << QString("€\u00a01,00");
    QTest::newRow("oc_FR, which Qt has no data for") << "oc_FR.UTF-8" << 1.0 << QString("1,00\u00a0€");
    QTest::newRow("ar_IN rupee, not Egypt's pound") << "ar_IN.UTF-8" << 1.0 << QString("\u20b91.00");
    QTest::newRow("de_DE@euro") << "de_DE@euro" << -8.5 << QString("-8,50\u00a0€");
}

void TestReport::writesMoneyAsTheSystemDoes()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(FormatCurrencyValue(value, RegionalSettings::fromLocaleNames(locale, locale)), expected);
}

void TestReport::alwaysHasFiveLines_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -8.0;
    QTest::newRow("largest") << std::numeric_limits<double>::max();
    QTest::newRow("most negative") << std::numeric_limits<double>::lowest();
    QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min();
}

void TestReport::alwaysHasFiveLines()
{
    QFETCH(double, value);

    const QString report = FormatFiguresReport({ value, value, value, value, value },
                                               RegionalSettings(QLocale(u"en_US")));
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith("Miles: "));
    QVERIFY(lines[1].startsWith("Gallons: "));
    QVERIFY(lines[2].startsWith("Miles/Gallon: "));
    QVERIFY(lines[3].startsWith("Cents/Mile: "));
    QVERIFY(lines[4].startsWith("Litres/100 Km: "));
    QCOMPARE(report.count(u'\n'), 4);
    QVERIFY(!lines[4].isEmpty());
}

QTEST_GUILESS_MAIN(TestReport)
#include "test_report.moc"
