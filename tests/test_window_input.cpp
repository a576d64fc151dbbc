// SPDX-License-Identifier: MIT
// Whatever is typed or pasted, the window answers, stays usable and never
// shows a figure that was not worked out.
#include "tests/window_fixture.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>

// Drives the real window through the keyboard with hostile entries and checks how many failure
// boxes open, what the output label shows and where the focus lands. Each test gets a new window,
// fills the boxes and starts the message box closer before it presses Return, since a modal box
// would otherwise hold up that key press. The closer's record must stay alive while boxes may
// open. Expected reports come from the fixture's own calculation, so they are asked for only where
// the entries can be worked out.
class TestWindowInput : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    // Runs before every data row as well, so no report or focus carries over from one row to the
    // next.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void megabytePastedIntoABox_data();
    void megabytePastedIntoABox();
    void oddCharactersInAnEntry_data();
    void oddCharactersInAnEntry();
    void failuresInARowThenASuccess();
    void escapeWhileTheFailureBoxIsOpen();
};

// A paste longer than a box holds is cut to what it holds, and the figures
// come out as they would from the whole paste.
void TestWindowInput::megabytePastedIntoABox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("failureWords"); // empty where the trip is worked out

    // 1 << 20 is 1,048,576 characters, 256 times what a box keeps. The 4096 sevens left after the
    // cut are still far beyond the largest double, which has 309 digits.
    const QString digits(1 << 20, u'7');
    const QString letters(1 << 20, u'x');
    QTest::newRow("digits into kilometres, too large")
            << "txtKilometres" << digits << "distance is too large";
    QTest::newRow("letters into kilometres, counts as zero")
            << "txtKilometres" << letters << "distance counts as zero";
    QTest::newRow("digits into litres, too large") << "txtLitres" << digits << "fuel is too large";
    // The cut leaves "0." and 4094 sevens, many more digits than a double can tell apart, so the
    // lost ones change nothing.
    QTest::newRow("digits after a point into litres") << "txtLitres" << QString("0." + digits) << "";
    QTest::newRow("letters into cost, counts as zero") << "txtCost" << letters << "";
    QTest::newRow("a number, then a megabyte of blanks")
            << "txtCost" << QString("62.1" + QString(1 << 20, u' ')) << "";
}

void TestWindowInput::megabytePastedIntoABox()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, failureWords);

    fill("100", "45.4", "62.1");
    // The fetched column hides the fixture's method of the same name, hence this-> here and below.
    QLineEdit *target = this->box(box.toLatin1().constData());
    target->setFocus();
    // Without this the paste would be added to the entry already there and the comparison with the
    // pasted text would fail.
    target->clear();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    // The limit the README and the manual page promise.
    QCOMPARE(target->text(), pasted.left(4096));

    const QString before = control<QLabel>("lblOutput")->text();
    const auto seen = closeMessageBoxes(this);
    QTest::keyClick(target, Qt::Key_Return);

    const QString report = control<QLabel>("lblOutput")->text();
    if (!failureWords.isEmpty()) {
        QCOMPARE(seen->count, 1);
        QVERIFY2(seen->text.contains(failureWords), qPrintable(seen->text));
        QCOMPARE(report, before);
    } else {
        QCOMPARE(seen->count, 0);
        const QString entries[] = { this->box("txtKilometres")->text(),
                                    this->box("txtLitres")->text(), this->box("txtCost")->text() };
        QCOMPARE(report, expectedReport(entries[0], entries[1], entries[2]));
        // The cut changes no figure: the whole paste gives the same report.
        const bool intoLitres = box == u"txtLitres";
        const bool intoCost = box == u"txtCost";
        // Rows that paste into kilometres all expect a failure, so only litres and cost can need
        // the whole paste put back here.
        QCOMPARE(report, expectedReport(entries[0], intoLitres ? pasted : entries[1],
                                        intoCost ? pasted : entries[2]));
        QCOMPARE(focused(), this->box("txtKilometres"));
    }

    // Still usable: a plain trip after it is worked out as usual.
    fill("100", "4.54", "6.21");
    QTest::keyClick(this->box("txtKilometres"), Qt::Key_Return);
    QCOMPARE(control<QLabel>("lblOutput")->text(), expectedReport("100", "4.54", "6.21"));
}

