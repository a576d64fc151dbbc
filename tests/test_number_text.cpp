// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "tests/installed_locales.h"
#include "tests/exact_double.h"

#include <QTest>

#include <cmath>
#include <limits>

// Runs a Qt Test program over tables of typed entries and checks the doubles they are read as, and
// how a box that was not read whole is described. A _data slot fills a table and the slot of the
// same name then runs once per row, fetching the columns by name. A row carries its own locale,
// from which the test builds fresh settings, so rows share no state and their order does not
// matter. The first three tables build the settings from a QLocale, the later ones from C library
// locale names. Results go through QCOMPARE_EXACT, because plain QCOMPARE compares doubles with a
// tolerance and would hide rounding errors.
class TestNumberText : public QObject
{
    Q_OBJECT

private:
    // Stands outside the slots section because Qt Test runs private slots as tests. It needs a
    // current data row to fetch from, so it can be called from a test that has a table, not from
    // initTestCase.
    static void checkConversion();

private slots:
    // Qt Test calls a slot of this name once before the first test, and a failure in it keeps the
    // tests from running.
    void initTestCase();
    // The _data suffix ties this table to the slot named without it. Renaming one of the two
    // without the other leaves the test without rows, and its QFETCH calls then fail.
    void convertsTheLeadingNumber_data();
    void convertsTheLeadingNumber();
    void readsRegionalGroups_data();
    void readsRegionalGroups();
    void readsDigitsOfEveryScript_data();
    void readsDigitsOfEveryScript();
    void readsNumbersAsPeopleTypeThem_data();
    void readsNumbersAsPeopleTypeThem();
    void readsAmountsAsPeopleWriteThem_data();
    void readsAmountsAsPeopleWriteThem();
    // Has no _data partner, so it runs once and fetches no columns.
    void readsTheCostWithTheMonetaryLocale();
    void judgesWhatWasReadWhole_data();
    void judgesWhatWasReadWhole();
};

namespace {

// Declares the columns shared by the tables that expect a double. The names are the keys that
// QFETCH looks up, and a row must stream its values in this order: locale, text, expected.
void addEntryColumns()
{
    QTest::addColumn<QString>("locale");
    // Qt Test turns a plain literal streamed into a QString column into a QString. Rows with
    // escapes beyond ASCII spell the QString out.
    QTest::addColumn<QString>("text");
    // The streamed type is checked against the column when the table is filled, so expected values
    // are written as 100.0; the int 100 would stop the run.
    QTest::addColumn<double>("expected");
}

} // namespace

// The rows read regions of the C library's locales: without them they would
// fail one by one with plain mismatches.
void TestNumberText::initTestCase()
{
    const QString missing = missingLocales();
    // The returned text is both condition and message: empty passes, anything else fails and is
    // printed as the reason.
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void TestNumberText::convertsTheLeadingNumber_data()
{
    addEntryColumns();

    // What the overflow rows expect: a number too large for a double becomes an infinity of its
    // sign, neither the largest double nor zero.
    const double infinity = std::numeric_limits<double>::infinity();
    // 1 << 20 is 1,048,576 digits. Read as a whole number this is far beyond the range of a
    // double; read after a point it is as good as 1/9.
    const QString megabyte(1 << 20, u'1');
    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");

    QTest::newRow("plain") << en << "100" << 100.0;
    // Text that holds no number reads as 0.0. The value alone therefore cannot tell an empty box
    // from a typed zero; judgesWhatWasReadWhole covers that difference.
    QTest::newRow("empty") << en << "" << 0.0;
    QTest::newRow("blanks only") << en << "   " << 0.0;
    QTest::newRow("leading blanks") << en << " \t 42" << 42.0;
    // A no-break space before the number is skipped like a plain blank or a tab.
    QTest::newRow("leading no-break space") << en << QString("\u00a07") << 7.0;
    QTest::newRow("plus sign") << en << "+5" << 5.0;
    QTest::newRow("minus sign") << en << "-5" << -5.0;
    // The sign has to survive although the value is zero. The operator == takes -0.0 and 0.0 as
    // equal, so this row is as strict as QCOMPARE_EXACT is about the sign.
    QTest::newRow("minus zero") << en << "-0" << -0.0;
    // In a plain number the digits must follow the sign directly. ConvertAmountText is more
    // lenient: it reads "- 8,50 €" as -8.5 in a later table.
    QTest::newRow("blank after sign") << en << "- 5" << 0.0;
    QTest::newRow("two signs") << en << "+-5" << 0.0;
    QTest::newRow("trailing unit") << en << "100km" << 100.0;
    QTest::newRow("letters") << en << "abc" << 0.0;
    QTest::newRow("point") << en << "45.4" << 45.4;
    // One digit follows the comma, so it cannot separate thousands and is taken as the decimal
    // mark. With three digits, as in "1,500", the same comma would group.
    QTest::newRow("comma before no whole group is a point in English") << en << "45,4" << 45.4;
    QTest::newRow("regional comma") << de << "45,4" << 45.4;
    QTest::newRow("point in German") << de << "45.4" << 45.4;
    // The 2 is no whole group, so the first point is the decimal mark, and a number has one of
    // those: reading stops before the second point and leaves ".3" over.
    QTest::newRow("second separator ends") << en << "1.2.3" << 1.2;
    QTest::newRow("mixed separators end at the second") << de << "1,2.3" << 1.2;
    QTest::newRow("leading point") << en << ".5" << 0.5;
    QTest::newRow("signed leading point") << en << "-.5" << -0.5;
    QTest::newRow("trailing point") << en << "5." << 5.0;
    // A digit before the point is enough for a mantissa. The empty fraction does not stop the
    // exponent from being read: 5 x 10^3 is 5000.
    QTest::newRow("trailing point, then an exponent") << en << "5.e3" << 5000.0;
    QTest::newRow("lone point") << en << "." << 0.0;
    QTest::newRow("leading zeros") << en << "00012.50" << 12.5;
    QTest::newRow("exponent") << en << "1e3" << 1000.0;
    QTest::newRow("capital exponent") << en << "2.5E-3" << 0.0025;
    QTest::newRow("exponent with plus") << en << "1e+2" << 100.0;
    // An e counts as an exponent when digits follow it, with or without a sign between. Otherwise
    // the reader has to step back to before the e, so "1e+" is 1 and both the e and the plus are
    // left unread.
    QTest::newRow("bare e ends the number") << en << "1e" << 1.0;
    QTest::newRow("e and sign end the number") << en << "1e+" << 1.0;
    QTest::newRow("e and letter end the number") << en << "7ex" << 7.0;
    QTest::newRow("exponent without mantissa") << en << "e5" << 0.0;
    // Leading zeros must not count towards the size of the exponent. This one is 3, so the value
    // is 1000, however many characters it takes to write.
    QTest::newRow("exponent with many leading zeros") << en << "1e0000000000000000000003" << 1000.0;
    QTest::newRow("beyond range") << en << "1e400" << infinity;
    QTest::newRow("beyond range negative") << en << "-1e400" << -infinity;
    // The largest double is about 1.7977e308. 1.8e308 lies more than half a step above it, so
    // rounding to nearest gives infinity, while the next row must still give the finite maximum.
    QTest::newRow("just beyond the largest double") << en << "1.8e308" << infinity;
    QTest::newRow("the largest double") << en << "1.7976931348623157e308"
                                        << std::numeric_limits<double>::max();
    // The smallest positive double is about 4.94e-324, and a value below half of that rounds to
    // zero.
    QTest::newRow("below the smallest double") << en << "1e-400" << 0.0;
    // 1e-320 is below the smallest normal double, about 2.2e-308, but a subnormal can still hold
    // it. A reader that flushed small values to zero would fail here.
    QTest::newRow("subnormal") << en << "1e-320" << 1e-320;
    // The exponents of these rows do not fit a 32-bit integer. If their digits were added up
    // without a limit they could wrap round to a small or negative value, and the result would
    // look like an ordinary number.
    QTest::newRow("huge exponent") << en << "1e99999999999999999999" << infinity;
    QTest::newRow("huge negative exponent") << en << "1e-99999999999999999999" << 0.0;
    // A zero mantissa decides the result before the exponent does: zero times any power of ten is
    // zero, not infinity and not NaN.
    QTest::newRow("zero with huge exponent") << en << "0e99999999999" << 0.0;
    // After 400 zeros the digit 1 stands at the 401st place, so the mantissa is 1e-401 and the
    // whole is 1e-401 x 1e400 = 0.1. Judging the exponent by itself would wrongly give infinity.
    QTest::newRow("zeros after the point balance the exponent")
            << en << QString("0." + QString(400, u'0') + "1e400") << 0.1;
    // Here the place of the digit and the exponent do not cancel: 1e-4001 x 1e40500 is 1e36499,
    // beyond range. An exponent cut off or capped too early could miss this.
    QTest::newRow("zeros after the point do not balance a five-digit exponent")
            << en << QString("0." + QString(4000, u'0') + "1e40500") << infinity;
    // The C library's strtod accepts "inf", "nan" and hexadecimal such as "0x10", which it reads
    // as 16. These three rows keep such forms out: the last one stops at the x and gives the 0
    // before it.
    QTest::newRow("inf is not a number") << en << "inf" << 0.0;
    QTest::newRow("nan is not a number") << en << "nan" << 0.0;
    QTest::newRow("no hexadecimal") << en << "0x10" << 0.0;
    // Unicode gives the superscript two a digit value without counting it among the decimal
    // digits, so a test for a digit value alone would let it through.
    QTest::newRow("superscript digits are no digits") << en << QString("\u00b2") << 0.0;
    QTest::newRow("correctly rounded") << en << "0.1" << 0.1;
    // 2^53 + 1 is a tie between two doubles: to even, unless any later digit
    // tips it, however far along.
    QTest::newRow("tie rounds to even") << en << "9007199254740993" << 9007199254740992.0;
    // The doubles on either side are 9007199254740992 and 9007199254740994. The final 1, two
    // thousand zeros along, puts the value above the middle, so dropped digits must still count as
    // "more than nothing".
    QTest::newRow("far digit breaks the tie")
            << en << QString("9007199254740993." + QString(2000, u'0') + "1") << 9007199254740994.0;
    // Exact halfway points between two doubles: even, unless one more digit
    // tips them. The second has about 750 significant digits, so cutting the
    // mantissa any shorter would round it wrongly.
    const QString halfAboveOne = QStringLiteral("1.00000000000000011102230246251565404236316680908203125");
    // This is 2^-1075, half of the smallest positive double, 2^-1074. The tie lies between zero
    // and that double, and zero is the even side.
    const QString halfBelowSmallest = QStringLiteral("0.") + QString(323, u'0')
            + QStringLiteral("24703282292062327208828439643411068618252990130716238221279284125033775363510437"
            "59326499181808179961898982823477228588654633283551779698981993873980053909390631"
            "50356595155702263922908583924491051844359318028499365361525003193704576782492193"
            "65623669863658480757001585769269903706311928279558551332927834338409351978015531"
            "24659726357957462276646527282722005637400648549997709659947045402082816622623785"
            "73934507363390079677619305775067401763246736009689513405355374585166611342237666"
            "78604162159680461914467291840300530057530849048765391711386591646239524912623653"
            "88187963623937328042389101867234849766823508986338858792562830275599565752445550"
            "72551893136908362547791869486679949683240497058210285131854513962138377228261454"
            "37693412532098591327667236328125");
    QTest::newRow("halfway above one rounds to even") << en << halfAboveOne << 1.0;
    // std::nextafter gives 1 + 2^-52, the double directly above 1. One digit after the tie is
    // enough to round up to it.
    QTest::newRow("just past halfway above one rounds up")
            << en << QString(halfAboveOne + "1") << std::nextafter(1.0, 2.0);
    QTest::newRow("halfway below the smallest double rounds to zero")
            << en << halfBelowSmallest << 0.0;
    // The same tie with one digit more must give the smallest positive double instead of zero.
    QTest::newRow("just past halfway below the smallest double rounds up")
            << en << QString(halfBelowSmallest + "1") << std::numeric_limits<double>::denorm_min();
    // The halfway point between two subnormals with the most significant
    // digits a halfway point has, 768: a mantissa cut at fewer reads it as
    // the lower neighbour, not the even one.
    QTest::newRow("halfway between two subnormals, 768 digits, rounds to even")
            << en << QStringLiteral("0.") + QString(307, u'0')
                    + QStringLiteral("15000000000000001110227609264959650814901295351587547230907388811598540348043445"
                    "75873256431020918825386285633455733924134850005911688666608983105841180642993156"
                    "68303051113197313495019331110818276618729885891404059627447134543258938363441861"
                    "36458276074864262625698203568234810297027717750448391937039386661128142704356026"
                    "82677017114810702903539102535833764267227512819641649718971071012667892397943190"
                    "10134527071572456382893190093847614081100798225425575529364361748964738214647139"
                    "26818500188052238322488931135538498296398154640365591424577985944292468530835700"
                    "11814636195727246640686327484767586642518181408344348327633187605973045087710890"
                    "47333950513668874790948570487132524957850409539639211185199485853622675326982803"
                    "097812350923145885417397948913276195526123046875")
            << 0x0.ac941b426dd3cp-1022;
    // The value is about 1.1 x 10^1048575, so infinity. The row also needs the reader to get
    // through a megabyte in reasonable time, since Qt Test aborts a test function that runs too
    // long.
    QTest::newRow("megabyte of digits") << en << megabyte << infinity;
    // The expected literal has 17 significant digits, enough to name the double nearest to 1/9
    // exactly.
    QTest::newRow("megabyte of digits after the point")
            << en << QString("0." + megabyte) << 0.11111111111111111;
    // The blanks before the number may be of any length; the 7 at the far end still has to be
    // found.
    QTest::newRow("megabyte of blanks") << en << QString(QString(1 << 20, u' ') + "7") << 7.0;
}

void TestNumberText::convertsTheLeadingNumber()
{
    checkConversion();
}

// Body of the first three tests, which all read plain numbers. It fetches the current row itself,
// so the callers pass nothing.
void TestNumberText::checkConversion()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);

    // The settings come from a QLocale alone. Tables whose rows depend on the C library's marks,
    // or on separate monetary settings, go through settingsOfLocale instead.
    QCOMPARE_EXACT(ConvertNumberText(text, RegionalSettings(QLocale(locale))), expected);
}

