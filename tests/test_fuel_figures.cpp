// SPDX-License-Identifier: MIT
#include "figures/figures.h"
#include "tests/exact_double.h"
#include "tests/figure_failure_printer.h"

#include <QTest>

#include <cmath>
#include <limits>


// Checks the trip arithmetic from typed text to exact figures, or to the one step at which it
// fails. ComputeFuelFigures() returns one of two alternatives, so each test first takes the one it
// expects with std::get_if and ends there if the outcome holds the other. The tables give the
// entries as text, since the reading of blanks, letters and numbers beyond range is part of what
// is checked. The steps run in the order miles, gallons, miles per gallon, cost per mile, litres
// per 100 km.
class TestFuelFigures : public QObject
{
    Q_OBJECT

private:
    // A fixed locale, so that "45.4" is read with a decimal point whatever the machine's own
    // settings are.
    const RegionalSettings m_english{ QLocale(QLocale::English, QLocale::UnitedStates) };

private slots:
    void computesFigures_data();
    void computesFigures();
    void failsAtTheFirstFailingStep_data();
    void failsAtTheFirstFailingStep();
    void usesTheRegionalDecimalSeparator();
};

void TestFuelFigures::computesFigures_data()
{
    QTest::addColumn<QString>("kilometres");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<double>("miles");
    QTest::addColumn<double>("gallons");
    QTest::addColumn<double>("milesPerGallon");
    QTest::addColumn<double>("costPerMile");
    QTest::addColumn<double>("litresPer100Km");

    // 100 km times 0.621 are 62.1 miles, and 45.4 litres at 4.54 to the gallon are 10 gallons.
    // That gives 62.1 / 10 = 6.21 miles per gallon, 62.1 / 62.1 = 1 a mile and 45.4 / (100 / 100)
    // = 45.4 litres per 100 km.
    QTest::newRow("ten gallons at one a mile") << "100" << "45.4" << "62.1"
                                               << 62.1 << 10.0 << 6.21 << 1.0 << 45.4;
    // 6.21 / 62.1 lands one bit below 0.1: each step uses the rounded result.
    QTest::newRow("one gallon, cost a tenth")
            << "100" << "4.54" << "6.21" << 62.1 << 1.0 << 62.1 << 0.09999999999999999 << 4.54;
    // The number in front counts and the rest is passed over, with or without a space between
    // them, so the figures equal those of the first row.
    QTest::newRow("trailing letters count as their number")
            << "100km" << "45.4 l" << "62.1 EUR" << 62.1 << 10.0 << 6.21 << 1.0 << 45.4;
    // The sign is carried through: 8 / (-100 / 100) = -8 litres per 100 km. The gallons, 8 / 4.54,
    // depend on the litres alone and stay positive.
    QTest::newRow("negative distance gives negative figures")
            << "-100" << "8" << "12" << -62.1 << 1.7621145374449338 << -35.241750000000003
            << -0.19323671497584541 << -8.0;
    QTest::newRow("free fuel costs nothing a mile")
            << "100" << "45.4" << "0" << 62.1 << 10.0 << 6.21 << 0.0 << 45.4;
    QTest::newRow("blank cost counts as zero")
            << "100" << "45.4" << "   " << 62.1 << 10.0 << 6.21 << 0.0 << 45.4;
}

void TestFuelFigures::computesFigures()
{
    QFETCH(QString, kilometres);
    QFETCH(QString, litres);
    QFETCH(QString, cost);

    const FiguresOutcome outcome = ComputeFuelFigures({ kilometres, litres, cost }, m_english);
    const auto *figures = std::get_if<FuelFigures>(&outcome);
    // Null means that the outcome holds a failure, so this has to come before the figures are
    // read.
    QVERIFY(figures);

    QFETCH(double, miles);
    QFETCH(double, gallons);
    QFETCH(double, milesPerGallon);
    QFETCH(double, costPerMile);
    QFETCH(double, litresPer100Km);
    // QCOMPARE on doubles allows a small relative difference and would take 0.1 for
    // 0.09999999999999999.
    QCOMPARE_EXACT(figures->miles, miles);
    QCOMPARE_EXACT(figures->gallons, gallons);
    QCOMPARE_EXACT(figures->milesPerGallon, milesPerGallon);
    QCOMPARE_EXACT(figures->costPerMile, costPerMile);
    QCOMPARE_EXACT(figures->litresPer100Km, litresPer100Km);
}

