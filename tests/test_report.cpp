// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "tests/installed_locales.h"
#include "figures/regional_data.h"
#include "tests/process_environment.h"

#include <QTest>

#include <unicode/uvernum.h>

#include <limits>

// Pins the text of the fuel report to the character, from whole reports down to single numbers and
// amounts. The report tests take the full path: regional settings, entries typed with that
// locale's decimal mark, computed figures, then the written or spoken text. The number and
// currency tests call one formatter directly, so a failure there points at the formatting and not
// at the computation. Each _data slot fills the table that Qt Test feeds row by row to the slot of
// the same name, after initTestCase has checked that the needed locales are there.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheReport_data();
    void writesTheReport();
    void speaksTheReport_data();
    void speaksTheReport();
    void writesGeneralNumbers_data();
    void writesGeneralNumbers();
    void writesCurrency_data();
    void writesCurrency();
    void writesMoneyAsItsRegionDoes_data();
    void writesMoneyAsItsRegionDoes();
    void alwaysHasFiveLines_data();
    void alwaysHasFiveLines();
};

// The report of 100 km on 45.4 litres costing 62.1, as each locale writes it.

// The rows read regions of the C library's locales: without them they would
// fail one by one with plain mismatches.
void TestReport::initTestCase()
{
    // Qt Test runs no other test slot once initTestCase has failed, so this message stands in
    // place of the mismatches.
    const QString missing = missingLocales();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void TestReport::writesTheReport_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("kilometres");
    QTest::addColumn<QString>("expected");

    // The inputs keep the figures easy to follow: 100 km is 62.1 miles and 45.4 litres are 10
    // gallons, so 62.1 / 10 gives 6.21 miles per gallon, and a cost of 62.1 over 62.1 miles gives
    // 1.00.
    QTest::newRow("en_US") << QStringList{ "LANG=en_US.UTF-8" } << "100"
                           << "Miles: 62.1\r\nGallons: 10\r\nMiles/Gallon: 6.21\r\n"
                              "Cents/Mile: $1.00\r\nLitres/100 Km: 45.4";
    QTest::newRow("de_DE") << QStringList{ "LANG=de_DE.UTF-8" } << "100"
                           << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                                      "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    QTest::newRow("fr_FR") << QStringList{ "LC_ALL=fr_FR.UTF-8" } << "100"
                           << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                                      "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    // The currency's decimals apply to the amount alone: the yen loses them, the other lines keep
    // theirs. The symbol is the full-width U+FFE5.
    QTest::newRow("ja_JP yen have no decimals")
            << QStringList{ "LANG=ja_JP.UTF-8" } << "100"
            << QString("Miles: 62.1\r\nGallons: 10\r\nMiles/Gallon: 6.21\r\n"
                       "Cents/Mile: \uffe51\r\nLitres/100 Km: 45.4");
    QTest::newRow("English speaker in Germany")
            << QStringList{ "LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8",
                            "LC_MONETARY=de_DE.UTF-8" }
            << "100" << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                       "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    // The amount keeps the decimal comma of the monetary locale and does not take the point of the
    // other lines.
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
                                      "Cents/Mile: \u200f\u0661\u066b\u0660\u0660\u00a0\u062c.\u0645.\u200f\r\n"
                                      "Litres/100 Km: \u0664\u0665\u066b\u0664");
    // The rial amount has no decimals, and its symbol comes first, behind a left-to-right mark,
    // U+200E, which is invisible but part of the compared text.
    QTest::newRow("fa_IR") << QStringList{ "LC_ALL=fa_IR.UTF-8" } << "100"
                           << QString("Miles: \u06f6\u06f2\u066b\u06f1\r\n"
                                      "Gallons: \u06f1\u06f0\r\n"
                                      "Miles/Gallon: \u06f6\u066b\u06f2\u06f1\r\n"
                                      "Cents/Mile: \u200e\u0631\u06cc\u0627\u0644\u00a0\u06f1\r\n"
                                      "Litres/100 Km: \u06f4\u06f5\u066b\u06f4");
    // A negative distance turns the sign of each figure that depends on it; the gallons come from
    // the litres alone and stay 10. Swedish writes U+2212 instead of the ASCII hyphen, in numbers
    // and money alike.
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
    // The decimal mark is the numeric locale's own, 45,4 for de_DE, but the digits are ASCII in
    // every row, ar_EG and fa_IR included.
    const TripEntries entries{ kilometres, "45" + decimal + "4", "62" + decimal + "1" };
    const FiguresOutcome outcome = ComputeFuelFigures(entries, regional);
    // std::get throws if the outcome holds another alternative. QVERIFY leaves the test before
    // that, so a rejected entry shows as a plain failure here.
    QVERIFY(std::holds_alternative<FuelFigures>(outcome));
    QCOMPARE(FormatFiguresReport(std::get<FuelFigures>(outcome), regional), expected);
}