// A number typed in the user's own grouped form is read whole; where the
// groups do not fit, the number ends before the separator.
void TestNumberText::readsRegionalGroups_data()
{
    addEntryColumns();

    // Comma groups.
    QTest::newRow("en_US thousands") << "en_US" << "1,500" << 1500.0;
    // Exactly three digits follow the comma and one to three precede it, so it groups. The point
    // after the groups is then the decimal mark: 1234.5.
    QTest::newRow("en_US grouped with decimals") << "en_US" << "1,234.5" << 1234.5;
    QTest::newRow("en_US millions") << "en_US" << "1,234,567" << 1234567.0;
    // The exponent applies to the grouped number as a whole: 1500 x 10^3 is 1,500,000.
    QTest::newRow("en_US grouped, then an exponent") << "en_US" << "1,500e3" << 1500000.0;
    QTest::newRow("en_US negative grouped") << "en_US" << "-12,000" << -12000.0;
    QTest::newRow("en_US keypad comma") << "en_US" << "0,5" << 0.5;
    // Two digits after the comma make no group, and four, as in the next row, make none either. In
    // both cases the comma falls back to being the decimal mark.
    QTest::newRow("en_US comma before a short group is decimal") << "en_US" << "1,23" << 1.23;
    QTest::newRow("en_US comma before a long group is decimal") << "en_US" << "1,2345" << 1.2345;
    // Four digits stand before the comma, and a grouped number starts with at most three. The
    // comma is decimal although three digits follow it.
    QTest::newRow("en_US first group too long, so decimal") << "en_US" << "1234,567" << 1234.567;
    // A grouped number does not begin with a zero, so "0,123" is 0.123 and not 123.
    QTest::newRow("en_US first group with a leading zero, so decimal") << "en_US" << "0,123" << 0.123;
    // The two commas get different roles: the first stands before the whole group 234 and
    // separates thousands, the second before just two digits and is the decimal mark.
    QTest::newRow("en_US comma before a cut group is decimal") << "en_US" << "1,234,56" << 1234.56;
    // The last comma has no digits after it and is neither group nor decimal mark, so the number
    // ends before it.
    QTest::newRow("en_US separator without digits") << "en_US" << "1,234," << 1234.0;
    // Once the decimal mark is passed no groups are looked for. The comma ends the number even
    // though three digits follow.
    QTest::newRow("en_US no groups after the point") << "en_US" << "0.123,456" << 0.123;
    QTest::newRow("ja_JP yen") << "ja_JP" << "12,000" << 12000.0;
    // The C locale writes numbers without groups, yet a typed comma group is read in it.
    QTest::newRow("C locale reads the common groups") << "C" << "1,500" << 1500.0;

    // Dot groups, where '.' is also still a decimal point.
    QTest::newRow("de_DE cost") << "de_DE" << "1.500,00" << 1500.0;
    QTest::newRow("de_DE distance") << "de_DE" << "1.234,5" << 1234.5;
    // The German point separates thousands when a whole group follows. With one digit after it
    // that is impossible, so it is read as a decimal point.
    QTest::newRow("de_DE point before one digit") << "de_DE" << "45.4" << 45.4;
    // Three digits follow, but the leading zero rules a group out, so a factor typed with a point
    // keeps its value instead of becoming 621.
    QTest::newRow("de_DE point after a zero") << "de_DE" << "0.621" << 0.621;
    // The counterpart of the row above: a first group without a leading zero and three digits
    // after the point make this 1500, where en_US reads 1.5.
    QTest::newRow("de_DE point before a whole group") << "de_DE" << "1.500" << 1500.0;
    QTest::newRow("de_DE grouped with decimals") << "de_DE" << "1.500,5" << 1500.5;
    QTest::newRow("de_DE millions") << "de_DE" << "1.234.567" << 1234567.0;
    // The first point groups 234, the second stands before a cut group and turns decimal. In en_US
    // the same text gives 1.234, because the point is the decimal mark there from the start.
    QTest::newRow("de_DE point before a cut group") << "de_DE" << "1.234.56" << 1234.56;
    QTest::newRow("de_DE point before four digits") << "de_DE" << "1.2345" << 1.2345;
    // The letters directly after the third digit do not spoil the group. What matters is that no
    // fourth digit follows.
    QTest::newRow("de_DE whole group, then a unit") << "de_DE" << "1.500km" << 1500.0;
    QTest::newRow("es_ES thousands") << "es_ES" << "1.500" << 1500.0;

    // Space groups: the locale's own space, a plain one and both no-break ones.
    QTest::newRow("fr_FR narrow no-break space") << "fr_FR" << QString("1\u202f234,5") << 1234.5;
    // A space groups under the same rule as the other marks, and the kind of space does not
    // matter: plain, no-break and narrow no-break are equal in fr_FR.
    QTest::newRow("fr_FR plain space") << "fr_FR" << "1 234,5" << 1234.5;
    QTest::newRow("fr_FR no-break space") << "fr_FR" << QString("1\u00a0234,5") << 1234.5;
    QTest::newRow("sv_SE no-break space") << "sv_SE" << QString("12\u00a0000") << 12000.0;
    QTest::newRow("sv_SE narrow no-break space") << "sv_SE" << QString("12\u202f000") << 12000.0;
    QTest::newRow("ru_RU plain space") << "ru_RU" << "1 234 567" << 1234567.0;
    // The space stands before a letter and so is no group mark; the number ends at 100.
    QTest::newRow("fr_FR number, then a unit") << "fr_FR" << "100 km" << 100.0;
    // Two digits make no group, and a space cannot fall back to being a decimal mark as a comma
    // does. The number ends at 100 and " 25" is left over.
    QTest::newRow("fr_FR two numbers") << "fr_FR" << "100 25" << 100.0;

    // Apostrophe groups.
    QTest::newRow("de_CH typographic apostrophe") << "de_CH" << QString("1\u2019234.5") << 1234.5;
    QTest::newRow("de_CH ASCII apostrophe") << "de_CH" << "1'234.5" << 1234.5;

    // The lakh form: three digits next to the point, two in every group before.
    QTest::newRow("en_IN thousands") << "en_IN" << "1,234.5" << 1234.5;
    // Three digits stand next to the point and two in each group before them: 1,00,000 is 100000.
    QTest::newRow("en_IN lakh") << "en_IN" << "1,00,000" << 100000.0;
    QTest::newRow("en_IN crore") << "en_IN" << "1,23,45,678" << 12345678.0;
    // The last group of the lakh form needs three digits too. "12,34" has two there, so the comma
    // is decimal.
    QTest::newRow("en_IN two-digit group last is decimal") << "en_IN" << "12,34" << 12.34;
    QTest::newRow("en_IN western millions") << "en_IN" << "1,234,567" << 1234567.0;
}

