// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "tests/exact_double.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestNumberText : public QObject
{
    Q_OBJECT

private:
    static void checkConversion();

private slots:
    void convertsTheLeadingNumber_data();
    void convertsTheLeadingNumber();
    void readsRegionalGroups_data();
    void readsRegionalGroups();
    void readsDigitsOfEveryScript_data();
    void readsDigitsOfEveryScript();
};

namespace {

void addEntryColumns()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
}

} // namespace

void TestNumberText::convertsTheLeadingNumber_data()
{
    addEntryColumns();

    const double infinity = std::numeric_limits<double>::infinity();
    const QString megabyte(1 << 20, u'1');
    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");

    QTest::newRow("plain") << en << "100" << 100.0;
    QTest::newRow("empty") << en << "" << 0.0;
    QTest::newRow("blanks only") << en << "   " << 0.0;
    QTest::newRow("leading blanks") << en << " \t 42" << 42.0;
    QTest::newRow("leading no-break space") << en << QString("\u00a07") << 7.0;
    QTest::newRow("plus sign") << en << "+5" << 5.0;
    QTest::newRow("minus sign") << en << "-5" << -5.0;
    QTest::newRow("minus zero") << en << "-0" << -0.0;
    QTest::newRow("blank after sign") << en << "- 5" << 0.0;
    QTest::newRow("two signs") << en << "+-5" << 0.0;
    QTest::newRow("trailing unit") << en << "100km" << 100.0;
    QTest::newRow("letters") << en << "abc" << 0.0;
    QTest::newRow("point") << en << "45.4" << 45.4;
    QTest::newRow("comma before no whole group is a point in English") << en << "45,4" << 45.4;
    QTest::newRow("regional comma") << de << "45,4" << 45.4;
    QTest::newRow("point in German") << de << "45.4" << 45.4;
    QTest::newRow("second separator ends") << en << "1.2.3" << 1.2;
    QTest::newRow("mixed separators end at the second") << de << "1,2.3" << 1.2;
    QTest::newRow("leading point") << en << ".5" << 0.5;
    QTest::newRow("signed leading point") << en << "-.5" << -0.5;
    QTest::newRow("trailing point") << en << "5." << 5.0;
    QTest::newRow("lone point") << en << "." << 0.0;
    QTest::newRow("leading zeros") << en << "00012.50" << 12.5;
    QTest::newRow("exponent") << en << "1e3" << 1000.0;
    QTest::newRow("capital exponent") << en << "2.5E-3" << 0.0025;
    QTest::newRow("exponent with plus") << en << "1e+2" << 100.0;
    QTest::newRow("bare e ends the number") << en << "1e" << 1.0;
    QTest::newRow("e and sign end the number") << en << "1e+" << 1.0;
    QTest::newRow("e and letter end the number") << en << "7ex" << 7.0;
    QTest::newRow("exponent without mantissa") << en << "e5" << 0.0;
    QTest::newRow("exponent with many leading zeros") << en << "1e0000000000000000000003" << 1000.0;
    QTest::newRow("beyond range") << en << "1e400" << infinity;
    QTest::newRow("beyond range negative") << en << "-1e400" << -infinity;
    QTest::newRow("just beyond the largest double") << en << "1.8e308" << infinity;
    QTest::newRow("the largest double") << en << "1.7976931348623157e308"
                                        << std::numeric_limits<double>::max();
    QTest::newRow("below the smallest double") << en << "1e-400" << 0.0;
    QTest::newRow("subnormal") << en << "1e-320" << 1e-320;
    QTest::newRow("huge exponent") << en << "1e99999999999999999999" << infinity;
    QTest::newRow("huge negative exponent") << en << "1e-99999999999999999999" << 0.0;
    QTest::newRow("zero with huge exponent") << en << "0e99999999999" << 0.0;
    QTest::newRow("zeros after the point balance the exponent")
            << en << QString("0." + QString(400, u'0') + "1e400") << 0.1;
    QTest::newRow("inf is not a number") << en << "inf" << 0.0;
    QTest::newRow("nan is not a number") << en << "nan" << 0.0;
    QTest::newRow("no hexadecimal") << en << "0x10" << 0.0;
    QTest::newRow("superscript digits are no digits") << en << QString("\u00b2") << 0.0;
    QTest::newRow("correctly rounded") << en << "0.1" << 0.1;
    // 2^53 + 1 is a tie between two doubles: to even, unless any later digit
    // tips it, however far along.
    QTest::newRow("tie rounds to even") << en << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("far digit breaks the tie")
            << en << QString("9007199254740993." + QString(2000, u'0') + "1") << 9007199254740994.0;
    // Exact halfway points between two doubles: even, unless one more digit
    // tips them. The second has about 750 significant digits, so cutting the
    // mantissa any shorter would round it wrongly.
    const QString halfAboveOne = QStringLiteral("1.00000000000000011102230246251565404236316680908203125");
    const QString halfBelowSmallest = QStringLiteral("0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000024703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125");
    QTest::newRow("halfway above one rounds to even") << en << halfAboveOne << 1.0;
    QTest::newRow("just past halfway above one rounds up")
            << en << QString(halfAboveOne + "1") << std::nextafter(1.0, 2.0);
    QTest::newRow("halfway below the smallest double rounds to zero")
            << en << halfBelowSmallest << 0.0;
    QTest::newRow("just past halfway below the smallest double rounds up")
            << en << QString(halfBelowSmallest + "1") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("megabyte of digits") << en << megabyte << infinity;
    QTest::newRow("megabyte of digits after the point")
            << en << QString("0." + megabyte) << 0.11111111111111111;
    QTest::newRow("megabyte of blanks") << en << QString(QString(1 << 20, u' ') + "7") << 7.0;
}