// The same report as sentences for a screen reader: the labels in words, each
// figure as the report writes it and ended by a full stop.
void TestReport::speaksTheReport_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("kilometres");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US") << "en_US" << "100"
                           << "Miles 62.1. Gallons 10. Miles per gallon 6.21. "
                              "Cents per mile $1.00. Litres per 100 kilometres 45.4.";
    QTest::newRow("de_DE") << "de_DE" << "100"
                           << QString("Miles 62,1. Gallons 10. Miles per gallon 6,21. "
                                      "Cents per mile 1,00\u00a0€. "
                                      "Litres per 100 kilometres 45,4.");
    // The cost of 62.1 over -6.21e+08 miles is -0.0000001, which rounds to $0.00 and loses its
    // minus. 45.4 litres over -1e9 km, times 100, is -4.54e-06.
    QTest::newRow("en_US negative distance, exponent form") << "en_US" << "-1e9"
            << "Miles -6.21e+08. Gallons 10. Miles per gallon -6.21e+07. "
               "Cents per mile $0.00. Litres per 100 kilometres -4.54e-06.";
}

void TestReport::speaksTheReport()
{
    QFETCH(QString, locale);
    QFETCH(QString, kilometres);
    QFETCH(QString, expected);

    const RegionalSettings regional{ QLocale(locale) };
    const QString &decimal = regional.data().decimalSeparator;
    const TripEntries entries{ kilometres, "45" + decimal + "4", "62" + decimal + "1" };
    const FiguresOutcome outcome = ComputeFuelFigures(entries, regional);
    QVERIFY(std::holds_alternative<FuelFigures>(outcome));
    QCOMPARE(FormatSpokenFiguresReport(std::get<FuelFigures>(outcome), regional), expected);
}

void TestReport::writesGeneralNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // The form follows printf's %g: six significant digits, trailing zeros dropped, and an
    // exponent from a million on or below 0.0001.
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
    // Negative zero equals zero but carries a sign bit, for which printf would write -0; the
    // report shows no such sign.
    QTest::newRow("negative zero prints as zero") << "en_US" << -0.0 << "0";
    QTest::newRow("largest double") << "en_US" << std::numeric_limits<double>::max()
                                    << "1.79769e+308";
    // The literal is read as the smallest subnormal double, about 4.94066e-324, and that value is
    // written, not the 5 of the source.
    QTest::newRow("subnormal") << "en_US" << 5e-324 << "4.94066e-324";
    QTest::newRow("sv_SE minus") << "sv_SE" << -62.1 << QString("\u221262,1");
    // The number's own sign is the locale's U+2212, while the exponent keeps an ASCII plus.
    QTest::newRow("sv_SE minus in exponent form") << "sv_SE" << -1234567.0
                                                  << QString("\u22121,23457e+06");
    // The exponent mark as Qt's data has it (CLDR 46 changed it).
    QTest::newRow("ar_EG exponent form")
            << "ar_EG" << -1234567.0
            << QString("\u061c-\u0661\u066b\u0662\u0663\u0664\u0665\u0667")
                       + QLocale(QLocale::Arabic, QLocale::Egypt).exponential()
                       + QString("\u061c+\u0660\u0666");
    QTest::newRow("ar_EG no grouping") << "ar_EG" << 12345.0
                                       << QString("\u0661\u0662\u0663\u0664\u0665");
    // Digits and decimal mark are separate choices of a locale: here Bengali digits stand around
    // an ASCII point.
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

    // A name with a codeset or modifier goes through fromLocaleNames, which also serves regions
    // that Qt lacks, such as li_NL; a plain name is handed to QLocale directly.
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
    // The sign has to be judged after rounding: -0.001 comes to zero cents, and -$0.00 would be
    // wrong.
    QTest::newRow("en_US rounds to nothing") << "en_US" << -0.001 << "$0.00";
    QTest::newRow("negative zero") << "en_US" << -0.0 << "$0.00";
    QTest::newRow("de_DE negative") << "de_DE" << -1.5 << QString("-1,50\u00a0€");
    QTest::newRow("de_DE grouping") << "de_DE" << 1234.5 << QString("1.234,50\u00a0€");
    // With no decimals, 0.6 rounds up to 1, and the -0.4 of the next row to 0 without its sign.
    QTest::newRow("ja_JP rounds to whole yen") << "ja_JP" << 0.6 << QString("\uffe51");
    QTest::newRow("ja_JP rounds to nothing") << "ja_JP" << -0.4 << QString("\uffe50");
    QTest::newRow("de_CH") << "de_CH" << 1.0 << QString("CHF\u00a01.00");
}