void TestNumberText::readsRegionalGroups()
{
    checkConversion();
}

// Digits of every script count as their values, full-width forms as their
// ASCII originals, and every form of minus as a minus.
void TestNumberText::readsDigitsOfEveryScript_data()
{
    addEntryColumns();

    // U+0661 is one and U+0660 zero, so the text spells 100. Other scripts follow the same scheme
    // with their own digit ranges.
    QTest::newRow("Arabic-Indic") << "ar_EG" << QString("\u0661\u0660\u0660") << 100.0;
    QTest::newRow("Arabic-Indic with the Arabic decimal mark")
            << "ar_EG" << QString("\u0664\u0665\u066b\u0664") << 45.4;
    QTest::newRow("Arabic-Indic grouped")
            << "ar_EG" << QString("\u0661\u066c\u0665\u0660\u0660") << 1500.0;
    // This minus is two characters: the invisible Arabic letter mark U+061C and then a hyphen.
    // Skipping the mark is what lets the sign be seen.
    QTest::newRow("Arabic-Indic with the locale's minus")
            << "ar_EG" << QString("\u061c-\u0668") << -8.0;
    QTest::newRow("Persian") << "fa_IR" << QString("\u06f1\u06f0\u06f0") << 100.0;
    QTest::newRow("Persian with the locale's minus")
            << "fa_IR" << QString("\u200e\u2212\u06f4\u066b\u06f5") << -4.5;
    QTest::newRow("Devanagari in Marathi") << "mr_IN" << QString("\u0967\u0966\u0966") << 100.0;
    QTest::newRow("Devanagari in Hindi") << "hi_IN" << QString("\u0967\u0966\u0966.\u096b") << 100.5;
    QTest::newRow("Bengali") << "bn_BD" << QString("\u09e7\u09e6\u09e6") << 100.0;
    // Digits are recognised by their Unicode value, whatever digits the locale itself writes.
    QTest::newRow("Arabic-Indic in an English setting") << "en_US" << QString("\u0661\u0662") << 12.0;
    QTest::newRow("full-width digits") << "ja_JP" << QString("\uff11\uff10\uff10") << 100.0;
    QTest::newRow("full-width point") << "ja_JP" << QString("\uff14\uff15\uff0e\uff14") << 45.4;
    QTest::newRow("full-width comma groups")
            << "ja_JP" << QString("\uff11\uff12\uff0c\uff10\uff10\uff10") << 12000.0;
    // Spells -1e+3 with full-width characters throughout, so sign, e and plus all need the same
    // mapping to ASCII as the digits.
    QTest::newRow("full-width signs and exponent")
            << "ja_JP" << QString("\uff0d\uff11\uff45\uff0b\uff13") << -1000.0;
    QTest::newRow("full-width plus") << "ja_JP" << QString("\uff0b\uff15") << 5.0;
    QTest::newRow("full-width capital exponent") << "ja_JP" << QString("\uff12\uff25\uff0d\uff11")
                                                 << 0.2;
    // The digits 1 to 4 come from ASCII, Arabic-Indic, Persian and Devanagari, and the 5 is
    // full-width. Each character is valued by itself, with no demand that a number stay in one
    // script.
    QTest::newRow("scripts mixed in one number")
            << "en_US" << QString("1\u0662\u06f3\u096a.\uff15") << 1234.5;
    // These two digits lie outside the Basic Multilingual Plane and take two UTF-16 units each. A
    // reader that went unit by unit would see surrogates and find no digit.
    QTest::newRow("digits beyond the BMP") << "en_US" << QString("\U0001d7cf\U0001d7ce") << 10.0;
    QTest::newRow("native digits in the exponent")
            << "ar_EG" << QString("\u0661e\u0662") << 100.0;
    QTest::newRow("minus sign U+2212") << "sv_SE" << QString("\u22128,5") << -8.5;
    QTest::newRow("minus sign U+2212 in English") << "en_US" << QString("\u22128.5") << -8.5;
    // The exponent takes the same minus signs as the mantissa: 5 x 10^-1 is 0.5.
    QTest::newRow("minus sign in the exponent") << "fi_FI" << QString("5e\u22121") << 0.5;
    QTest::newRow("direction mark before the digits is skipped") << "en_US" << QString("\u200e5") << 5.0;
    // The limit behaviour must hold for non-ASCII digits as well: a million sevens overflow to
    // infinity just as the ASCII ones do.
    QTest::newRow("megabyte of Arabic-Indic digits")
            << "ar_EG" << QString(1 << 20, QChar(0x0667)) << std::numeric_limits<double>::infinity();
}

void TestNumberText::readsDigitsOfEveryScript()
{
    checkConversion();
}

namespace {

// The settings of a process whose numeric and monetary locales are both this
// one, named as the C library names it; the locale's data comes from Qt, or
// from the C library where Qt lacks it.
RegionalSettings settingsOfLocale(const QString &locale)
{
    // "en_US" becomes "en_US.UTF-8". "C" is passed on bare, as that is the full name of that
    // locale.
    const QString name = locale == u"C" ? locale : locale + QStringLiteral(".UTF-8");
    // The first argument is the numeric locale and the second the monetary one. They are equal
    // here, so a swap would not show in the tables.
    return RegionalSettings::fromLocaleNames(name, name);
}

} // namespace

