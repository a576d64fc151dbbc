// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "figures/regional_data.h"
#include "tests/process_environment.h"

#include <QTest>

// Checks which locales the regional settings choose and which number marks they carry. Each _data
// slot fills a table, and Qt Test runs the slot of the same name once per row, which reads its
// columns through QFETCH. The first pair goes from environment variables to a numbers locale and a
// currency locale, the second from a numeric locale to its group marks, the third from a loosely
// spelt name to a whole report.
class TestRegionalSettings : public QObject
{
    Q_OBJECT

private slots:
    void readsEachCategoryFromItsVariables_data();
    void readsEachCategoryFromItsVariables();
    void takesGroupsFromTheNumericLocale_data();
    void takesGroupsFromTheNumericLocale();
    void takesAnySpellingOfALocaleName_data();
    void takesAnySpellingOfALocaleName();
};

void TestRegionalSettings::readsEachCategoryFromItsVariables_data()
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
    // Four different countries show the order: LC_ALL beats the category's own variable, which
    // beats LANG in the rows above.
    QTest::newRow("LC_ALL over both")
            << QStringList{ "LANG=en_US.UTF-8", "LC_NUMERIC=fr_FR.UTF-8",
                            "LC_MONETARY=ja_JP.UTF-8", "LC_ALL=de_DE.UTF-8" }
            << "de_DE" << "de_DE";
    // Numbers fall through to LANG, while money takes LC_MONETARY. The modifier is no part of the
    // expected name, so de_DE@euro shows as de_DE.
    QTest::newRow("empty LC_ALL is skipped")
            << QStringList{ "LC_ALL=", "LANG=fr_FR.UTF-8", "LC_MONETARY=de_DE@euro" }
            << "fr_FR" << "de_DE";
    QTest::newRow("POSIX is C") << QStringList{ "LANG=POSIX" } << "C" << "C";
    QTest::newRow("messages do not count")
            << QStringList{ "LC_MESSAGES=de_DE.UTF-8", "LANG=en_GB.UTF-8" } << "en_GB" << "en_GB";
}

void TestRegionalSettings::readsEachCategoryFromItsVariables()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, numbers);
    QFETCH(QString, currency);

    const RegionalSettings regional = regionalSettingsFromEnvironment(environmentOf(environment));
    QCOMPARE(regional.numbers().name(), numbers);
    QCOMPARE(regional.currency().name(), currency);
}

// The groups a locale writes.
void TestRegionalSettings::takesGroupsFromTheNumericLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("secondary");

    QTest::newRow("C writes no groups") << "C" << "" << 0 << 0;
    QTest::newRow("en_US") << "en_US" << "," << 3 << 3;
    QTest::newRow("de_DE") << "de_DE" << "." << 3 << 3;
    // The sizes are the same as for de_DE: that es_ES leaves four digits ungrouped does not show
    // in these three marks.
    QTest::newRow("es_ES groups from five digits on") << "es_ES" << "." << 3 << 3;
    // The primary group is the one next to the decimal mark, the secondary each one to its left:
    // 1234567 becomes 12,34,567.
    QTest::newRow("en_IN lakh") << "en_IN" << "," << 3 << 2;
    QTest::newRow("fr_FR narrow no-break space")
            << "fr_FR" << "\u202f" << 3 << 3;
    QTest::newRow("sv_SE no-break space")
            << "sv_SE" << "\u00a0" << 3 << 3;
    QTest::newRow("de_CH apostrophe") << "de_CH" << "\u2019" << 3 << 3;
    QTest::newRow("ar_EG Arabic separator") << "ar_EG" << "\u066c" << 3 << 3;
}

void TestRegionalSettings::takesGroupsFromTheNumericLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    QFETCH(int, primary);
    QFETCH(int, secondary);

    // The currency locale has no say in how numbers are read.
    const RegionalSettings regional{ QLocale(locale), QLocale(u"ja_JP") };
    const EntryMarks &marks = regional.data().numberMarks;
    // Marks taken from ja_JP by mistake would show here as a comma, where de_DE, for one, expects
    // a point.
    QCOMPARE(marks.groupSeparator, separator);
    QCOMPARE(marks.primaryGroupSize, primary);
    QCOMPARE(marks.secondaryGroupSize, secondary);
}

// A name spelt as users spell it gives the locale's own report: numbers and
// money alike, not Qt's guess beside C's money.
void TestRegionalSettings::takesAnySpellingOfALocaleName_data()
{
    QTest::addColumn<QString>("spelt");
    QTest::addColumn<QString>("locale");

    QTest::newRow("territory in lower case") << "de_de.UTF-8" << "de_DE.UTF-8";
    QTest::newRow("without a codeset") << "fr_ch" << "fr_CH.UTF-8";
    QTest::newRow("language in upper case") << "DE_ch.utf8" << "de_CH.UTF-8";
    QTest::newRow("utf8") << "de_AT.utf8" << "de_AT.UTF-8";
    QTest::newRow("UTF8") << "es_ES.UTF8" << "es_ES.UTF-8";
    QTest::newRow("another codeset") << "de_DE.ISO-8859-1" << "de_DE.UTF-8";
    // The full name has the codeset before the modifier, so the missing part belongs in the
    // middle, not at the end.
    QTest::newRow("modifier without a codeset") << "sr_RS@latin" << "sr_RS.UTF-8@latin";
    QTest::newRow("modifier, territory in lower case") << "sr_rs.utf8@latin" << "sr_RS.UTF-8@latin";
    QTest::newRow("a region Qt lacks, lower case") << "li_nl" << "li_NL.UTF-8";
    // Case counts in the modifier: @Latin is not @latin, so the report expected is that of sr_RS
    // with no modifier.
    QTest::newRow("a modifier the C library does not know") << "sr_RS.UTF-8@Latin" << "sr_RS.UTF-8";
}

void TestRegionalSettings::takesAnySpellingOfALocaleName()
{
    QFETCH(QString, spelt);
    QFETCH(QString, locale);

    // The fourth figure is the one written as money. Negative and above a thousand, it brings
    // sign, symbol, grouping and decimals into the comparison.
    const FuelFigures figures{ 62.1, 10, 6.21, -1234.5, 45.4 };
    const QString expected = FormatFiguresReport(figures, RegionalSettings::fromLocaleNames(locale, locale));
    // If both names fell back to C, the reports would agree and the last comparison would prove
    // nothing; this rules that out first.
    QVERIFY(expected != FormatFiguresReport(figures, RegionalSettings::fromLocaleNames("C", "C")));
    QCOMPARE(FormatFiguresReport(figures, RegionalSettings::fromLocaleNames(spelt, spelt)), expected);
}

QTEST_GUILESS_MAIN(TestRegionalSettings)
#include "test_regional_settings.moc"