void TestFuelFigures::failsAtTheFirstFailingStep_data()
{
    using Step = FigureFailure::Step;
    using Kind = FigureFailure::Kind;
    QTest::addColumn<QString>("kilometres");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<FigureFailure>("expected");

    QTest::newRow("distance beyond range fails at miles")
            << "1e400" << "10" << "5" << FigureFailure{ Step::Miles, Kind::Overflow };
    QTest::newRow("negative distance beyond range fails at miles")
            << "-1e400" << "10" << "5" << FigureFailure{ Step::Miles, Kind::Overflow };
    QTest::newRow("litres beyond range fail at gallons")
            << "100" << "1e400" << "5" << FigureFailure{ Step::Gallons, Kind::Overflow };
    QTest::newRow("litres zero fails at mpg")
            << "100" << "0" << "5" << FigureFailure{ Step::MilesPerGallon, Kind::DivisionByZero };
    // Letters with no number in front count as 0, so 62.1 miles are divided by 0 gallons.
    QTest::newRow("litres as letters fail at mpg")
            << "100" << "none" << "5" << FigureFailure{ Step::MilesPerGallon, Kind::DivisionByZero };
    // 0 / 0 has no value and is Invalid. Only a dividend other than zero makes it DivisionByZero.
    QTest::newRow("distance and litres zero is invalid at mpg")
            << "abc" << "0" << "5" << FigureFailure{ Step::MilesPerGallon, Kind::Invalid };
    // 1e-310 litres are about 2.2e-311 gallons, still above zero, but 62.1 divided by that is
    // about 2.8e312, past the largest double of about 1.8e308.
    QTest::newRow("tiny litres overflow mpg")
            << "100" << "1e-310" << "5" << FigureFailure{ Step::MilesPerGallon, Kind::Overflow };
    // No distance is no failure at first: the miles are 0, and so are the miles per gallon. It
    // fails where the miles become the divisor.
    QTest::newRow("distance zero fails at cost per mile")
            << "0" << "10" << "5" << FigureFailure{ Step::CostPerMile, Kind::DivisionByZero };
    QTest::newRow("distance as letters fails at cost per mile")
            << "abc" << "10" << "5" << FigureFailure{ Step::CostPerMile, Kind::DivisionByZero };
    QTest::newRow("distance and cost zero is invalid at cost per mile")
            << "0" << "10" << "0" << FigureFailure{ Step::CostPerMile, Kind::Invalid };
    // The cost takes no part in the first three steps, so they succeed and the failure shows only
    // here.
    QTest::newRow("cost beyond range fails at cost per mile")
            << "100" << "10" << "1e400" << FigureFailure{ Step::CostPerMile, Kind::Overflow };
    // Beyond range over no distance: too large, which names both entries.
    QTest::newRow("cost beyond range over no distance overflows cost per mile")
            << "0" << "10" << "1e400" << FigureFailure{ Step::CostPerMile, Kind::Overflow };
    QTest::newRow("tiny distance overflows cost per mile")
            << "1e-320" << "10" << "5" << FigureFailure{ Step::CostPerMile, Kind::Overflow };
    // The smallest double survives miles (x 0.621 rounds up to it again) but
    // km / 100 underflows to zero.
    QTest::newRow("smallest distance fails at litres per 100 km")
            << "5e-324" << "10" << "0" << FigureFailure{ Step::LitresPer100Km, Kind::DivisionByZero };
    // A cost of 0 gets past the cost per mile, as 0 over a tiny distance is 0. Then 1e-320 / 100
    // is about 1e-322, and 10 litres over that overflow.
    QTest::newRow("tiny distance overflows litres per 100 km")
            << "1e-320" << "10" << "0" << FigureFailure{ Step::LitresPer100Km, Kind::Overflow };
}

void TestFuelFigures::failsAtTheFirstFailingStep()
{
    QFETCH(QString, kilometres);
    QFETCH(QString, litres);
    QFETCH(QString, cost);
    QFETCH(FigureFailure, expected);

    const FiguresOutcome outcome = ComputeFuelFigures({ kilometres, litres, cost }, m_english);
    const auto *failure = std::get_if<FigureFailure>(&outcome);
    QVERIFY(failure);
    QCOMPARE(*failure, expected);
}

void TestFuelFigures::usesTheRegionalDecimalSeparator()
{
    const RegionalSettings german{ QLocale(QLocale::German, QLocale::Germany) };
    // Read as a grouping mark, the comma would make 454 litres and so 100 gallons.
    const FiguresOutcome outcome = ComputeFuelFigures({ "100", "45,4", "62,1" }, german);
    const auto *figures = std::get_if<FuelFigures>(&outcome);
    QVERIFY(figures);
    QCOMPARE_EXACT(figures->gallons, 10.0);
    QCOMPARE_EXACT(figures->costPerMile, 1.0);
}

QTEST_GUILESS_MAIN(TestFuelFigures)
#include "test_fuel_figures.moc"