// The marks of both habits, the common groups, the marks that input methods
// and other scripts type, and invisible marks and dashes, in plain numbers.
void TestNumberText::readsNumbersAsPeopleTypeThem_data()
{
    addEntryColumns();

    // Direction marks pasted from right-to-left text, before and after a sign.
    QTest::newRow("marks: right-to-left mark") << "en_US" << QString("\u200f100") << 100.0;
    QTest::newRow("marks: left-to-right mark") << "en_US" << QString("\u200e100") << 100.0;
    QTest::newRow("marks: Arabic letter mark") << "ar_EG" << QString("\u061c\u0661\u0660\u0660") << 100.0;
    // A byte order mark can lead text copied from a file. It is invisible, so it is skipped and
    // not treated as a letter that begins the text.
    QTest::newRow("marks: byte order mark") << "en_US" << QString("\ufeff42") << 42.0;
    QTest::newRow("marks: isolates around") << "en_US" << QString("\u2067100\u2069") << 100.0;
    // The mark stands between sign and digit. It has to be passed over without counting as the
    // blank that would break "- 5".
    QTest::newRow("marks: between sign and digits") << "en_US" << QString("-\u200e5") << -5.0;
    QTest::newRow("marks: after the number") << "en_US" << QString("100\u200f") << 100.0;

    // Dashes typed for a minus.
    QTest::newRow("dash: en dash") << "en_US" << QString("\u20138.5") << -8.5;
    QTest::newRow("dash: hyphen") << "en_US" << QString("\u20108.5") << -8.5;
    QTest::newRow("dash: non-breaking hyphen") << "en_US" << QString("\u20118.5") << -8.5;
    QTest::newRow("dash: figure dash") << "de_DE" << QString("\u20128,5") << -8.5;
    QTest::newRow("dash: small hyphen-minus") << "en_US" << QString("\ufe638.5") << -8.5;
    QTest::newRow("dash: em dash is no minus") << "en_US" << QString("\u20148.5") << 0.0;

    // Two kinds of mark: the last is the decimal mark, the others groups.
    QTest::newRow("both: en_US German habit") << "en_US" << "1.234,56" << 1234.56;
    QTest::newRow("both: de_DE English habit") << "de_DE" << "1,234.56" << 1234.56;
    QTest::newRow("both: fr_FR") << "fr_FR" << "1.234,56" << 1234.56;
    QTest::newRow("both: pl_PL") << "pl_PL" << "1.234,56" << 1234.56;
    QTest::newRow("both: sv_SE") << "sv_SE" << "1.234,56" << 1234.56;
    QTest::newRow("both: ru_RU") << "ru_RU" << "1.234,56" << 1234.56;
    QTest::newRow("both: pt_PT") << "pt_PT" << "1.234,56" << 1234.56;
    QTest::newRow("both: en_ZA") << "en_ZA" << "1,234.50" << 1234.5;
    QTest::newRow("both: en_US millions") << "en_US" << "1.234.567,5" << 1234567.5;
    // Order alone is not enough. The comma stands before a single digit and cannot group, so it is
    // the decimal mark and the number ends before the point.
    QTest::newRow("both: cut group leaves the first mark decimal") << "de_DE" << "1,2.3" << 1.2;

    // Spaces and apostrophes between whole groups, in every region.
    QTest::newRow("space: de_DE") << "de_DE" << "1 234,56" << 1234.56;
    QTest::newRow("space: es_ES") << "es_ES" << "1 234,56" << 1234.56;
    QTest::newRow("space: en_US") << "en_US" << "12 000" << 12000.0;
    QTest::newRow("space: thin") << "en_US" << QString("1\u2009234.5") << 1234.5;
    QTest::newRow("space: figure") << "fr_FR" << QString("1\u2007234,5") << 1234.5;
    // A space is accepted as a group mark in every region here, but still needs three digits after
    // it; 25 stays a separate number.
    QTest::newRow("space: two numbers stay apart") << "en_US" << "100 25" << 100.0;
    QTest::newRow("apostrophe: fr_CH") << "fr_CH" << "1'234.50" << 1234.5;
    QTest::newRow("apostrophe: modifier letter") << "de_CH" << QString("1\u02bc234") << 1234.0;
    QTest::newRow("apostrophe: en_US") << "en_US" << "1'234" << 1234.0;

    // The three-digit and the lakh pattern everywhere, one per number.
    QTest::newRow("lakh: en_IN western groups") << "en_IN" << "123,456" << 123456.0;
    QTest::newRow("lakh: hi_IN western groups") << "hi_IN" << "123,456" << 123456.0;
    QTest::newRow("lakh: hi_IN western millions") << "hi_IN" << "1,234,567" << 1234567.0;
    QTest::newRow("lakh: en_US lakh") << "en_US" << "1,00,000" << 100000.0;
    QTest::newRow("lakh: en_US crore") << "en_US" << "1,23,45,678" << 12345678.0;
    // 12,345 follows the three-digit pattern, so the last group would need three digits too. It
    // has two, and 345 is no two-digit lakh group either, so the last comma becomes the decimal
    // mark: 12345.67.
    QTest::newRow("lakh: patterns do not mix") << "en_US" << "12,345,67" << 12345.67;

    // The other habit's mark: a group before whole groups, else the decimal mark.
    QTest::newRow("other: en_US decimal comma") << "en_US" << "45,4" << 45.4;
    QTest::newRow("other: en_US keypad comma") << "en_US" << "1,5" << 1.5;
    QTest::newRow("other: en_US comma groups stay") << "en_US" << "1,500" << 1500.0;
    // The Polish decimal mark is the comma, so a point before a whole group can be read as a
    // thousands mark. Before one digit, as in "1.5" below, it is decimal.
    QTest::newRow("other: pl_PL point groups") << "pl_PL" << "25.000" << 25000.0;
    QTest::newRow("other: de_AT point groups") << "de_AT" << "25.000" << 25000.0;
    QTest::newRow("other: pl_PL decimal point") << "pl_PL" << "1.5" << 1.5;
    QTest::newRow("other: ar_MA Arabic decimal mark") << "ar_MA" << QString("45\u066b4") << 45.4;
    QTest::newRow("other: ur_PK Arabic decimal mark") << "ur_PK" << QString("45\u066b4") << 45.4;
    // An ASCII comma is accepted as the decimal mark between Arabic-Indic digits too.
    QTest::newRow("other: ar_EG comma between Arabic digits")
            << "ar_EG" << QString("\u0664\u0665,\u0664") << 45.4;
    QTest::newRow("other: ar_SA Arabic comma between Arabic digits")
            << "ar_SA" << QString("\u0664\u0665\u060c\u0664") << 45.4;
    // The Arabic comma is a decimal mark between Arabic digits, as in the row above. After ASCII
    // digits it is ordinary punctuation and ends the number.
    QTest::newRow("other: Arabic comma after ASCII digits ends")
            << "ar_SA" << QString("45\u060c4") << 45.0;
    QTest::newRow("other: fa_IR slash between Persian digits")
            << "fa_IR" << QString("\u06f4\u06f5/\u06f4") << 45.4;
    // The slash is a decimal mark between Persian digits in fa_IR. Here it must end the number, so
    // that "45/4" does not turn into 45.4.
    QTest::newRow("other: slash ends elsewhere") << "en_US" << "45/4" << 45.0;
    QTest::newRow("other: ideographic full stop")
            << "ja_JP" << QString("\uff14\uff15\u3002\uff14") << 45.4;
    QTest::newRow("other: halfwidth ideographic full stop") << "ja_JP" << QString("45\uff614") << 45.4;

    // The locale's own exponent mark, as its report writes it.
    // The mark as Qt's data has it: CLDR 46 changed it.
    QTest::newRow("exponent: ar_EG")
            << "ar_EG"
            << QString("\u0661\u066b\u0662\u0663\u0664\u0665\u0667")
                       + QLocale(QLocale::Arabic, QLocale::Egypt).exponential()
                       + QString("\u061c+\u0660\u0666")
            << 1234570.0;
    // The exponent is written out as "times ten to the power", in Persian digits: 1.23457 x 10^+06
    // is 1234570. The ten belongs to the mark and must not be read as further digits of the
    // mantissa.
    QTest::newRow("exponent: fa_IR")
            << "fa_IR"
            << QString("\u06f1\u066b\u06f2\u06f3\u06f4\u06f5\u06f7\u00d7\u06f1\u06f0^+\u06f0\u06f6")
            << 1234570.0;
    // The same long form with ASCII digits: 1.5 x 10^3 is 1500.
    QTest::newRow("exponent: sv_SE") << "sv_SE" << QString("1,5\u00d710^3") << 1500.0;

    // What stays as it was.
    QTest::newRow("stays: trailing unit") << "en_US" << "100km" << 100.0;
    QTest::newRow("stays: letters") << "en_US" << "abc" << 0.0;
    // A single mark that is the region's own decimal mark stays decimal before three digits, so
    // en_US reads 1.5 where de_DE, in the next row, reads 1500.
    QTest::newRow("stays: en_US point before a whole group") << "en_US" << "1.500" << 1.5;
    QTest::newRow("stays: de_DE point groups") << "de_DE" << "1.500" << 1500.0;
    QTest::newRow("stays: de_DE point before four digits") << "de_DE" << "1.5000" << 1.5;
    // ConvertNumberText takes no currency signs, brackets or currency words. ConvertAmountText
    // does, and the next table expects 5 for "$5".
    QTest::newRow("stays: a symbol is no number") << "en_US" << "$5" << 0.0;
    QTest::newRow("stays: blank after a sign") << "en_US" << "- 5" << 0.0;
    QTest::newRow("stays: brackets are no sign in a number box") << "en_US" << "(5)" << 0.0;
    QTest::newRow("stays: currency words are no number") << "en_IN" << "Rs. 500" << 0.0;
    // No digit follows the comma, so the number is 62 and the rest is left over.
    QTest::newRow("stays: a dash for the decimals") << "de_DE" << "62,-" << 62.0;
    QTest::newRow("stays: a lone regional mark before a whole group") << "de_DE" << "1,234" << 1.234;
    QTest::newRow("stays: Arabic decimal mark before a whole group is no group")
            << "en_US" << QString("1\u066b500") << 1.5;
    // The repeated points would be group marks if every group were whole. The last has two digits,
    // so the first point keeps its role as the en_US decimal mark and reading stops at the second.
    QTest::newRow("stays: a cut group after a repeated mark") << "en_US" << "1.234.56" << 1.234;

    // Every data source's decimal mark is one, never a group alone: Qt's
    // and the C library's differ for these regions ("%.3f" prints a point).
    QTest::newRow("decimal: fr_CH C library's point") << "fr_CH" << "45.125" << 45.125;
    QTest::newRow("decimal: fr_CH Qt's comma") << "fr_CH" << "45,125" << 45.125;
    QTest::newRow("decimal: fr_CH both habits") << "fr_CH" << "1.234,5" << 1234.5;
    QTest::newRow("decimal: en_ZA C library's point") << "en_ZA" << "45.125" << 45.125;
    QTest::newRow("decimal: af_ZA") << "af_ZA" << "45.125" << 45.125;
    QTest::newRow("decimal: fa_IR") << "fa_IR" << "45.125" << 45.125;
    QTest::newRow("decimal: ar_EG") << "ar_EG" << "45.125" << 45.125;
    // Although the point is a group mark in one of the data sources, it is a decimal mark in the
    // other, and that wins for a lone mark: 45.125 and not 45125.
    QTest::newRow("decimal: km_KH, whose Qt data groups with points") << "km_KH" << "45.125" << 45.125;
    // The counterpart: where no source has the point as decimal mark, a lone point before three
    // digits still groups.
    QTest::newRow("decimal: de_DE point still groups") << "de_DE" << "45.125" << 45125.0;

    // One mark repeated between whole groups is a group mark, whichever it is.
    QTest::newRow("repeated: en_US points") << "en_US" << "1.234.567" << 1234567.0;
    QTest::newRow("repeated: de_DE commas") << "de_DE" << "1,234,567" << 1234567.0;
    QTest::newRow("repeated: de_DE commas, then a point") << "de_DE" << "1,234,567.5" << 1234567.5;
    QTest::newRow("repeated: fr_CH points") << "fr_CH" << "1.234.567" << 1234567.0;

    // Regions that Qt lacks or swaps read with the C library's marks.
    QTest::newRow("system: li_NL decimal comma") << "li_NL" << "62,1" << 62.1;
    QTest::newRow("system: oc_FR decimal comma") << "oc_FR" << "62,1" << 62.1;
}

void TestNumberText::readsNumbersAsPeopleTypeThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);

    // Differs from checkConversion in the settings alone: these are built from C library names,
    // which the rows about the C library's marks depend on.
    QCOMPARE_EXACT(ConvertNumberText(text, settingsOfLocale(locale)), expected);
}

