// SPDX-License-Identifier: MIT
// What the user reads, and a screen reader speaks, for every failure.
#include "tests/figure_failure_printer.h"
#include "window/failure_message.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QTest>

// Checks the sentence that failureMessage() makes of a failure, first word for word and then by
// its form alone. Each test slot is fed by the slot of the same name ending in _data, which Qt
// Test runs first and whose rows it then hands over one at a time. The first table fixes the exact
// text for fifteen pairs of step and kind. The second builds its rows from the enums themselves,
// so a step or kind added later is checked for form even before its text is written down here.
class TestFailureMessage : public QObject
{
    Q_OBJECT

private slots:
    void namesWhatFailedAndWhatToCheck_data();
    void namesWhatFailedAndWhatToCheck();
    void readsAloudWithoutSymbols_data();
    void readsAloudWithoutSymbols();
};

void TestFailureMessage::namesWhatFailedAndWhatToCheck_data()
{
    using Step = FigureFailure::Step;
    using Kind = FigureFailure::Kind;
    // QFETCH in the test finds a column by this very name and needs the same type.
    QTest::addColumn<FigureFailure>("failure");
    QTest::addColumn<QString>("message");

    const QString distanceTooLarge =
            "The distance is too large to work out. Please check the kilometres.";
    const QString milesInvalid = "The miles cannot be worked out. Please check the kilometres.";
    const QString gallonsInvalid = "The gallons cannot be worked out. Please check the litres.";
    const QString litresZero = "The litres count as zero, so the miles per gallon cannot be "
                               "worked out. Please check the litres.";
    const QString distanceZero = "The distance counts as zero, so the cost per mile cannot be "
                                 "worked out. Please check the kilometres.";
    const QString distanceTooSmall = "The distance is too small to work out the litres per "
                                     "100 km. Please check the kilometres.";

    QTest::newRow("miles overflow") << FigureFailure{ Step::Miles, Kind::Overflow }
                                    << distanceTooLarge;
    QTest::newRow("miles invalid") << FigureFailure{ Step::Miles, Kind::Invalid } << milesInvalid;
    // A division by zero at the miles expects the same words as an invalid result, so this pair
    // has a fixed message too. The gallons do likewise.
    QTest::newRow("miles division") << FigureFailure{ Step::Miles, Kind::DivisionByZero }
                                    << milesInvalid;
    QTest::newRow("gallons overflow")
            << FigureFailure{ Step::Gallons, Kind::Overflow }
            << "The fuel is too large to work out. Please check the litres.";
    QTest::newRow("gallons invalid") << FigureFailure{ Step::Gallons, Kind::Invalid }
                                     << gallonsInvalid;
    QTest::newRow("gallons division") << FigureFailure{ Step::Gallons, Kind::DivisionByZero }
                                      << gallonsInvalid;
    // A ratio can grow too large through either of its entries, so the overflow rows of the three
    // ratios ask to check both, where miles and gallons name one.
    QTest::newRow("mpg overflow") << FigureFailure{ Step::MilesPerGallon, Kind::Overflow }
                                  << "The miles per gallon are too large to work out. Please "
                                     "check the kilometres and the litres.";
    // 62.1 / 0 is a division by zero and 0 / 0 is invalid, but in both it is the litres that have
    // to change, hence one sentence for the two rows.
    QTest::newRow("mpg division") << FigureFailure{ Step::MilesPerGallon, Kind::DivisionByZero }
                                  << litresZero;
    QTest::newRow("mpg invalid") << FigureFailure{ Step::MilesPerGallon, Kind::Invalid }
                                 << litresZero;
    QTest::newRow("cost per mile overflow")
            << FigureFailure{ Step::CostPerMile, Kind::Overflow }
            << "The cost per mile is too large to work out. Please check the kilometres and "
               "the cost.";
    QTest::newRow("cost per mile division")
            << FigureFailure{ Step::CostPerMile, Kind::DivisionByZero } << distanceZero;
    QTest::newRow("cost per mile invalid")
            << FigureFailure{ Step::CostPerMile, Kind::Invalid } << distanceZero;
    QTest::newRow("litres per 100 km overflow")
            << FigureFailure{ Step::LitresPer100Km, Kind::Overflow }
            << "The litres per 100 km are too large to work out. Please check the kilometres "
               "and the litres.";
    // The distance is called too small here, not zero: 5e-324 km is above zero, yet a hundredth of
    // it rounds to zero.
    QTest::newRow("litres per 100 km division")
            << FigureFailure{ Step::LitresPer100Km, Kind::DivisionByZero } << distanceTooSmall;
    QTest::newRow("litres per 100 km invalid")
            << FigureFailure{ Step::LitresPer100Km, Kind::Invalid } << distanceTooSmall;
}

void TestFailureMessage::namesWhatFailedAndWhatToCheck()
{
    QFETCH(FigureFailure, failure);
    QFETCH(QString, message);

    QCOMPARE(failureMessage(failure), message);
}

// Every pair, also one added later: sentences that each end in a full stop,
// with no mark that a screen reader would speak as a symbol.
void TestFailureMessage::readsAloudWithoutSymbols_data()
{
    QTest::addColumn<FigureFailure>("failure");

    const QMetaEnum steps = QMetaEnum::fromType<FigureFailure::Step>();
    const QMetaEnum kinds = QMetaEnum::fromType<FigureFailure::Kind>();
    for (int s = 0; s < steps.keyCount(); ++s) {
        for (int k = 0; k < kinds.keyCount(); ++k) {
            // The index only walks the list of names. The enum's own number comes from value(),
            // which need not equal the index. Both names go into the row's tag, so the log tells
            // which pair failed.
            QTest::addRow("%s, %s", steps.key(s), kinds.key(k))
                    << FigureFailure{ FigureFailure::Step(steps.value(s)),
                                      FigureFailure::Kind(kinds.value(k)) };
        }
    }
}

void TestFailureMessage::readsAloudWithoutSymbols()
{
    QFETCH(FigureFailure, failure);

    const QString message = failureMessage(failure);
    // At least two sentences, each with a capital at its start and nowhere else, and a small
    // letter right before the full stop. Digits and commas may stand inside, so "the litres per
    // 100 km." passes, while "MPG", "50 %" or "km/h" would not. Being static, the pattern is
    // compiled once for all rows.
    static const QRegularExpression sentence(
            QStringLiteral("^([A-Z][a-z0-9 ,]*[a-z]\\.)( [A-Z][a-z0-9 ,]*[a-z]\\.)+$"));
    QVERIFY2(sentence.match(message).hasMatch(), qPrintable(message));
}

// Only text is compared, so this main makes a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestFailureMessage)
#include "test_failure_message.moc"