void TestReport::writesCurrency()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(FormatCurrencyValue(value, RegionalSettings(QLocale(locale))), expected);
}

// Where the data changed between releases, the text each gives: measured on
// ICU 72 (CLDR 42) with glibc 2.36, Debian 12, and ICU 76 (CLDR 46) with
// glibc 2.41, Debian 13.
namespace {
// Both constants are settled at compile time from the headers, so the expected text follows the
// ICU and glibc the test is built with. Run against other releases, the rows that use them can
// fail.
constexpr bool IcuBefore76 = U_ICU_VERSION_MAJOR_NUM < 76;
constexpr bool GlibcBefore241 = __GLIBC__ == 2 && __GLIBC_MINOR__ < 41;
} // namespace

// Money as CLDR's standard currency form writes it where ICU has the
// region, as the C library's strfmon does where it has not; in the digits
// of the general numbers. Locales named as in LANG; the numeric locale is
// the monetary one unless a row names another.
void TestReport::writesMoneyAsItsRegionDoes_data()
{
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("money");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Gives one name to both columns. The rows at the end that mix two locales call newRow
    // themselves.
    const auto row = [](const char *tag, const char *locale, double value, const QString &expected) {
        QTest::newRow(tag) << QString(locale) << QString(locale) << value << expected;
    };
    // The places, marks and rounding that a mix of Qt's and the C library's
    // data got wrong.
    row("de_CH symbol first", "de_CH.UTF-8", 1234.5, QString("CHF\u00a01\u2019234.50"));
    // Five digits: CLDR 46 groups it_CH's four no more.
    row("it_CH symbol first", "it_CH.UTF-8", 12345.5, QString("CHF\u00a012\u2019345.50"));
    // The language alone does not settle the mark: fr_CH money has a decimal point where fr_FR has
    // a comma.
    row("fr_CH decimal point", "fr_CH.UTF-8", 0.38, QString("0.38\u00a0CHF"));
    row("de_AT groups and symbol first", "de_AT.UTF-8", 1234567.891, QString("\u20ac\u00a01.234.567,89"));
    row("bn_IN symbol first, Bengali digits", "bn_IN.UTF-8", 1234.5,
        QString("\u20b9\u09e7,\u09e8\u09e9\u09ea.\u09eb\u09e6"));
    // 1234.5 lies midway between 1234 and 1235, and half to even picks 1234; rounding half up
    // would give 1,235. The sq_AL row below rests on the same rule.
    row("ja_JP rounds half to even", "ja_JP.UTF-8", 1234.5, QString("\uffe51,234"));
    row("be_BY rouble", "be_BY.UTF-8", 1.0, QString("1,00\u00a0Br"));
    row("sq_AL no decimals", "sq_AL.UTF-8", 1234.5, QString("1234\u00a0Lek\u00eb"));
    // Grouping starts at five digits in es_ES, so this amount has no separator while the millions
    // in the next row have two.
    row("es_ES four digits stay ungrouped", "es_ES.UTF-8", 1234.5, QString("1234,50\u00a0\u20ac"));
    row("es_ES millions", "es_ES.UTF-8", 1234567.891, QString("1.234.567,89\u00a0\u20ac"));
    row("pl_PL millions", "pl_PL.UTF-8", 1234567.891, QString("1\u00a0234\u00a0567,89\u00a0z\u0142"));
    row("bg_BG millions", "bg_BG.UTF-8", 1234567.891, QString("1\u00a0234\u00a0567,89\u00a0\u043b\u0432."));
    row("en_IN lakh", "en_IN.UTF-8", 1234567.891, QString("\u20b912,34,567.89"));
    row("hr_HR euro", "hr_HR.UTF-8", 1.0, QString("1,00\u00a0\u20ac"));
    // The region's tender today, where the C library's data names another.
    row("es_VE the sovereign bolivar, not VEF", "es_VE.UTF-8", 1234.5, QString("Bs.S\u00a01.234,50"));
    row("tk_TM TMT, not TMM", "tk_TM.UTF-8", 1234.5, QString("1\u00a0234,50\u00a0TMT"));
    row("tr_CY the euro, not the lira", "tr_CY.UTF-8", 1234.5, QString("\u20ac1.234,50"));
    row("ar_EG Arabic digits", "ar_EG.UTF-8", 1.0,
        QString("\u200f\u0661\u066b\u0660\u0660\u00a0\u062c.\u0645.\u200f"));
    // The point is the group separator, not a decimal mark: the dinar is written in whole units,
    // and 1234.5 goes to the even 1234.
    row("sr_RS@latin dinar", "sr_RS.UTF-8@latin", 1234.5, QString("1.234\u00a0RSD"));
    // The two texts differ only in the no-break space after the rupee sign.
    row("ks_IN@devanagari rupee", "ks_IN.UTF-8@devanagari", 1234.5,
        QString(IcuBefore76 ? "\u20b91,234.50" : "\u20b9\u00a01,234.50"));

    // Each negative form: a minus, never brackets.
    row("sign before the symbol", "en_US.UTF-8", -8.5, "-$8.50");
    row("sign before the symbol, en_SG", "en_SG.UTF-8", -8.5, "-$8.50");
    row("sign before the symbol, en_HK", "en_HK.UTF-8", -8.5, "-HK$8.50");
    row("sign before the symbol, ms_MY", "ms_MY.UTF-8", -8.5, QString("-RM\u00a08.50"));
    row("sign before the spaced symbol, de_AT", "de_AT.UTF-8", -8.5, QString("-\u20ac\u00a08,50"));
    row("sign before the symbol, ja_JP", "ja_JP.UTF-8", -8.5, QString("-\uffe58"));
    row("sign before the amount, symbol after", "fr_CA.UTF-8", -8.5, QString("-8,50\u00a0$"));
    // The dong has no decimals, so -8.5 is rounded half to even, to -8.
    row("sign before the amount, vi_VN", "vi_VN.UTF-8", -8.5, QString("-8\u00a0\u20ab"));
    row("the region's minus, hr_HR", "hr_HR.UTF-8", -8.5, QString("\u22128,50\u00a0\u20ac"));
    // The minus takes the place of the no-break space that the positive de_CH amount has after
    // CHF.
    row("sign after the symbol", "de_CH.UTF-8", -8.5, "CHF-8.50");
    // The minus is U+2212 in both texts; what changes with ICU 76 is the side on which the symbol
    // stands.
    row("the region's minus", "nb_NO.UTF-8", -8.5,
        QString(IcuBefore76 ? "kr\u00a0\u22128,50" : "\u22128,50\u00a0kr"));
    // The minus is the last character, so code that looks for a sign only in front of the digits
    // would miss it.
    row("sign after the amount", "fy_NL.UTF-8", -8.5, QString("\u20ac\u00a08,50-"));
    // U+200F and U+200E steer the layout of right-to-left text. They are invisible but compared
    // like any other character, and the minus comes after both, not at the start of the string.
    row("sign within direction marks, he_IL", "he_IL.UTF-8", -8.5,
        QString("\u200f\u200e-8.50\u00a0\u200f\u20aa"));
    row("sign within direction marks, ar_SA", "ar_SA.UTF-8", -8.5,
        QString("\u061c-\u200f\u0668\u066b\u0665\u0660\u00a0\u0631.\u0633.\u200f"));
    row("rounds to nothing", "en_US.UTF-8", -0.001, "$0.00");
    row("de_DE@euro", "de_DE@euro", -8.5, QString("-8,50\u00a0\u20ac"));

    // Regions ICU has no data for, as the C library's strfmon writes them.
    row("li_NL", "li_NL.UTF-8", 1.0, QString("\u20ac 1,00"));
    // The space after the symbol is an ordinary one, not the U+00A0 of the ICU rows, and it stays
    // when a minus follows.
    row("li_NL sign after the symbol", "li_NL.UTF-8", -8.5, QString("\u20ac -8,50"));
    // Zero carries no minus on the strfmon path either, whether it comes from rounding or is a
    // negative zero as in the next row.
    row("li_NL rounds to nothing", "li_NL.UTF-8", -0.001, QString("\u20ac 0,00"));
    row("li_NL negative zero", "li_NL.UTF-8", -0.0, QString("\u20ac 0,00"));
    row("oc_FR", "oc_FR.UTF-8", 1.0, QString(GlibcBefore241 ? "1,00 \u20ac" : "1,00\u20ac"));
    row("wa_BE", "wa_BE.UTF-8", 1.0, QString("1,00 \u20ac"));
    row("ar_IN, which ICU has only as Arabic, rupee", "ar_IN.UTF-8", 1.0, QString("\u20b91.00"));
    // This currency has three decimals, so 8.5 becomes 8.500 before the minus is added at the end.
    row("ber_DZ sign after the amount", "ber_DZ.UTF-8", -8.5, QString("\u062f.\u062c. 8.500-"));
    row("C", "C", -8.5, "-8.50");

    // One digit script per report: the money takes the general numbers'.
    QTest::newRow("Egyptian money, English numbers")
            << "en_US.UTF-8" << "ar_EG.UTF-8" << 1234.5
            << QString("\u200f1,234.50\u00a0\u062c.\u0645.\u200f");
    // The Arabic marks U+066C and U+066B come with the digits, and the dollar sign goes behind the
    // amount after a no-break space, though en_US on its own writes $1,234.50.
    QTest::newRow("English money, Egyptian numbers")
            << "ar_EG.UTF-8" << "en_US.UTF-8" << 1234.5
            << QString("\u0661\u066c\u0662\u0663\u0664\u066b\u0665\u0660\u00a0$");
    // On the strfmon path only the digits change: li_NL's decimal comma stays, where the ICU row
    // above takes the Egyptian marks too.
    QTest::newRow("strfmon's money, Egyptian numbers")
            << "ar_EG.UTF-8" << "li_NL.UTF-8" << -8.5 << QString("\u20ac -\u0668,\u0665\u0660");
    QTest::newRow("C's money, Persian numbers")
            << "fa_IR.UTF-8" << "C.UTF-8" << 0.38 << QString("\u06f0.\u06f3\u06f8");
}