// A currency symbol or code before or after the sign, brackets, and a sign
// after the amount where regions write one there.
void TestNumberText::readsAmountsAsPeopleWriteThem_data()
{
    addEntryColumns();

    QTest::newRow("dollar") << "en_US" << "$62.10" << 62.1;
    QTest::newRow("pound") << "en_GB" << QString("\u00a362.10") << 62.1;
    // Symbol and blank are skipped first, then the ordinary rules for marks apply: the point
    // groups, the comma is decimal.
    QTest::newRow("euro before, German marks") << "de_DE" << QString("\u20ac 1.234,56") << 1234.56;
    QTest::newRow("real") << "pt_BR" << "R$ 1.234,56" << 1234.56;
    QTest::newRow("yen") << "ja_JP" << QString("\u00a51,500") << 1500.0;
    QTest::newRow("full-width yen") << "ja_JP" << QString("\uffe51,500") << 1500.0;
    QTest::newRow("won") << "ko_KR" << QString("\u20a91,500") << 1500.0;
    QTest::newRow("rupee lakh") << "en_IN" << QString("\u20b91,00,000.00") << 100000.0;
    QTest::newRow("krona") << "sv_SE" << "kr 62,10" << 62.1;
    QTest::newRow("krone") << "nb_NO" << "kr 62,10" << 62.1;
    QTest::newRow("Swiss franc code") << "de_CH" << "CHF 1'234.50" << 1234.5;
    QTest::newRow("shekel") << "he_IL" << QString("\u20aa62.10") << 62.1;
    QTest::newRow("rupiah") << "id_ID" << "Rp62.100" << 62100.0;
    // The currency symbol contains points of its own. It has to be taken as a whole, or one of its
    // points could be mistaken for the start of the number.
    QTest::newRow("Egyptian pound") << "ar_EG" << QString("\u062c.\u0645. \u0661\u0660") << 10.0;
    QTest::newRow("ISO code") << "en_US" << "USD 62.10" << 62.1;
    // The sign may stand on either side of the symbol. This row and the next must both give -5.
    QTest::newRow("symbol after the sign") << "en_US" << "-$5" << -5.0;
    QTest::newRow("symbol before the sign") << "en_US" << "$-5" << -5.0;
    QTest::newRow("symbol, blank, sign") << "nl_NL" << QString("\u20ac -8,50") << -8.5;
    QTest::newRow("any currency sign") << "de_DE" << "$5" << 5.0;
    // Brackets round an amount make it negative, as in accounts. The symbol may be inside them,
    // and further rows put it outside.
    QTest::newRow("brackets, symbol inside") << "en_US" << "($8.50)" << -8.5;
    QTest::newRow("brackets, symbol after") << "fr_FR" << QString("(8,50 \u20ac)") << -8.5;
    // Without the closing bracket it is unclear whether the amount is negative, so the text counts
    // as holding no number and neither 8.5 nor -8.5 is returned.
    QTest::newRow("bracket left open") << "en_US" << "(8.50" << 0.0;
    // In he_IL a minus after the amount negates it, as "8.50-" below shows. Here digits follow the
    // minus, so it is not the amount's sign and 8.5 stays positive.
    QTest::newRow("a minus before digits is no sign of the amount") << "he_IL" << "8.50-3" << 8.5;
    QTest::newRow("code after the amount") << "en_US" << "62.10 USD" << 62.1;
    QTest::newRow("symbol without a number") << "en_US" << "$" << 0.0;
    QTest::newRow("C library's symbol for a region Qt lacks") << "li_NL" << QString("\u20ac 1,00") << 1.0;

    // Currency words by their shape, and any region's symbols and codes.
    QTest::newRow("words: en_IN Rs.") << "en_IN" << "Rs. 500" << 500.0;
    // The point directly before the digits belongs to the word. Taken as a decimal point it would
    // make the amount 0.5. The "/-" after it is a closer, not a sign.
    QTest::newRow("words: en_IN Rs. and a closer") << "en_IN" << "Rs.500/-" << 500.0;
    QTest::newRow("words: ur_PK Rs.") << "ur_PK" << "Rs. 500" << 500.0;
    QTest::newRow("words: si_LK Rs.") << "si_LK" << "Rs. 500" << 500.0;
    QTest::newRow("words: hi_IN Devanagari") << "hi_IN" << QString("\u0930\u0941. 500") << 500.0;
    QTest::newRow("words: ne_NP Devanagari") << "ne_NP" << QString("\u0930\u0941. 500") << 500.0;
    QTest::newRow("words: de_CH Fr.") << "de_CH" << "Fr. 62.10" << 62.1;
    QTest::newRow("words: fr_CH Fr.") << "fr_CH" << "Fr. 62.10" << 62.1;
    QTest::newRow("words: en_US US$") << "en_US" << "US$62.10" << 62.1;
    QTest::newRow("words: en_AU A$") << "en_AU" << "A$62.10" << 62.1;
    QTest::newRow("words: zh_CN RMB") << "zh_CN" << "RMB 62.10" << 62.1;
    QTest::newRow("words: sw_KE KSh") << "sw_KE" << "KSh 62.10" << 62.1;
    QTest::newRow("words: sw_KE in capitals") << "sw_KE" << "KSH 62.10" << 62.1;
    QTest::newRow("words: ar_AE Dhs") << "ar_AE" << "Dhs 62.10" << 62.1;
    // The symbol is made of a letter, a slash and a point, so reading a word must not end at its
    // first character that is no letter.
    QTest::newRow("words: es_PE S/.") << "es_PE" << "S/. 62.10" << 62.1;
    QTest::newRow("words: es_BO Bs.") << "es_BO" << "Bs. 62,10" << 62.1;
    QTest::newRow("words: nb_NO kr.") << "nb_NO" << "kr. 62,10" << 62.1;
    QTest::newRow("words: id_ID Rp.") << "id_ID" << "Rp. 62.100" << 62100.0;
    QTest::newRow("words: after the amount") << "de_DE" << "62,10 Fr." << 62.1;
    QTest::newRow("words: an ISO code in small letters") << "en_US" << "usd 5" << 5.0;
    QTest::newRow("words: any region's code") << "de_DE" << "USD 5" << 5.0;
    QTest::newRow("words: a symbol with a blank, typed plainly") << "en_US" << "F CFA 5" << 5.0;
    // The longest match has to win. If "kr" were taken first, ". 5" would be left, and a lone
    // point is no number.
    QTest::newRow("words: fo_FO the longer of kr. and kr") << "fo_FO" << "kr. 5" << 5.0;
    // Taking the one-letter symbol first would leave "OS 5" and no number, so the longer code goes
    // first.
    QTest::newRow("words: so_SO the code over its first letter") << "so_SO" << "SOS 5" << 5.0;
    // A word before the number is accepted by its shape up to a certain length, and five letters
    // exceed it. The result is 0 and not 5.
    QTest::newRow("words: five letters are no currency") << "en_US" << "Euros 5" << 0.0;

    // A dash in place of the decimals is whole units; after the digits it is
    // a minus only where the region writes a negative amount so.
    QTest::newRow("dash: de_DE for the decimals") << "de_DE" << QString("62,- \u20ac") << 62.0;
    QTest::newRow("dash: de_CH en dash") << "de_CH" << QString("62.\u2013") << 62.0;
    QTest::newRow("dash: de_CH after a word") << "de_CH" << QString("Fr. 62.\u2013") << 62.0;
    QTest::newRow("dash: de_CH em dash") << "de_CH" << QString("Fr. 62.\u2014") << 62.0;
    QTest::newRow("dash: nl_NL after the symbol") << "nl_NL" << QString("\u20ac 62,-") << 62.0;
    QTest::newRow("dash: da_DK before the symbol") << "da_DK" << "62,- kr." << 62.0;
    QTest::newRow("dash: cs_CZ") << "cs_CZ" << QString("62,- K\u010d") << 62.0;
    QTest::newRow("dash: hu_HU grouped") << "hu_HU" << "1 234,- Ft" << 1234.0;
    QTest::newRow("dash: de_DE two dashes") << "de_DE" << "62,--" << 62.0;
    // In ja_JP a dash after the digits closes the price and the amount stays positive. The same
    // ending in he_IL, a few rows on, makes it negative: the region decides.
    QTest::newRow("dash: ja_JP closes the price") << "ja_JP" << QString("\u00a51,500-") << 1500.0;
    QTest::newRow("dash: de_CH closes the price") << "de_CH" << "8.50-" << 8.5;
    QTest::newRow("dash: da_DK after the symbol closes it") << "da_DK" << "8,50 kr.-" << 8.5;
    QTest::newRow("dash: he_IL sign after the amount") << "he_IL" << "8.50-" << -8.5;
    // The sign is still found when the symbol stands between it and the digits.
    QTest::newRow("dash: he_IL sign after the symbol") << "he_IL" << QString("8.50 \u20aa-") << -8.5;
    QTest::newRow("dash: yi_US sign after") << "yi_US" << "$ 8.50-" << -8.5;
    // The point before three digits is decimal here, so this is -8.5 and not -8500.
    QTest::newRow("dash: ar_EG as strfmon writes it")
            << "ar_EG" << QString("\u062c.\u0645. 8.500-") << -8.5;

    // A currency with three decimals: a lone mark before three digits is its decimal mark.
    QTest::newRow("three: ar_KW") << "ar_KW" << "1.250 KD" << 1.25;
    QTest::newRow("three: ar_KW code") << "ar_KW" << "KWD 12.345" << 12.345;
    QTest::newRow("three: ar_KW word first") << "ar_KW" << "KD 1.250" << 1.25;
    QTest::newRow("three: ar_OM") << "ar_OM" << "2.500 OMR" << 2.5;
    QTest::newRow("three: ar_BH") << "ar_BH" << "BD 1.500" << 1.5;
    QTest::newRow("three: ar_TN point, where Qt's decimal is a comma") << "ar_TN" << "1.250" << 1.25;
    // Two kinds of mark overrule the special case: the comma groups and the point is decimal.
    QTest::newRow("three: ar_KW both habits") << "ar_KW" << "1,250.500" << 1250.5;
    // A repeated mark overrules it as well, since two points cannot both be decimal: 1250500.
    QTest::newRow("three: ar_KW repeated") << "ar_KW" << "1.250.500" << 1250500.0;
    // A right-to-left mark stands between the symbol and the sign. It must be passed over for the
    // trailing minus to be found.
    QTest::newRow("three: ar_KW sign after") << "ar_KW" << QString("1.250 \u062f.\u0643.\u200f-") << -1.25;
    QTest::newRow("three: de_DE two decimals, so a group") << "de_DE" << QString("1.250 \u20ac") << 1250.0;

    // The monetary C library's decimal mark, but not the mark the program groups money with.
    QTest::newRow("decimal: fr_CH money") << "fr_CH" << "CHF 1.250" << 1.25;
    // The exception to the rule above: where the program itself groups money with points, a lone
    // point before three digits must read back as a group, giving 1235.
    QTest::newRow("decimal: lo_LA groups its own money with points")
            << "lo_LA" << QString("\u20ad1.235") << 1235.0;

    // The currency's own sign for the decimal mark, before exactly two digits.
    QTest::newRow("sign mark: fr_FR") << "fr_FR" << QString("62\u20ac10") << 62.1;
    // With three digits after it the sign is a symbol behind the amount, not a decimal mark. The
    // amount is 62 and "100" is left over.
    QTest::newRow("sign mark: fr_FR three digits after") << "fr_FR" << QString("62\u20ac100") << 62.0;
    QTest::newRow("sign mark: fr_FR before the number") << "fr_FR" << QString("\u20ac10") << 10.0;

    // Blanks after a leading minus.
    QTest::newRow("minus: fr_FR blank after it") << "fr_FR" << QString("- 8,50 \u20ac") << -8.5;
    QTest::newRow("minus: en_US blank, then the symbol") << "en_US" << "- $5" << -5.0;

    // What pasting wraps round an entry or leaves inside it is read through.
    QTest::newRow("multiplier: vi_VN k") << "vi_VN" << "75k" << 75000.0;
    // A lakh is 10^5 and a crore, in the next row, 10^7: 3 x 10^5 is 300000 and 1.5 x 10^7 is
    // 15000000.
    QTest::newRow("multiplier: en_IN lakh") << "en_IN" << "3 lakh" << 300000.0;
    QTest::newRow("multiplier: en_IN crore") << "en_IN" << QString("\u20b91.5 crore") << 15000000.0;
    // The first character multiplies by 10^4 and the second is the yen sign. The multiplier has to
    // be taken before the currency word, or the two would look like one unknown word.
    QTest::newRow("multiplier: ja_JP man") << "ja_JP" << QString("2\u4e07\u5186") << 20000.0;
    QTest::newRow("multiplier: ko_KR man") << "ko_KR" << QString("3\ub9cc\uc6d0") << 30000.0;
    QTest::newRow("multiplier: id_ID juta") << "id_ID" << "1,5 juta" << 1500000.0;
    QTest::newRow("multiplier: de_DE Mrd.") << "de_DE" << QString("1,2 Mrd. \u20ac") << 1200000000.0;
    // 1.1 has no exact double, so multiplying after conversion would round a second time. The
    // result must be exactly 1100.
    QTest::newRow("multiplier: rounded once") << "en_US" << "$1.1k" << 1100.0;
    // A number that already has an exponent takes no multiplier: 1e2 is 100 and the k is left
    // over.
    QTest::newRow("multiplier: not after an exponent") << "en_US" << "1e2k" << 100.0;
    QTest::newRow("multiplier: stays elsewhere") << "de_DE" << "75k" << 75.0;
    // The same letter can be a multiplier or a currency. In en_ZM money it is the currency, so the
    // amount is 62.1 and not 62100.
    QTest::newRow("multiplier: en_ZM K is the kwacha") << "en_ZM" << "62.10 K" << 62.1;
    QTest::newRow("paste: zero-width space inside") << "en_US" << QString("48\u200b.20") << 48.2;
    // The invisible character sits between the comma and its group. It must not interrupt the
    // count of three digits, or the comma would be taken as decimal or as the end.
    QTest::newRow("paste: word joiner between groups") << "en_US" << QString("1,\u2060234") << 1234.0;
    QTest::newRow("paste: byte order mark inside") << "de_DE" << QString("62\ufeff,10") << 62.1;
    QTest::newRow("paste: he_IL embedding round it")
            << "he_IL" << QString("\u202b48.20 \u20aa\u202c") << 48.2;
    QTest::newRow("paste: ar_EG override before the minus")
            << "ar_EG" << QString("\u202e-\u0665\u202c") << -5.0;
    // Quotes round an entry are stripped as a pair, and the pairs vary by region. An opening quote
    // without its closing one makes the text no number, as a row further on expects.
    QTest::newRow("paste: en_GB typographic quotes") << "en_GB" << QString("\u201848.20\u2019") << 48.2;
    QTest::newRow("paste: fr_FR guillemets") << "fr_FR" << QString("\u00ab48,20\u00bb") << 48.2;
    QTest::newRow("paste: de_DE low-high quotes") << "de_DE" << QString("\u201e62,10 \u20ac\u201c") << 62.1;
    QTest::newRow("paste: ja_JP corner brackets") << "ja_JP" << QString("\u300c\u00a51,500\u300d") << 1500.0;
    // A spreadsheet marks a cell as text with one leading apostrophe. Exactly one is skipped; two
    // give 0 in the next row.
    QTest::newRow("paste: spreadsheet apostrophe") << "en_US" << "'48.20" << 48.2;
    QTest::newRow("paste: one apostrophe only") << "en_US" << "''48.20" << 0.0;
    QTest::newRow("paste: a quote never closed") << "en_US" << QString("\u201c48.20") << 0.0;
    // The bracket still makes the amount negative when the symbol stands outside it, before or
    // after, with or without a blank.
    QTest::newRow("brackets: symbol before them") << "en_US" << "$ (48.20)" << -48.2;
    QTest::newRow("brackets: symbol joined before them") << "en_US" << "$(48.20)" << -48.2;
    QTest::newRow("brackets: symbol after them") << "de_DE" << QString("(48,20) \u20ac") << -48.2;
    // Japanese accounts write a triangle for a minus. The last row of this group keeps it from
    // being a sign in en_US, where the text reads as 0.
    QTest::newRow("triangle: ja_JP black") << "ja_JP" << QString("\u25b21,200") << -1200.0;
    QTest::newRow("triangle: ja_JP white") << "ja_JP" << QString("\u25b31,200") << -1200.0;
    QTest::newRow("triangle: ja_JP before the yen") << "ja_JP" << QString("\u25b2\u00a51,200") << -1200.0;
    QTest::newRow("triangle: stays no number in en_US") << "en_US" << QString("\u25b21,200") << 0.0;
}