void TestNumberText::convertsTheLeadingNumber()
{
    checkConversion();
}

void TestNumberText::checkConversion()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);

    QCOMPARE_EXACT(ConvertNumberText(text, RegionalSettings(QLocale(locale))), expected);
}

// A number typed in the user's own grouped form is read whole; where the
// groups do not fit, the number ends before the separator.
void TestNumberText::readsRegionalGroups_data()
{
    addEntryColumns();

    // Comma groups.
    QTest::newRow("en_US thousands") << "en_US" << "1,500" << 1500.0;
    QTest::newRow("en_US grouped with decimals") << "en_US" << "1,234.5" << 1234.5;
    QTest::newRow("en_US millions") << "en_US" << "1,234,567" << 1234567.0;
    QTest::newRow("en_US grouped, then an exponent") << "en_US" << "1,500e3" << 1500000.0;
    QTest::newRow("en_US negative grouped") << "en_US" << "-12,000" << -12000.0;
    QTest::newRow("en_US keypad comma") << "en_US" << "0,5" << 0.5;
    QTest::newRow("en_US comma before a short group is decimal") << "en_US" << "1,23" << 1.23;
    QTest::newRow("en_US comma before a long group is decimal") << "en_US" << "1,2345" << 1.2345;
    QTest::newRow("en_US first group too long, so decimal") << "en_US" << "1234,567" << 1234.567;
    QTest::newRow("en_US first group with a leading zero, so decimal") << "en_US" << "0,123" << 0.123;
    QTest::newRow("en_US comma before a cut group is decimal") << "en_US" << "1,234,56" << 1234.56;
    QTest::newRow("en_US separator without digits") << "en_US" << "1,234," << 1234.0;
    QTest::newRow("en_US no groups after the point") << "en_US" << "0.123,456" << 0.123;
    QTest::newRow("ja_JP yen") << "ja_JP" << "12,000" << 12000.0;
    QTest::newRow("C locale reads the common groups") << "C" << "1,500" << 1500.0;

    // Dot groups, where '.' is also still a decimal point.
    QTest::newRow("de_DE cost") << "de_DE" << "1.500,00" << 1500.0;
    QTest::newRow("de_DE distance") << "de_DE" << "1.234,5" << 1234.5;
    QTest::newRow("de_DE point before one digit") << "de_DE" << "45.4" << 45.4;
    QTest::newRow("de_DE point after a zero") << "de_DE" << "0.621" << 0.621;
    QTest::newRow("de_DE point before a whole group") << "de_DE" << "1.500" << 1500.0;
    QTest::newRow("de_DE grouped with decimals") << "de_DE" << "1.500,5" << 1500.5;
    QTest::newRow("de_DE millions") << "de_DE" << "1.234.567" << 1234567.0;
    QTest::newRow("de_DE point before a cut group") << "de_DE" << "1.234.56" << 1234.56;
    QTest::newRow("de_DE point before four digits") << "de_DE" << "1.2345" << 1.2345;
    QTest::newRow("de_DE whole group, then a unit") << "de_DE" << "1.500km" << 1500.0;
    QTest::newRow("es_ES thousands") << "es_ES" << "1.500" << 1500.0;

    // Space groups: the locale's own space, a plain one and both no-break ones.
    QTest::newRow("fr_FR narrow no-break space") << "fr_FR" << QString("1\u202f234,5") << 1234.5;
    QTest::newRow("fr_FR plain space") << "fr_FR" << "1 234,5" << 1234.5;
    QTest::newRow("fr_FR no-break space") << "fr_FR" << QString("1\u00a0234,5") << 1234.5;
    QTest::newRow("sv_SE no-break space") << "sv_SE" << QString("12\u00a0000") << 12000.0;
    QTest::newRow("sv_SE narrow no-break space") << "sv_SE" << QString("12\u202f000") << 12000.0;
    QTest::newRow("ru_RU plain space") << "ru_RU" << "1 234 567" << 1234567.0;
    QTest::newRow("fr_FR number, then a unit") << "fr_FR" << "100 km" << 100.0;
    QTest::newRow("fr_FR two numbers") << "fr_FR" << "100 25" << 100.0;

    // Apostrophe groups.
    QTest::newRow("de_CH typographic apostrophe") << "de_CH" << QString("1\u2019234.5") << 1234.5;
    QTest::newRow("de_CH ASCII apostrophe") << "de_CH" << "1'234.5" << 1234.5;

    // The lakh form: three digits next to the point, two in every group before.
    QTest::newRow("en_IN thousands") << "en_IN" << "1,234.5" << 1234.5;
    QTest::newRow("en_IN lakh") << "en_IN" << "1,00,000" << 100000.0;
    QTest::newRow("en_IN crore") << "en_IN" << "1,23,45,678" << 12345678.0;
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

    QTest::newRow("Arabic-Indic") << "ar_EG" << QString("\u0661\u0660\u0660") << 100.0;
    QTest::newRow("Arabic-Indic with the Arabic decimal mark")
            << "ar_EG" << QString("\u0664\u0665\u066b\u0664") << 45.4;
    QTest::newRow("Arabic-Indic grouped")
            << "ar_EG" << QString("\u0661\u066c\u0665\u0660\u0660") << 1500.0;
    QTest::newRow("Arabic-Indic with the locale's minus")
            << "ar_EG" << QString("\u061c-\u0668") << -8.0;
    QTest::newRow("Persian") << "fa_IR" << QString("\u06f1\u06f0\u06f0") << 100.0;
    QTest::newRow("Persian with the locale's minus")
            << "fa_IR" << QString("\u200e\u2212\u06f4\u066b\u06f5") << -4.5;
    QTest::newRow("Devanagari in Marathi") << "mr_IN" << QString("\u0967\u0966\u0966") << 100.0;
    QTest::newRow("Devanagari in Hindi") << "hi_IN" << QString("\u0967\u0966\u0966.\u096b") << 100.5;
    QTest::newRow("Bengali") << "bn_BD" << QString("\u09e7\u09e6\u09e6") << 100.0;
    QTest::newRow("Arabic-Indic in an English setting") << "en_US" << QString("\u0661\u0662") << 12.0;
    QTest::newRow("full-width digits") << "ja_JP" << QString("\uff11\uff10\uff10") << 100.0;
    QTest::newRow("full-width point") << "ja_JP" << QString("\uff14\uff15\uff0e\uff14") << 45.4;
    QTest::newRow("full-width comma groups")
            << "ja_JP" << QString("\uff11\uff12\uff0c\uff10\uff10\uff10") << 12000.0;
    QTest::newRow("full-width signs and exponent")
            << "ja_JP" << QString("\uff0d\uff11\uff45\uff0b\uff13") << -1000.0;
    QTest::newRow("full-width plus") << "ja_JP" << QString("\uff0b\uff15") << 5.0;
    QTest::newRow("full-width capital exponent") << "ja_JP" << QString("\uff12\uff25\uff0d\uff11")
                                                 << 0.2;
    QTest::newRow("scripts mixed in one number")
            << "en_US" << QString("1\u0662\u06f3\u096a.\uff15") << 1234.5;
    QTest::newRow("digits beyond the BMP") << "en_US" << QString("\U0001d7cf\U0001d7ce") << 10.0;
    QTest::newRow("native digits in the exponent")
            << "ar_EG" << QString("\u0661e\u0662") << 100.0;
    QTest::newRow("minus sign U+2212") << "sv_SE" << QString("\u22128,5") << -8.5;
    QTest::newRow("minus sign U+2212 in English") << "en_US" << QString("\u22128.5") << -8.5;
    QTest::newRow("minus sign in the exponent") << "fi_FI" << QString("5e\u22121") << 0.5;
    QTest::newRow("direction mark before the digits is skipped") << "en_US" << QString("\u200e5") << 5.0;
    QTest::newRow("megabyte of Arabic-Indic digits")
            << "ar_EG" << QString(1 << 20, QChar(0x0667)) << std::numeric_limits<double>::infinity();
}

void TestNumberText::readsDigitsOfEveryScript()
{
    checkConversion();
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
