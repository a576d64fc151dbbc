// SPDX-License-Identifier: MIT
#include "figures/figures.h"

#include <QTest>

#include <limits>

namespace {

QProcessEnvironment environmentOf(const QStringList &assignments)
{
    QProcessEnvironment environment;
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(u'=');
        environment.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return environment;
}

} // namespace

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
    void alwaysHasFiveLines_data();
    void alwaysHasFiveLines();
    void readsEachCategoryFromItsVariables_data();
    void readsEachCategoryFromItsVariables();
};

// The report of 100 km on 45.4 litres costing 62.1, as each locale writes it.
void TestReport::writesTheReport_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US") << QStringList{ "LANG=en_US.UTF-8" }
                           << "Miles: 62.1\r\nGallons: 10\r\nMiles/Gallon: 6.21\r\n"
                              "Cents/Mile: $1.00\r\nLitres/100 Km: 45.4";
    QTest::newRow("de_DE") << QStringList{ "LANG=de_DE.UTF-8" }
                           << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                                      "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    QTest::newRow("fr_FR") << QStringList{ "LC_ALL=fr_FR.UTF-8" }
                           << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                                      "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    QTest::newRow("ja_JP yen have no decimals")
            << QStringList{ "LANG=ja_JP.UTF-8" }
            << QString("Miles: 62.1\r\nGallons: 10\r\nMiles/Gallon: 6.21\r\n"
                       "Cents/Mile: \uffe51\r\nLitres/100 Km: 45.4");
    QTest::newRow("English speaker in Germany")
            << QStringList{ "LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8",
                            "LC_MONETARY=de_DE.UTF-8" }
            << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                       "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    QTest::newRow("German money, English numbers")
            << QStringList{ "LANG=en_US.UTF-8", "LC_MONETARY=de_DE.UTF-8" }
            << QString("Miles: 62.1\r\nGallons: 10\r\nMiles/Gallon: 6.21\r\n"
                       "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45.4");
}

void TestReport::writesTheReport()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);

    const RegionalSettings regional = regionalSettingsFromEnvironment(environmentOf(environment));
    const QString &decimal = regional.decimalSeparator();
    const TripEntries entries{ "100", "45" + decimal + "4", "62" + decimal + "1" };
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
}

void TestReport::writesGeneralNumbers()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(FormatGeneralNumber(value, RegionalSettings(QLocale(locale))), expected);
}

void TestReport::writesCurrency_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US") << "en_US" << 1.0 << "$1.00";
    QTest::newRow("en_US negative") << "en_US" << -1.5 << "($1.50)";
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
    QVERIFY(!report.contains(u'\n') || report.count(u'\n') == 4);
    QVERIFY(!lines[4].isEmpty());
}

void TestReport::readsEachCategoryFromItsVariables_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("currency");

    QTest::newRow("nothing set is C") << QStringList{} << "C" << "C";
    QTest::newRow("LANG alone") << QStringList{ "LANG=de_DE.UTF-8" } << "de_DE" << "de_DE";
    QTest::newRow("LC_MONETARY over LANG")
            << QStringList{ "LANG=en_US.UTF-8", "LC_MONETARY=ja_JP.UTF-8" } << "en_US" << "ja_JP";
    QTest::newRow("LC_NUMERIC over LANG")
            << QStringList{ "LANG=en_US.UTF-8", "LC_NUMERIC=fr_FR.UTF-8" } << "fr_FR" << "en_US";
    QTest::newRow("LC_ALL over both")
            << QStringList{ "LANG=en_US.UTF-8", "LC_NUMERIC=fr_FR.UTF-8",
                            "LC_MONETARY=ja_JP.UTF-8", "LC_ALL=de_DE.UTF-8" }
            << "de_DE" << "de_DE";
    QTest::newRow("empty LC_ALL is skipped")
            << QStringList{ "LC_ALL=", "LANG=fr_FR.UTF-8", "LC_MONETARY=de_DE@euro" }
            << "fr_FR" << "de_DE";
    QTest::newRow("POSIX is C") << QStringList{ "LANG=POSIX" } << "C" << "C";
    QTest::newRow("messages do not count")
            << QStringList{ "LC_MESSAGES=de_DE.UTF-8", "LANG=en_GB.UTF-8" } << "en_GB" << "en_GB";
}

void TestReport::readsEachCategoryFromItsVariables()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, numbers);
    QFETCH(QString, currency);

    const RegionalSettings regional = regionalSettingsFromEnvironment(environmentOf(environment));
    QCOMPARE(regional.numbers().name(), numbers);
    QCOMPARE(regional.currency().name(), currency);
}

QTEST_GUILESS_MAIN(TestReport)
#include "test_report.moc"