void TestNumberText::readsAmountsAsPeopleWriteThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);

    // ConvertAmountText is the reader for money. It takes what ConvertNumberText refuses, such as
    // symbols, brackets and blanks after a minus.
    QCOMPARE_EXACT(ConvertAmountText(text, settingsOfLocale(locale)), expected);
}

// Numbers in English, money in German, as KDE's region settings write them:
// the cost is read with the German marks, the distance with the English.
void TestNumberText::readsTheCostWithTheMonetaryLocale()
{
    // The numeric name comes first. Exchanging the two would swap the results of the checks below.
    const RegionalSettings regional
            = RegionalSettings::fromLocaleNames(QStringLiteral("en_US.UTF-8"), QStringLiteral("de_DE.UTF-8"));
    // The same digits give 1500 as money and 1.5 as a plain number, which shows that the two
    // readers use different halves of the same settings.
    QCOMPARE_EXACT(ConvertAmountText(u"1.500 \u20ac", regional), 1500.0);
    QCOMPARE_EXACT(ConvertNumberText(u"1.500", regional), 1.5);
    QCOMPARE_EXACT(ConvertNumberText(u"\u20ac5", regional), 0.0);
    // Goes through the whole calculation, so the cost box must be routed to the money reader. Read
    // in German, the cost is 62100; over 62.1 miles for the 100 km that is 1000 a mile. English
    // marks would give 1.
    const FiguresOutcome outcome = ComputeFuelFigures({ "100", "45.4", "62.100" }, regional);
    QCOMPARE_EXACT(std::get<FuelFigures>(outcome).costPerMile, 1000.0);
}

