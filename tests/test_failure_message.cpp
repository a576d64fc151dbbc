// SPDX-License-Identifier: MIT
// What the user reads for every failure the calculation can produce.
#include "tests/figure_failure_printer.h"
#include "window/failure_message.h"

#include <QTest>

class TestFailureMessage : public QObject
{
    Q_OBJECT

private slots:
    void namesWhatFailedAndWhatToCheck_data();
    void namesWhatFailedAndWhatToCheck();
};

void TestFailureMessage::namesWhatFailedAndWhatToCheck_data()
{
    using Step = FigureFailure::Step;
    using Kind = FigureFailure::Kind;
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<FigureFailure>("failure");
    QTest::addColumn<QString>("message");

    QTest::newRow("distance too large")
            << QStringList{ "1e400", "10", "5" } << FigureFailure{ Step::Miles, Kind::Overflow }
            << "The distance is too large to work out; please check the kilometres.";
    QTest::newRow("fuel too large")
            << QStringList{ "100", "1e400", "5" } << FigureFailure{ Step::Gallons, Kind::Overflow }
            << "The fuel is too large to work out; please check the litres.";
    QTest::newRow("litres zero")
            << QStringList{ "100", "0", "5" }
            << FigureFailure{ Step::MilesPerGallon, Kind::DivisionByZero }
            << "The litres count as zero, so the miles per gallon cannot be worked out; "
               "please check the litres.";
    QTest::newRow("litres and distance zero")
            << QStringList{ "0", "0", "5" } << FigureFailure{ Step::MilesPerGallon, Kind::Invalid }
            << "The litres count as zero, so the miles per gallon cannot be worked out; "
               "please check the litres.";
    QTest::newRow("miles per gallon too large")
            << QStringList{ "100", "1e-310", "5" }
            << FigureFailure{ Step::MilesPerGallon, Kind::Overflow }
            << "The miles per gallon are too large to work out; please check the kilometres "
               "and the litres.";
    QTest::newRow("distance zero")
            << QStringList{ "0", "10", "5" }
            << FigureFailure{ Step::CostPerMile, Kind::DivisionByZero }
            << "The distance counts as zero, so the cost per mile cannot be worked out; "
               "please check the kilometres.";
    QTest::newRow("distance and cost zero")
            << QStringList{ "0", "10", "0" } << FigureFailure{ Step::CostPerMile, Kind::Invalid }
            << "The distance counts as zero, so the cost per mile cannot be worked out; "
               "please check the kilometres.";
    QTest::newRow("cost per mile too large")
            << QStringList{ "100", "10", "1e400" }
            << FigureFailure{ Step::CostPerMile, Kind::Overflow }
            << "The cost per mile is too large to work out; please check the kilometres and "
               "the cost.";
    // Miles and the cost per mile are worked out; only km / 100 is zero.
    QTest::newRow("smallest distance")
            << QStringList{ "5e-324", "10", "0" }
            << FigureFailure{ Step::LitresPer100Km, Kind::DivisionByZero }
            << "The distance is too small to work out the litres per 100 km; please check the "
               "kilometres.";
    QTest::newRow("litres per 100 km too large")
            << QStringList{ "1e-320", "10", "0" }
            << FigureFailure{ Step::LitresPer100Km, Kind::Overflow }
            << "The litres per 100 km are too large to work out; please check the kilometres "
               "and the litres.";
}

void TestFailureMessage::namesWhatFailedAndWhatToCheck()
{
    QFETCH(QStringList, entries);
    QFETCH(FigureFailure, failure);
    QFETCH(QString, message);

    const RegionalSettings english{ QLocale(QLocale::English, QLocale::UnitedStates) };
    const FiguresOutcome outcome =
            ComputeFuelFigures({ entries[0], entries[1], entries[2] }, english);
    QVERIFY(std::holds_alternative<FigureFailure>(outcome));
    QCOMPARE(std::get<FigureFailure>(outcome), failure);
    QCOMPARE(failureMessage(failure), message);
}

QTEST_GUILESS_MAIN(TestFailureMessage)
#include "test_failure_message.moc"