void TestWindowInput::oddCharactersInAnEntry_data()
{
    QTest::addColumn<QString>("kilometres");
    QTest::addColumn<bool>("fails");

    QTest::newRow("control characters after the number") << QString("100\t\x01\x7f") << false;
    // Joined from two parts because a \x escape takes in every hex digit after it: "\x01100" would
    // be read as one character.
    QTest::newRow("control character before the number") << QString(QChar(0x01) + QStringLiteral("100")) << true;
    QTest::newRow("right-to-left mark before") << QString("\u200f100") << false;
    QTest::newRow("right-to-left mark after") << QString("100\u200f") << false;
    QTest::newRow("emoji after") << QString("100\U0001F697") << false;
    QTest::newRow("only an emoji") << QString("\U0001F697") << true;
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + "100" << true;
    QTest::newRow("line separator inside") << QString("10\u20280") << false;
}

void TestWindowInput::oddCharactersInAnEntry()
{
    QFETCH(QString, kilometres);
    QFETCH(bool, fails);

    fill(kilometres, "45.4", "62.1");
    box("txtCost")->setFocus();
    const auto seen = closeMessageBoxes(this);
    QTest::keyClick(box("txtCost"), Qt::Key_Return);

    QCOMPARE(seen->count, fails ? 1 : 0);
    const QString report = control<QLabel>("lblOutput")->text();
    if (fails) {
        QVERIFY(report.isEmpty());
        QVERIFY2(seen->text.contains("kilometres"), qPrintable(seen->text));
    } else {
        QCOMPARE(report, expectedReport(kilometres, "45.4", "62.1"));
        // Both reports come from the same formatter, so only this count would notice an entry that
        // added or removed a line.
        QCOMPARE(report.split(QStringLiteral("\r\n")).size(), 5);
    }
}

void TestWindowInput::failuresInARowThenASuccess()
{
    // The tiny entries are above zero, but dividing by them overflows a double, whose limit is
    // about 1.8e308: 100 / 1e-310 is about 1e312.
    const QStringList failing[] = {
        { "100", "0", "5" },     { "0", "10", "5" },   { "abc", "0", "5" },
        { "1e400", "10", "5" },  { "100", "1e400", "5" }, { "100", "1e-310", "5" },
        { "100", "10", "1e400" }, { "5e-324", "10", "0" }, { "1e-320", "10", "0" },
    };
    box("txtLitres")->setFocus();
    const auto seen = closeMessageBoxes(this);
    int expectedBoxes = 0;
    for (int round = 0; round < 3; ++round) {
        for (const QStringList &entries : failing) {
            fill(entries[0], entries[1], entries[2]);
            QTest::keyClick(box("txtLitres"), Qt::Key_Return);
            // Nine entries in three rounds bring this to 27, exactly one box for each failure.
            QCOMPARE(seen->count, ++expectedBoxes);
            QVERIFY(control<QLabel>("lblOutput")->text().isEmpty());
            // Retried, as the focus may return only after the closed box's events are handled.
            QTRY_COMPARE(focused(), box("txtLitres"));
        }
    }
    fill("100", "45.4", "62.1");
    QTest::keyClick(box("txtLitres"), Qt::Key_Return);
    QCOMPARE(seen->count, expectedBoxes);
    QCOMPARE(control<QLabel>("lblOutput")->text(), expectedReport("100", "45.4", "62.1"));
}

void TestWindowInput::escapeWhileTheFailureBoxIsOpen()
{
    fill("100", "0", "5");
    box("txtCost")->setFocus();
    const auto seen = closeMessageBoxes(this, Qt::Key_Escape);
    QTest::keyClick(box("txtCost"), Qt::Key_Return);

    // Escape closes the box, not the program.
    QCOMPARE(seen->count, 1);
    QVERIFY(window()->isVisible());
    QTRY_COMPARE(focused(), box("txtCost"));

    QTest::keyClick(box("txtCost"), Qt::Key_Escape);
    // The fixture still owns the closed window until cleanup, so it can be asked whether it is
    // visible.
    QVERIFY(!window()->isVisible());
}

QTEST_MAIN(TestWindowInput)
#include "test_window_input.moc"