// What a box takes whole after its number, and how a box not read whole is
// described, in the regional number form.
void TestNumberText::judgesWhatWasReadWhole_data()
{
    // Leaves out the shared columns: no value is expected here, because the test takes the value
    // from the converters that the other tables check.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<EntryBox>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description"); // empty: read whole

    const EntryBox km = EntryBox::Kilometres;
    const EntryBox litres = EntryBox::Litres;
    const EntryBox cost = EntryBox::Cost;
    QTest::newRow("plain number") << "en_US" << km << "100" << "";
    QTest::newRow("trailing blanks") << "en_US" << km << "100  " << "";
    // A unit of the box's own kind counts as read. It is matched whether joined or apart, in
    // either case, in short or spelled out.
    QTest::newRow("km joined") << "en_US" << km << "100km" << "";
    QTest::newRow("km spelled out, capitals") << "en_US" << km << "100 Kilometres" << "";
    QTest::newRow("kms") << "en_US" << km << "100 kms" << "";
    QTest::newRow("litres L") << "en_US" << litres << "45.4 L" << "";
    QTest::newRow("litres script l") << "en_US" << litres << QString("45.4\u2113") << "";
    QTest::newRow("litres ltr") << "en_US" << litres << "45.4 ltr" << "";
    QTest::newRow("cost dollar") << "en_US" << cost << "$62.10" << "";
    QTest::newRow("cost word") << "en_IN" << cost << "Rs. 500" << "";
    QTest::newRow("cost closer") << "en_IN" << cost << "Rs.500/-" << "";
    QTest::newRow("cost Swedish closer") << "sv_SE" << cost << "62:-" << "";
    QTest::newRow("cost dash closer") << "ja_JP" << cost << QString("\u00a51,500-") << "";
    QTest::newRow("cost symbol after") << "de_DE" << cost << QString("62,- \u20ac") << "";
    // The message gives the number in the region's form, then quotes the rest with its leading
    // blank. U+2068 and U+2069 isolate the quoted text, so that right-to-left characters in it
    // cannot reorder the sentence round it.
    QTest::newRow("two numbers") << "en_US" << km << "100 25"
                                 << QString("Read as 100: \u201c\u2068 25\u2069\u201d was not read");
    // Without a number there is no rest to quote, so the message has its own wording. This is what
    // tells such a box from a typed 0, as both have the value 0.
    QTest::newRow("letters") << "en_US" << km << "abc"
                             << "Read as 0: the text does not begin with a number";
    QTest::newRow("blanks only") << "en_US" << litres << "   "
                                 << "Read as 0: the text does not begin with a number";
    QTest::newRow("bracket left open") << "en_US" << cost << "(8.50"
                                       << "Read as 0: the text does not begin with a number";
    // The reader takes as much as it knows: the dollar sign is read and the quoted rest begins at
    // the slash.
    QTest::newRow("cost per litre") << "en_US" << cost << "62.10$/L"
                                    << QString("Read as 62.1: \u201c\u2068/L\u2069\u201d was not read");
    QTest::newRow("a letter after the number") << "en_US" << km << "1.5x"
                                               << QString("Read as 1.5: \u201c\u2068x\u2069\u201d was not read");
    // A unit must end where the word ends. Otherwise "km" would be taken and just the "h"
    // reported, which hides what was typed.
    QTest::newRow("a unit runs on") << "en_US" << km << "100kmh"
                                    << QString("Read as 100: \u201c\u2068kmh\u2069\u201d was not read");
    // Units are tied to the box. Kilometres in the litres box suggest the wrong field, so the
    // number stands but the unit is reported.
    QTest::newRow("the other box's unit") << "en_US" << litres << "45 km"
                                          << QString("Read as 45: \u201c\u2068 km\u2069\u201d was not read");
    // A word counts as read only for what the data says it is.
    QTest::newRow("words: a short word by its shape alone") << "en_US" << cost << "62.10 per"
            << QString("Read as 62.1: \u201c\u2068 per\u2069\u201d was not read");
    // Longer words are accepted after the amount when they name the region's own currency. "euros"
    // is read in fr_FR but reported in en_US, two rows on.
    QTest::newRow("words: the currency's noun in the region's language") << "en_US" << cost << "62.10 dollars" << "";
    QTest::newRow("words: fr_FR euros") << "fr_FR" << cost << "62,10 euros" << "";
    QTest::newRow("words: de_DE Euro") << "de_DE" << cost << "62,10 Euro" << "";
    QTest::newRow("words: ru_RU plural") << "ru_RU" << cost << QString("620 \u0440\u0443\u0431\u043b\u0435\u0439") << "";
    QTest::newRow("words: another currency's name") << "en_US" << cost << "62.10 euros"
            << QString("Read as 62.1: \u201c\u2068 euros\u2069\u201d was not read");
    QTest::newRow("words: any ISO code") << "en_US" << cost << "62.10 NOK" << "";
    QTest::newRow("words: another region's symbol with a sign") << "de_DE" << cost << "A$62.10" << "";
    QTest::newRow("words: a written form CLDR lacks") << "en_US" << cost << "62.10 KD" << "";
    // "kr" consists of letters alone and is accepted in sv_SE, its own region. Elsewhere it is
    // reported, while a foreign symbol containing a currency sign, such as "A$", is read.
    QTest::newRow("words: another region's letters-only symbol") << "en_US" << cost << "62.10 kr"
            << QString("Read as 62.1: \u201c\u2068 kr\u2069\u201d was not read");
    QTest::newRow("words: stays in its own region") << "sv_SE" << cost << "62,10 kr" << "";
    QTest::newRow("words: Ft elsewhere") << "de_DE" << cost << "1.234 Ft"
            << QString("Read as 1234: \u201c\u2068 Ft\u2069\u201d was not read");
    QTest::newRow("words: Ft in hu_HU") << "hu_HU" << cost << "1 234 Ft" << "";
    // Fuel units in the cost box point to a number typed in the wrong field, so they are reported,
    // unless the same letters are the region's currency as in the bs_BA and es_HN rows below.
    QTest::newRow("words: a litre is no money") << "en_US" << cost << "4.5 L"
            << QString("Read as 4.5: \u201c\u2068 L\u2069\u201d was not read");
    QTest::newRow("words: a kilometre is no money") << "en_US" << cost << "300 km"
            << QString("Read as 300: \u201c\u2068 km\u2069\u201d was not read");
    // The number in the message follows the region: ru_RU shows 45,4 with a comma.
    QTest::newRow("words: nor in Cyrillic") << "ru_RU" << cost << QString("45,4 \u043b")
            << QString("Read as 45,4: \u201c\u2068 \u043b\u2069\u201d was not read");
    QTest::newRow("words: KM is the marka in bs_BA") << "bs_BA" << cost << "300 KM" << "";
    QTest::newRow("words: L is the lempira in es_HN") << "es_HN" << cost << "L 100.00" << "";
    QTest::newRow("units: ru_RU") << "ru_RU" << km << QString("300 \u043a\u043c") << "";
    QTest::newRow("units: it_IT") << "it_IT" << litres << "45,4 litri" << "";
    QTest::newRow("units: ja_JP colloquial") << "ja_JP" << km << QString("100 \u30ad\u30ed") << "";
    QTest::newRow("units: ja_JP litres") << "ja_JP" << litres << QString("45 \u30ea\u30c3\u30c8\u30eb") << "";
    QTest::newRow("units: ko_KR colloquial") << "ko_KR" << km << QString("100 \ud0ac\ub85c") << "";
    QTest::newRow("units: zh_CN joined") << "zh_CN" << litres << QString("45.4\u5347") << "";
    QTest::newRow("units: fr_FR plural") << "fr_FR" << km << QString("100 kilom\u00e8tres") << "";
    QTest::newRow("units: de_DE Liter") << "de_DE" << litres << "45,4 Liter" << "";
    QTest::newRow("units: de_CH short in Latin") << "de_CH" << litres << "45.4 lts" << "";
    QTest::newRow("units: ltrs") << "en_GB" << litres << "45.4 ltrs" << "";
    QTest::newRow("units: full-width") << "ja_JP" << km << QString("\uff11\uff10\uff10\uff4b\uff4d") << "";
    // A final point after the unit is part of the abbreviation and counts as read.
    QTest::newRow("units: final point") << "es_ES" << km << "100 km." << "";
    QTest::newRow("units: el_GR without CLDR's final point") << "el_GR" << km << QString("100 \u03c7\u03bb\u03bc") << "";
    QTest::newRow("words: tr_TR colloquial lira") << "tr_TR" << cost << "62,10 lira" << "";
    // The box holds kilometres and nothing is converted. Reporting the unit keeps a distance in
    // miles from passing unnoticed as 100 km.
    QTest::newRow("units: miles mark") << "en_US" << km << "100 mi"
            << QString("Read as 100: \u201c\u2068 mi\u2069\u201d was not read");
    QTest::newRow("units: gallons mark") << "en_US" << litres << "12 gal"
            << QString("Read as 12: \u201c\u2068 gal\u2069\u201d was not read");
    QTest::newRow("units: kilograms mark") << "en_US" << litres << "12 kg"
            << QString("Read as 12: \u201c\u2068 kg\u2069\u201d was not read");
    // "L" on its own is a unit of this box and is read. The "/100 km" after it shows that a
    // consumption was typed, and that part is reported.
    QTest::newRow("units: a consumption marks") << "de_DE" << litres << "6,5 L/100 km"
            << QString("Read as 6,5: \u201c\u2068/100 km\u2069\u201d was not read");
    QTest::newRow("German number form") << "de_DE" << km << "45,5 km x"
                                        << QString("Read as 45,5: \u201c\u2068 x\u2069\u201d was not read");
    // The number is repeated in the digits of the region, here Arabic-Indic ones.
    QTest::newRow("Arabic-Indic digits")
            << "ar_EG" << km << QString("\u0661\u0660\u0660 25")
            << QString("Read as \u0661\u0660\u0660: \u201c\u2068 25\u2069\u201d was not read");
    // Trailing invisible marks must be consumed as well, since the test demands that the read end
    // reach the end of the text.
    QTest::newRow("paste: invisible marks count as read")
            << "en_US" << cost << QString("\u202a$48\u200b.20\u202c\u2060") << "";
    QTest::newRow("paste: quotes round the whole entry") << "en_GB" << cost
                                                         << QString(" \u201c48.20\u201d ") << "";
    QTest::newRow("paste: apostrophe") << "en_US" << litres << "'45.4 L" << "";
    // The closing quote is stripped when it follows directly on what was read. With " x" before
    // it, it becomes part of the quoted rest.
    QTest::newRow("paste: the closing quote unread after a rest")
            << "en_US" << km << QString("\u201c100 x\u201d")
            << QString("Read as 100: \u201c\u2068 x\u201d\u2069\u201d was not read");
    QTest::newRow("brackets: symbol before them") << "en_US" << cost << "$ (48.20)" << "";
    QTest::newRow("triangle: ja_JP") << "ja_JP" << cost << QString("\u25b21,200\u5186") << "";
    // The triangle is a minus before the number, not after it. The message also shows that the
    // number is written without groups: 1,200 becomes 1200.
    QTest::newRow("triangle: after the number it is no minus") << "ja_JP" << cost << QString("1,200\u25b2")
            << QString("Read as 1200: \u201c\u2068\u25b2\u2069\u201d was not read");
    // An exponent takes ordinary minus signs but not the triangle, so the number ends before the e
    // and the value is 1.
    QTest::newRow("triangle: nor in the exponent") << "ja_JP" << cost << QString("1e\u25b23")
            << QString("Read as 1: \u201c\u2068e\u25b23\u2069\u201d was not read");
    // The typed override stays in the quoted text. The isolation round it ends its effect, so the
    // words after the quote keep their direction.
    QTest::newRow("an override typed is isolated")
            << "en_US" << km << QString("100 \u202e25 km")
            << QString("Read as 100: \u201c\u2068 \u202e25 km\u2069\u201d was not read");
    // U+2069 is the character that ends an isolation. Left in, it would close the program's own
    // isolate early and let the override after it act on the message, so it is dropped from the
    // quoted text.
    QTest::newRow("a typed PDI cannot end the isolation")
            << "en_US" << km << QString("100 \u2069\u202ex")
            << QString("Read as 100: \u201c\u2068 \u202ex\u2069\u201d was not read");
    // An isolate opened in the typed text would swallow the program's closing mark. One more
    // U+2069 is added so that both are closed, hence the two in a row.
    QTest::newRow("a typed isolate left open is closed")
            << "en_US" << km << QString("100 \u2067x")
            << QString("Read as 100: \u201c\u2068 \u2067x\u2069\u2069\u201d was not read");
    // The typed isolate brings its own closing mark, so none is added. The message comes out the
    // same as in the row above.
    QTest::newRow("a typed isolate closed stays")
            << "en_US" << km << QString("100 \u2067x\u2069")
            << QString("Read as 100: \u201c\u2068 \u2067x\u2069\u2069\u201d was not read");
    // The rest is 22 + 2 + 9 = 33 UTF-16 units, above the 24 that are shown, so 23 units and an
    // ellipsis would remain. The 23rd is the first half of the pair; cutting there would leave a
    // broken character, so the cut moves back to 22.
    QTest::newRow("a cut keeps a surrogate pair whole")
            << "en_US" << km << QString("1" + QString(22, u'x') + QString::fromUcs4(U"\U0001f600") + QString(9, u'x'))
            << QString("Read as 1: \u201c\u2068" + QString(22, u'x') + "\u2026\u2069\u201d was not read");
    // With one x fewer the pair occupies units 22 and 23 and fits exactly, so it is kept.
    QTest::newRow("a cut keeps a pair that ends the kept part")
            << "en_US" << km << QString("1" + QString(21, u'x') + QString::fromUcs4(U"\U0001f600") + QString(9, u'x'))
            << QString("Read as 1: \u201c\u2068" + QString(21, u'x') + QString::fromUcs4(U"\U0001f600")
                       + "\u2026\u2069\u201d was not read");
    // Two readings are never decided silently.
    QTest::newRow("doubt: ar_KW comma before three digits") << "ar_KW" << cost << "KD 2,750"
            << QString("Read as \u0662\u0667\u0665\u0660: \u201c\u2068,\u2069\u201d may also be the decimal mark");
    // The comma is read as a group mark, giving 1250, but the dinar has three decimals and 1.250
    // was possible too. The text is read to its end, so the doubtful mark is the sole reason for a
    // message.
    QTest::newRow("doubt: ar_KW symbol after") << "ar_KW" << cost << "1,250 KD"
            << QString("Read as \u0661\u0662\u0665\u0660: \u201c\u2068,\u2069\u201d may also be the decimal mark");
    // Both findings can apply at once and are then joined in one sentence, the unread rest first.
    QTest::newRow("doubt: ar_KW and a rest") << "ar_KW" << cost << "1,250 x"
            << QString("Read as \u0661\u0662\u0665\u0660: \u201c\u2068 x\u2069\u201d was not read, and \u201c\u2068,\u2069\u201d may also be the decimal mark");
    // The doubt in the other direction: the point is read as decimal, giving 1.25, and the message
    // names the thousands as the second reading.
    QTest::newRow("doubt: ar_TN point both ways") << "ar_TN" << cost << "1.250"
            << QString("Read as 1,25: \u201c\u2068.\u2069\u201d may also separate thousands");
    QTest::newRow("doubt: stays, ar_KW point") << "ar_KW" << cost << "1.250 KD" << "";
    // An amount in the form that the program writes itself must be accepted without doubt, or its
    // own output would be questioned when typed back.
    QTest::newRow("doubt: stays, ar_LY as the program writes it") << "ar_LY" << cost
            << QString("\u200f62,100 \u062f.\u0644.\u200f") << "";
    // Two kinds of mark leave a single reading, so there is nothing to doubt.
    QTest::newRow("doubt: stays, ar_KW both marks") << "ar_KW" << cost << "2,750.000" << "";
    QTest::newRow("doubt: stays, en_US group") << "en_US" << cost << "$1,250" << "";
    QTest::newRow("doubt: stays, de_DE group") << "de_DE" << cost << QString("1.250 \u20ac") << "";
    // Letters that bookkeeping uses for debit and credit could change the sign of an amount. They
    // are not interpreted: the value stays positive and the letters are reported, in the English
    // forms and the German ones below.
    QTest::newRow("sign: en_AU DR") << "en_AU" << cost << "48.20 DR"
            << QString("Read as 48.2: \u201c\u2068 DR\u2069\u201d was not read");
    QTest::newRow("sign: en_AU CR") << "en_AU" << cost << "48.20 CR"
            << QString("Read as 48.2: \u201c\u2068 CR\u2069\u201d was not read");
    QTest::newRow("sign: en_GB Dr.") << "en_GB" << cost << "48.20 Dr."
            << QString("Read as 48.2: \u201c\u2068 Dr.\u2069\u201d was not read");
    QTest::newRow("sign: de_DE S") << "de_DE" << cost << "62,10 S"
            << QString("Read as 62,1: \u201c\u2068 S\u2069\u201d was not read");
    QTest::newRow("sign: de_DE H") << "de_DE" << cost << "62,10 H"
            << QString("Read as 62,1: \u201c\u2068 H\u2069\u201d was not read");
    QTest::newRow("sign: de_DE Haben") << "de_DE" << cost << "62,10 Haben"
            << QString("Read as 62,1: \u201c\u2068 Haben\u2069\u201d was not read");
    QTest::newRow("dash: de_CH em dash for the decimals") << "de_CH" << cost << QString("Fr. 62.\u2014") << "";
    // Multipliers of the user's region are read as meant; elsewhere they mark.
    QTest::newRow("multiplier: vi_VN k") << "vi_VN" << cost << "75k" << "";
    QTest::newRow("multiplier: vi_VN tr") << "vi_VN" << cost << "1,5tr" << "";
    QTest::newRow("multiplier: en_IN lakh") << "en_IN" << cost << "3 lakh" << "";
    QTest::newRow("multiplier: en_IN crore and the symbol") << "en_IN" << cost << QString("\u20b91.5 crore") << "";
    QTest::newRow("multiplier: ja_JP man before the yen") << "ja_JP" << cost << QString("2\u4e07\u5186") << "";
    QTest::newRow("multiplier: ko_KR") << "ko_KR" << cost << QString("3\ub9cc\uc6d0") << "";
    QTest::newRow("multiplier: id_ID rb") << "id_ID" << cost << "62rb" << "";
    QTest::newRow("multiplier: ru_RU") << "ru_RU" << cost << QString("1,5 \u0442\u044b\u0441. \u20bd") << "";
    QTest::newRow("multiplier: de_DE Mio.") << "de_DE" << cost << QString("2 Mio. \u20ac") << "";
    // The multiplier comes first and the unit after it, and both are read: 1.5k km is 1500 km.
    QTest::newRow("multiplier: en_US in the distance box") << "en_US" << km << "1.5k km" << "";
    // In the cost box the K of en_ZM is the currency. The distance box knows no currency, so there
    // the letter is free to be the multiplier.
    QTest::newRow("multiplier: en_ZM K in the distance box") << "en_ZM" << km << "1.5K" << "";
    QTest::newRow("multiplier: elsewhere it marks") << "de_DE" << cost << "75k"
            << QString("Read as 75: \u201c\u2068k\u2069\u201d was not read");
    QTest::newRow("multiplier: lakh outside South Asia") << "en_US" << cost << "3 lakh"
            << QString("Read as 3: \u201c\u2068 lakh\u2069\u201d was not read");
    // In pt_BR "mi" can mean a million as well as a mile. With two meanings in this box it is not
    // applied, and the number stays at 45.4.
    QTest::newRow("multiplier: pt_BR mi is a mile too") << "pt_BR" << km << "45,4 mi"
            << QString("Read as 45,4: \u201c\u2068 mi\u2069\u201d was not read");
    // The abbreviation is not listed under es_MX itself, so the lookup has to go on to the parent
    // locale.
    QTest::newRow("multiplier: es_MX by its parent es_419") << "es_MX" << cost << "$75 k" << "";
    QTest::newRow("multiplier: he_IL past the direction mark") << "he_IL" << cost
            << QString("\u200f75 \u05d0\u05dc\u05e3 \u20aa") << "";
    QTest::newRow("multiplier: en_IN L is a litre, not a lakh") << "en_IN" << litres << "45 L" << "";
    // Here L could be a lakh or a litre left over from the other box. It is reported and not
    // multiplied by 100000.
    QTest::newRow("multiplier: nor in the cost box") << "en_IN" << cost << "45 L"
            << QString("Read as 45: \u201c\u2068 L\u2069\u201d was not read");
    // CLDR 46 writes en_IN's trillion as LCr: T then stands for one power alone.
    const RegionalSettings indian = RegionalSettings::fromLocaleNames(
            QStringLiteral("en_IN.UTF-8"), QStringLiteral("en_IN.UTF-8"));
    // Asks the reader which data it runs on. If 5LCr is 5 x 10^12, T has one meaning and the row
    // would be wrong, so it is left out. The number of rows therefore depends on the installed Qt.
    if (ConvertNumberText(u"5LCr", indian) != 5e12) {
        QTest::newRow("multiplier: en_IN T is a thousand and a trillion") << "en_IN" << cost << "5T"
                << QString("Read as 5: \u201c\u2068T\u2069\u201d was not read");
    }
    // "und" is the root locale, which belongs to no region. Its multiplier letters are not taken
    // as ones that a user there would mean.
    QTest::newRow("multiplier: the root's letters are no region's") << "und" << cost << "5K"
            << QString("Read as 5: \u201c\u2068K\u2069\u201d was not read");
    QTest::newRow("words: a region's own word stays there") << "de_DE" << cost << "62,10 TL"
            << QString("Read as 62,1: \u201c\u2068 TL\u2069\u201d was not read");
    // 40 units exceed the limit, so 23 and the ellipsis are shown, 24 characters together.
    QTest::newRow("a long rest is cut") << "en_US" << km << QString("1" + QString(40, u'x'))
                                        << QString("Read as 1: \u201c\u2068" + QString(23, u'x')
                                                   + "\u2026\u2069\u201d was not read");
    // Exactly 24 units fit, so this row and the one above pin both sides of the limit.
    QTest::newRow("a rest as long as is shown is not cut") << "en_US" << km << QString("1" + QString(24, u'x'))
                                        << QString("Read as 1: \u201c\u2068" + QString(24, u'x')
                                                   + "\u2069\u201d was not read");
}

