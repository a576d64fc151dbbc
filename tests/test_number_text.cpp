// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "tests/exact_double.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void convertsTheLeadingNumber_data();
    void convertsTheLeadingNumber();
};

void TestNumberText::convertsTheLeadingNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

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
    QTest::newRow("comma is not a point in English") << en << "45,4" << 45.0;
    QTest::newRow("regional comma") << de << "45,4" << 45.4;
    QTest::newRow("point in German") << de << "45.4" << 45.4;
    QTest::newRow("second separator ends") << en << "1.2.3" << 1.2;
    QTest::newRow("mixed separators end at the second") << de << "1,2.3" << 1.2;
    QTest::newRow("no digit grouping") << en << "1,000" << 1.0;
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
    QTest::newRow("non-ASCII digits") << en << QString("\u0661\u0662") << 0.0;
    QTest::newRow("fullwidth digits") << en << QString("\uff11\uff12") << 0.0;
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
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);

    QCOMPARE_EXACT(ConvertNumberText(text, RegionalSettings(QLocale(locale))), expected);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