void TestReport::writesMoneyAsItsRegionDoes()
{
    QFETCH(QString, numbers);
    QFETCH(QString, money);
    QFETCH(double, value);
    QFETCH(QString, expected);

    // The numeric name comes first, the monetary one second. Swapped arguments would go unnoticed
    // in the rows made by row(), where both are equal; only the mixed rows tell them apart.
    QCOMPARE(FormatCurrencyValue(value, RegionalSettings::fromLocaleNames(numbers, money)), expected);
}

void TestReport::alwaysHasFiveLines_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -8.0;
    // Written out without an exponent, this value has 309 digits before the decimal mark.
    QTest::newRow("largest") << std::numeric_limits<double>::max();
    // lowest() is the largest double negated; min() would be the smallest positive normal number.
    QTest::newRow("most negative") << std::numeric_limits<double>::lowest();
    QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min();
}

void TestReport::alwaysHasFiveLines()
{
    QFETCH(double, value);

    // One value fills all five figures, so the general number form and the currency form both meet
    // each extreme.
    const QString report = FormatFiguresReport({ value, value, value, value, value },
                                               RegionalSettings(QLocale(u"en_US")));
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith("Miles: "));
    QVERIFY(lines[1].startsWith("Gallons: "));
    QVERIFY(lines[2].startsWith("Miles/Gallon: "));
    QVERIFY(lines[3].startsWith("Cents/Mile: "));
    QVERIFY(lines[4].startsWith("Litres/100 Km: "));
    // Splitting at \r\n leaves a bare \n inside a line unnoticed; counting every \n catches it.
    QCOMPARE(report.count(u'\n'), 4);
    QVERIFY(!lines[4].isEmpty());
}

QTEST_GUILESS_MAIN(TestReport)
#include "test_report.moc"