void TestNumberText::judgesWhatWasReadWhole()
{
    QFETCH(QString, locale);
    QFETCH(EntryBox, box);
    QFETCH(QString, text);
    QFETCH(QString, description);

    // Reading, description and conversion all use these same settings. A description made with
    // others could show the number in another form than the one expected.
    const RegionalSettings regional = settingsOfLocale(locale);
    // The reading holds positions in the text, so the description below needs the same unchanged
    // text along with it.
    const EntryReading reading = ReadEntryText(text, box, regional);
    QCOMPARE(DescribeEntryReading(text, reading, regional), description);
    // An empty description must mean that all was read and nothing is in doubt, and the reverse.
    // "100 25" fails the first half; "1,250 KD" in ar_KW is read to its end but has a doubtful
    // mark, whose position is then not negative.
    QCOMPARE(reading.readEnd == text.size() && reading.doubtfulMark < 0, description.isEmpty());
    // The cost box has its own reader; distance and litres share the plain one.
    const double value = box == EntryBox::Cost ? ConvertAmountText(text, regional)
                                               : ConvertNumberText(text, regional);
    // The detailed reading and the simple converters must agree on the value, so the description
    // shown to the user cannot differ from what is calculated.
    QCOMPARE_EXACT(reading.value, value);
}

// Supplies a main function with a QCoreApplication, so the tests run without a display. The moc
// output is included below it because the class with Q_OBJECT is declared in a source file, not in
// a header.
QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
