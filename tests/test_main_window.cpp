// SPDX-License-Identifier: MIT
#include "tests/window_fixture.h"
#include "window/report_box.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// Drives the real window with keys and clicks and checks what it shows, where its focus goes and
// what a screen reader is told. A test sets the application font first if it needs one, then opens
// the window, fills the boxes, presses Go Figure and compares the output label with
// expectedReport() or a written text. Qt Test calls cleanup() after each test and each data row,
// also a failed or skipped one, so no window or font carries over to the next. The font is the one
// piece of state that the tests share.
class TestMainWindow : public QObject, private WindowFixture
{
    Q_OBJECT

private:
    // Hides the fixture's function of the same name and turns its result into a check. A test that
    // passes regional settings has to call WindowFixture::openWindow() by its full name.
    void openWindow() { QVERIFY(WindowFixture::openWindow()); }

    // The font before any test has changed it. cleanup() puts it back.
    QFont m_defaultFont;

private slots:
    void initTestCase();
    void cleanup();

    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void controlsAreCreatedInOrder();
    void windowKeepsItsSize();
    void layoutGrowsToFitTheFont_data();
    void layoutGrowsToFitTheFont();
    void focusStartsOnGo();
    void tabCyclesAndSelects_data();
    void tabCyclesAndSelects();
    void typingAtOnceAfterTabReplacesTheText();
    void enterPressesGo_data();
    void enterPressesGo();
    void escapeOrExitEndsTheProgram_data();
    void escapeOrExitEndsTheProgram();
    void missingEntryOnlyMovesTheFocus_data();
    void missingEntryOnlyMovesTheFocus();
    void failureKeepsTheReportAndTheFocus_data();
    void failureKeepsTheReportAndTheFocus();
    void regionalSettingsShapeTheReport_data();
    void regionalSettingsShapeTheReport();
    void longFiguresShowWhole_data();
    void longFiguresShowWhole();
    void tooWideLineEndsInAnEllipsis_data();
    void tooWideLineEndsInAnEllipsis();
    void tooLowBoxMarksItsLastLine_data();
    void tooLowBoxMarksItsLastLine();
    void screenReaderNamesTheBoxesAndReadsTheReport();
    void windowCarriesTheIcon();
};

void TestMainWindow::initTestCase()
{
    // Qt Test runs this once before the first test, while the font is still the platform's own.
    m_defaultFont = QApplication::font();
}

void TestMainWindow::cleanup()
{
    // The window goes before the font is put back, since setFont() reaches every widget that is
    // still open.
    closeWindow();
    QApplication::setFont(m_defaultFont);
}

// At 96 DPI, in a font the form was drawn for, every control sits where the
// form puts it, to the pixel: 15 twips to the pixel.
void TestMainWindow::controlsSitAtTheirPlaces_data()
{
    // The places are given in twips, as the form has them, and the test divides by 15. Every
    // number here is a multiple of 15, so nothing is lost: cmdExit at 1500, 3060 sits at pixel
    // 100, 204 and measures 81 by 33.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");

    // In the order they are created.
    QTest::newRow("cmdExit") << "cmdExit" << "QPushButton" << "E&xit" << QRect(1500, 3060, 1215, 495);
    QTest::newRow("txtCost") << "txtCost" << "QLineEdit" << "" << QRect(1140, 1080, 1515, 375);
    QTest::newRow("txtLitres") << "txtLitres" << "QLineEdit" << "" << QRect(1140, 600, 1515, 375);
    QTest::newRow("txtKilometres") << "txtKilometres" << "QLineEdit" << ""
                                   << QRect(1140, 120, 1515, 375);
    QTest::newRow("cmdGo") << "cmdGo" << "QPushButton" << "&Go Figure" << QRect(120, 3060, 1215, 495);
    QTest::newRow("lblOutput") << "lblOutput" << "QLabel" << "" << QRect(120, 1560, 2595, 1095);
    QTest::newRow("Label3") << "Label3" << "QLabel" << "&Cost:" << QRect(120, 1140, 915, 255);
    QTest::newRow("Label2") << "Label2" << "QLabel" << "&Litres:" << QRect(120, 660, 915, 255);
    QTest::newRow("Label1") << "Label1" << "QLabel" << "&Kilometres:" << QRect(120, 180, 915, 255);
}

void TestMainWindow::controlsSitAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);

    // A twip is 1/1440 inch, so 15 twips make a pixel at 96 DPI only. At 144 DPI it would be 10.
    if (QGuiApplication::primaryScreen()->logicalDotsPerInchY() != 96.0)
        QSKIP("the places in pixels hold at 96 DPI");
    // Set before the window opens, because the form is fitted to the font. At 7 points no caption
    // or line needs more room than drawn, so the factor stays 1 and the window measures 2775 / 15
    // by 3645 / 15 pixels.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    openWindow();

    QCOMPARE(window()->windowTitle(), QStringLiteral("Mileage/Cost"));
    QCOMPARE(window()->size(), QSize(185, 243));

    QWidget *widget = control<QWidget>(name.toLatin1().constData());
    // inherits() also accepts a subclass, which lblOutput needs: it is a ReportBox but is listed
    // as a QLabel.
    QVERIFY(widget->inherits(kind.toLatin1().constData()));
    QCOMPARE(widget->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15,
                                       twips.height() / 15));
    // Buttons, text boxes and labels each have a "text" property, so one line reads all three
    // kinds. The ampersand that marks the shortcut letter is still in it.
    QCOMPARE(widget->property("text").toString(), caption);
}

// The creation order is part of the form: it is the order in which the
// controls stack, which decides what shows where scaled controls overlap.
void TestMainWindow::controlsAreCreatedInOrder()
{
    openWindow();
    QStringList created;
    // children() lists them from the bottom of the stack to the top, so cmdExit lies lowest and
    // Label1 highest. Children that are not widgets give a null cast and are passed over.
    for (const QObject *child : window()->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isWindow()) // the warning box is no control
            created << child->objectName();
    }
    QCOMPARE(created, QStringList({ "cmdExit", "txtCost", "txtLitres", "txtKilometres", "cmdGo",
                                    "lblOutput", "Label3", "Label2", "Label1" }));
}

// The controls keep their places and sizes whatever the window's size, so
// the window has one size: a resize, as from a window manager, changes
// nothing. (On Wayland the compositor's side of this is in its own suite.)
void TestMainWindow::windowKeepsItsSize()
{
    openWindow();
    const QSize size = window()->size();
    // Equal minimum and maximum sizes leave one size possible. The resize below asks for twice
    // that and is held to the maximum.
    QCOMPARE(window()->minimumSize(), size);
    QCOMPARE(window()->maximumSize(), size);
    window()->resize(size * 2);
    QCOMPARE(window()->size(), size);
}

// Where the default font needs more room, the whole form grows by one factor:
// five report lines fit the output box, a line each text box, each caption.
void TestMainWindow::layoutGrowsToFitTheFont_data()
{
    QTest::addColumn<int>("pointSize");

    // 0 is no point size but means that the font is left as it is.
    QTest::newRow("the default font") << 0;
    QTest::newRow("10 point") << 10;
    QTest::newRow("11 point") << 11;
    QTest::newRow("16 point") << 16;
}

void TestMainWindow::layoutGrowsToFitTheFont()
{
    QFETCH(int, pointSize);

    if (pointSize > 0) {
        QFont larger = QApplication::font();
        larger.setPointSize(pointSize);
        QApplication::setFont(larger);
    }
    openWindow();
    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();

    const QFontMetricsF metrics(window()->font());
    const QLabel *output = control<QLabel>("lblOutput");
    QCOMPARE(output->text().count(u'\n'), 4);
    QVERIFY2(5 * metrics.lineSpacing() <= output->contentsRect().height(),
             qPrintable(QString("%1 px of lines in %2 px").arg(5 * metrics.lineSpacing())
                                .arg(output->contentsRect().height())));
    for (const QString &line : output->text().split(QStringLiteral("\r\n")))
        QVERIFY(metrics.horizontalAdvance(line) <= output->contentsRect().width());

    for (const char *name : { "Label1", "Label2", "Label3" }) {
        const QLabel *caption = control<QLabel>(name);
        // The caption as shown: its access key's "&" is not drawn.
        const QString shown = QString(caption->text()).remove(u'&');
        QVERIFY2(metrics.horizontalAdvance(shown) <= caption->width(),
                 qPrintable(QString("%1 px of caption in %2 px")
                                    .arg(metrics.horizontalAdvance(shown))
                                    .arg(caption->width())));
        QVERIFY(metrics.height() <= caption->height());
    }
    for (const char *name : { "txtKilometres", "txtLitres", "txtCost" })
        QVERIFY(box(name)->sizeHint().height() <= box(name)->height());

    // Uniform: the form keeps its proportions, to the rounding of a pixel.
    const double factor = window()->width() / (2775.0 / 15.0);
    QVERIFY(factor >= 1.0);
    QVERIFY(qAbs(window()->height() - factor * 3645.0 / 15.0) <= 1.0);
    const QRect go = control<QPushButton>("cmdGo")->geometry();
    QVERIFY(qAbs(go.top() - factor * 3060.0 / 15.0) <= 1.0);
    QVERIFY(qAbs(go.width() - factor * 1215.0 / 15.0) <= 1.0);
}

void TestMainWindow::focusStartsOnGo()
{
    openWindow();
    // Other tests build on this: from here, a single Tab leads to the kilometres.
    QCOMPARE(focused(), control<QWidget>("cmdGo"));
}

void TestMainWindow::tabCyclesAndSelects_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("cycle");

    // Five steps visit every control that takes the focus and end at the start. The sixth shows
    // that the round begins again.
    QTest::newRow("Tab from Go Figure")
            << "cmdGo" << int(Qt::Key_Tab)
            << QStringList{ "txtKilometres", "txtLitres", "txtCost", "cmdExit", "cmdGo",
                            "txtKilometres" };
    // The same round backwards, which is not simply the order of creation reversed.
    QTest::newRow("Backtab from cost")
            << "txtCost" << int(Qt::Key_Backtab)
            << QStringList{ "txtLitres", "txtKilometres", "cmdGo", "cmdExit", "txtCost" };
}

void TestMainWindow::tabCyclesAndSelects()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QStringList, cycle);

    openWindow();
    fill("100", "45.4", "62.1");
    // A text box selects its text when the focus comes by Tab. The mouse as the reason keeps this
    // first step from doing so, and any selection seen later comes from the keys.
    control<QWidget>(start.toLatin1().constData())->setFocus(Qt::MouseFocusReason);

    for (const QString &name : cycle) {
        // Each key goes to the control that has the focus now, so every step goes on from where
        // the last one ended.
        QTest::keyClick(focused(), Qt::Key(key));
        QCOMPARE(focused()->objectName(), name);
        // The labels never take the focus; a box entered has its text
        // selected, once the focus change has been told to a screen reader.
        if (auto *textBox = qobject_cast<QLineEdit *>(focused()))
            QTRY_COMPARE(textBox->selectedText(), textBox->text());
    }
}

// Typed at once after Tab, before the event loop runs again, an entry
// replaces the box's whole text, as a quick typist or a paste expects.
void TestMainWindow::typingAtOnceAfterTabReplacesTheText()
{
    openWindow();
    fill("9", "9", "9");
    // Starts from Go Figure so that the three Tabs below reach kilometres, litres and cost in
    // turn.
    control<QWidget>("cmdGo")->setFocus(Qt::MouseFocusReason);
    for (const char *typed : { "100", "45.4", "62.1" }) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QTest::keyClicks(focused(), QString::fromLatin1(typed));
        // Were the old text kept, the first box would read "9100" or "1009". The comparison does
        // not wait, as waiting would let the event loop run.
        QCOMPARE(qobject_cast<QLineEdit *>(focused())->text(), QString::fromLatin1(typed));
    }
}

void TestMainWindow::enterPressesGo_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");

    QTest::newRow("Return in kilometres") << "txtKilometres" << int(Qt::Key_Return);
    QTest::newRow("Return in litres") << "txtLitres" << int(Qt::Key_Return);
    QTest::newRow("Return in cost") << "txtCost" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in cost") << "txtCost" << int(Qt::Key_Enter);
    // With the focus on the button itself, the key must still give a single click.
    QTest::newRow("Return on Go Figure itself") << "cmdGo" << int(Qt::Key_Return);
}

void TestMainWindow::enterPressesGo()
{
    QFETCH(QString, box);
    QFETCH(int, key);

    openWindow();
    QWidget *target = control<QWidget>(box.toLatin1().constData());
    target->setFocus(Qt::MouseFocusReason);
    // The key test means something only if the focus really is on the control the row names.
    QCOMPARE(focused(), target);
    // The local variable box hides the function of that name, hence this->. The keys are sent
    // straight to each box, so the focus stays on the target.
    QTest::keyClicks(this->box("txtKilometres"), "100");
    QTest::keyClicks(this->box("txtLitres"), "45.4");
    QTest::keyClicks(this->box("txtCost"), "62.1");
    // Watches from here on, so that only the key below is counted.
    QSignalSpy clicks(control<QPushButton>("cmdGo"), &QPushButton::clicked);

    QTest::keyClick(target, Qt::Key(key));

    // Exactly one: a key handled by both the text box and the window's default button would give
    // two.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(control<QLabel>("lblOutput")->text(), expectedReport("100", "45.4", "62.1"));
    // After a report the focus returns to the first entry, wherever it was, so the next trip can
    // be typed at once.
    QCOMPARE(focused(), this->box("txtKilometres"));
    // Selected once the focus change has been told to a screen reader.
    QTRY_COMPARE(this->box("txtKilometres")->selectedText(), QStringLiteral("100"));
}

void TestMainWindow::escapeOrExitEndsTheProgram_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");

    QTest::newRow("Escape on Go Figure") << "cmdGo" << int(Qt::Key_Escape);
    QTest::newRow("Escape in a text box") << "txtLitres" << int(Qt::Key_Escape);
    QTest::newRow("Escape on Exit") << "cmdExit" << int(Qt::Key_Escape);
    QTest::newRow("Enter on Exit") << "cmdExit" << int(Qt::Key_Return);
    QTest::newRow("Space on Exit") << "cmdExit" << int(Qt::Key_Space);
    // 0 stands for no key: the test clicks with the mouse instead.
    QTest::newRow("click on Exit") << "cmdGo" << 0;
}

void TestMainWindow::escapeOrExitEndsTheProgram()
{
    QFETCH(QString, focus);
    QFETCH(int, key);

    openWindow();
    control<QWidget>(focus.toLatin1().constData())->setFocus();
    QSignalSpy exitClicks(control<QPushButton>("cmdExit"), &QPushButton::clicked);

    if (key == 0)
        QTest::mouseClick(control<QPushButton>("cmdExit"), Qt::LeftButton);
    else
        QTest::keyClick(focused(), Qt::Key(key));

    // Escape, too, has to go through the Exit button and count as one click on it, not close the
    // window on its own.
    QCOMPARE(exitClicks.count(), 1);
    QVERIFY(!window()->isVisible());
    // No window is left open, so the application quits (as the installed
    // program shows in the packaging check).
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Looks at every top-level widget, not just the main window, since one left visible would keep
    // the application running.
    QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                         [](const QWidget *window) { return window->isVisible(); }));
}

void TestMainWindow::missingEntryOnlyMovesTheFocus_data()
{
    QTest::addColumn<QString>("kilometres");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("cost");

    QTest::newRow("litres empty") << "100" << "" << "62.1";
    QTest::newRow("kilometres empty") << "" << "45.4" << "62.1";
    // An empty cost would read as 0 and give a report of its own.
    QTest::newRow("cost empty") << "100" << "45.4" << "";
    // The focus goes to the kilometres in every row, also where another box is the empty one.
    QTest::newRow("all empty") << "" << "" << "";
}

void TestMainWindow::missingEntryOnlyMovesTheFocus()
{
    QFETCH(QString, kilometres);
    QFETCH(QString, litres);
    QFETCH(QString, cost);

    openWindow();
    // 200 km give 124.2 miles, a distance in none of the rows, so a report written anew for 100 km
    // could not pass for the earlier one.
    fill("200", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    const QString earlier = control<QLabel>("lblOutput")->text();
    // Two empty texts would also be equal, so the earlier report must exist for the comparison
    // below to prove anything.
    QVERIFY(!earlier.isEmpty());

    fill(kilometres, litres, cost);
    // A real mouse click, unlike click(), can give the button the focus, so finding it on the
    // kilometres afterwards shows that the window moved it.
    QTest::mouseClick(control<QPushButton>("cmdGo"), Qt::LeftButton);

    QCOMPARE(control<QLabel>("lblOutput")->text(), earlier);
    QCOMPARE(focused(), box("txtKilometres"));
    // In rows without kilometres both sides are empty. Otherwise the whole entry is selected.
    QTRY_COMPARE(box("txtKilometres")->selectedText(), kilometres);
    // A missing entry raises no warning, unlike one that counts as zero.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::failureKeepsTheReportAndTheFocus_data()
{
    // entryToCheck is a word that the warning must contain. closingKey varies so that both Return
    // and Escape are shown to close it.
    QTest::addColumn<QString>("kilometres");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("entryToCheck");
    QTest::addColumn<int>("closingKey");

    QTest::newRow("litres zero") << "100" << "0" << "5" << "litres" << int(Qt::Key_Return);
    // Blanks are not an empty box: they count as zero litres and so bring the warning, where an
    // empty box would only move the focus.
    QTest::newRow("litres of blanks") << "100" << "  " << "5" << "litres" << int(Qt::Key_Return);
    QTest::newRow("distance zero") << "0" << "10" << "5" << "kilometres" << int(Qt::Key_Escape);
    QTest::newRow("distance too large") << "1e400" << "10" << "5" << "kilometres"
                                        << int(Qt::Key_Return);
    QTest::newRow("cost too large") << "100" << "10" << "1e400" << "cost" << int(Qt::Key_Escape);
}

void TestMainWindow::failureKeepsTheReportAndTheFocus()
{
    QFETCH(QString, kilometres);
    QFETCH(QString, litres);
    QFETCH(QString, cost);
    QFETCH(QString, entryToCheck);
    QFETCH(int, closingKey);

    openWindow();
    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    const QString earlier = control<QLabel>("lblOutput")->text();
    QCOMPARE(earlier, expectedReport("100", "45.4", "62.1"));

    fill(kilometres, litres, cost);
    // The cost box is not where the focus goes after a report, so finding it there at the end
    // shows that the failure left it alone.
    box("txtCost")->setFocus();
    // Must be set up before the key is pressed, because the warning comes and goes within that key
    // press. What was seen is read from the result afterwards.
    const auto seen = closeMessageBoxes(this, closingKey);
    QTest::keyClick(box("txtCost"), Qt::Key_Return);

    // One failure, one warning. The text is checked only for the entry it names and its full stop,
    // as the exact wording has a suite of its own.
    QCOMPARE(seen->count, 1);
    QCOMPARE(seen->title, QStringLiteral("Mileage/Cost"));
    QVERIFY(seen->modal);
    QVERIFY2(seen->text.contains(entryToCheck), qPrintable(seen->text));
    QVERIFY(seen->text.endsWith(u'.'));
    QCOMPARE(control<QLabel>("lblOutput")->text(), earlier);
    // Waits, since the focus comes back only after the warning has closed.
    QTRY_COMPARE(focused(), box("txtCost"));
    QVERIFY(window()->isVisible());

    // And the program goes on: the next good trip is worked out.
    fill("100", "4.54", "6.21");
    // A tenth of the earlier litres and cost makes 1 gallon instead of 10, so the old report left
    // standing would not match.
    QTest::keyClick(box("txtCost"), Qt::Key_Return);
    QCOMPARE(control<QLabel>("lblOutput")->text(), expectedReport("100", "4.54", "6.21"));
}

// The window reads and writes in the settings it was given, each category
// apart, with entries typed the way their users type them.
void TestMainWindow::regionalSettingsShapeTheReport_data()
{
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German")
            << "de_DE" << "de_DE" << QStringList{ "100", "45,4", "62,1" }
            << QString("Miles: 62,1\r\nGallons: 10\r\nMiles/Gallon: 6,21\r\n"
                       "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    // The point groups digits here: "1.000" is 1000 km, so 621 miles and 454 / 10 = 45.4 litres
    // per 100 km. Read as a decimal point it would make one kilometre.
    QTest::newRow("German, grouped distance")
            << "de_DE" << "de_DE" << QStringList{ "1.000", "454", "621" }
            << QString("Miles: 621\r\nGallons: 100\r\nMiles/Gallon: 6,21\r\n"
                       "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45,4");
    // Point and comma in one entry: 1242 over 621 miles is 2,00 a mile.
    QTest::newRow("German, grouped cost with decimals")
            << "de_DE" << "de_DE" << QStringList{ "1.000", "454", "1.242,00" }
            << QString("Miles: 621\r\nGallons: 100\r\nMiles/Gallon: 6,21\r\n"
                       "Cents/Mile: 2,00\u00a0€\r\nLitres/100 Km: 45,4");
    // Entries and plain figures follow the first locale, with a decimal point, while the cost per
    // mile follows the second, with a comma and the euro sign after a no-break space.
    QTest::newRow("English numbers, German money")
            << "en_US" << "de_DE" << QStringList{ "100", "45.4", "62.1" }
            << QString("Miles: 62.1\r\nGallons: 10\r\nMiles/Gallon: 6.21\r\n"
                       "Cents/Mile: 1,00\u00a0€\r\nLitres/100 Km: 45.4");
}

void TestMainWindow::regionalSettingsShapeTheReport()
{
    QFETCH(QString, numbers);
    QFETCH(QString, currency);
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);

    QVERIFY(WindowFixture::openWindow(RegionalSettings(QLocale(numbers), QLocale(currency))));
    // The focus starts on Go Figure, so this leads to the kilometres. The Tab after each entry
    // then moves on to the next box.
    QTest::keyClick(focused(), Qt::Key_Tab);
    for (const QString &entry : typed) {
        QTest::keyClicks(focused(), entry);
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    // The last Tab has left the focus on Exit, where Return would end the program, so the key is
    // sent to a text box.
    QTest::keyClick(box("txtKilometres"), Qt::Key_Return);

    const QLabel *output = control<QLabel>("lblOutput");
    QCOMPARE(output->text(), expected);
}

// Figures of six digits in exponent form with a minus, and a cost per mile
// of hundreds of thousands, show whole in every script's digits: the box is
// made wide enough for them.
void TestMainWindow::longFiguresShowWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("trip");

    // The miles come to about -7.7e-301, and the cost over them to about 740,726 a mile.
    const QStringList tiny{ "-1.23457e-300", "-4.56789e-300", "-5.67891e-295" };
    // -5.52e7 over -62.1 miles is about 888,889 a mile. The two minus signs cancel out.
    const QStringList costly{ "-100", "-45.4", "-5.52e7" };
    for (const char *locale : { "en_US", "ar_EG", "fa_IR", "de_CH", "hi_IN" }) {
        QTest::addRow("%s, tiny figures", locale) << QString::fromLatin1(locale) << tiny;
        QTest::addRow("%s, a costly trip", locale) << QString::fromLatin1(locale) << costly;
    }
}

void TestMainWindow::longFiguresShowWhole()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, trip);

    // Built as a POSIX locale name, such as "ar_EG.UTF-8", and used for numbers and money alike.
    const QString name = locale + QStringLiteral(".UTF-8");
    QVERIFY(WindowFixture::openWindow(RegionalSettings::fromLocaleNames(name, name)));
    fill(trip[0], trip[1], trip[2]);
    control<QPushButton>("cmdGo")->click();
    const QString report = expectedReport(trip[0], trip[1], trip[2]);
    auto *output = control<ReportBox>("lblOutput");
    QCOMPARE(output->text(), report);
    // text() would hold the whole report even if a line were drawn cut, so the lines as drawn are
    // compared as well. An empty tooltip then confirms that nothing is hidden.
    QCOMPARE(output->visibleLines(), report.split(QStringLiteral("\r\n")));
    QCOMPARE(output->toolTip(), QString());
}

// A currency line wider than the box never passes for another number: it is
// drawn cut with an ellipsis and shown whole in the tooltip, while the label
// and what a screen reader reads keep the whole report.
void TestMainWindow::tooWideLineEndsInAnEllipsis_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QStringList>("trip");
    QTest::addColumn<bool>("cut");

    // The empty name keeps the default font. The other is a family and a point size in one string,
    // which the test takes apart at the last space.
    for (const char *font : { "", "Liberation Sans 13" }) {
        // 1e300 over 62.1 miles is about 1.6e298, which as money is written out in nearly 300
        // digits.
        QTest::addRow("cost of 1e300, %s", *font ? font : "default font")
                << font << QStringList{ "100", "45.4", "1e300" } << true;
        // The same from the other side: 62.1 over 6.21e-301 miles is about 1e302. The litres per
        // 100 km are huge as well, but as a plain figure they take the short exponent form.
        QTest::addRow("distance of 1e-300, %s", *font ? font : "default font")
                << font << QStringList{ "1e-300", "45.4", "62.1" } << true;
        QTest::addRow("an ordinary trip, %s", *font ? font : "default font")
                << font << QStringList{ "100", "45.4", "62.1" } << false;
    }
}

void TestMainWindow::tooWideLineEndsInAnEllipsis()
{
    QFETCH(QString, font);
    QFETCH(QStringList, trip);
    QFETCH(bool, cut);

    // section(' ', 0, -2) is all but the last word, "Liberation Sans", and section(' ', -1) is the
    // last one, 13.
    if (!font.isEmpty())
        QApplication::setFont(QFont(font.section(u' ', 0, -2), font.section(u' ', -1).toInt()));
    openWindow();
    fill(trip[0], trip[1], trip[2]);
    control<QPushButton>("cmdGo")->click();

    auto *output = control<ReportBox>("lblOutput");
    const QString report = expectedReport(trip[0], trip[1], trip[2]);
    QCOMPARE(output->report(), report);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(output);
    QCOMPARE(accessible->text(QAccessible::Name), report);

    const QStringList whole = report.split(QStringLiteral("\r\n"));
    const QStringList shown = output->visibleLines();
    // The loop below reads five entries of each list, so the number has to be right first.
    QCOMPARE(shown.size(), 5);
    QStringList cutLines;
    for (int i = 0; i < 5; ++i) {
        if (shown[i] == whole[i])
            continue;
        cutLines << whole[i];
        QVERIFY2(shown[i].endsWith(u'\u2026'), qPrintable(shown[i]));
        // Without its ellipsis, the line drawn must be the beginning of the whole one: cut short,
        // but with no character changed.
        QVERIFY(whole[i].startsWith(shown[i].chopped(1)));
    }
    // Only the cost per mile runs that wide.
    QCOMPARE(cutLines.size(), cut ? 1 : 0);
    if (cut)
        QVERIFY(cutLines[0].startsWith(QStringLiteral("Cents/Mile: ")));
    // The tooltip holds the cut lines whole, in rows as wide as the screen allows.
    QCOMPARE(output->toolTip().remove(u'\n'), cutLines.join(QString()));
    // For an ordinary trip both sides of the comparison above are empty. This one makes sure that
    // a cut line really fills the tooltip.
    QCOMPARE(output->toolTip().isEmpty(), !cut);
}

// Where the box has room for fewer lines than the report has, as on a small
// logical screen: the last line shown ends in an ellipsis and the tooltip
// holds every line not shown.
void TestMainWindow::tooLowBoxMarksItsLastLine_data()
{
    // How many lines should still be drawn.
    QTest::addColumn<int>("room");
    // Room for the last line down to its baseline, and no further: it still
    // reads whole.
    QTest::addColumn<bool>("descendersCut");

    QTest::newRow("four lines") << 4 << false;
    QTest::newRow("two lines") << 2 << false;
    QTest::newRow("one line") << 1 << false;
    QTest::newRow("five lines, the last one's descenders cut") << 5 << true;
    QTest::newRow("two lines, the second one's descenders cut") << 2 << true;
}

void TestMainWindow::tooLowBoxMarksItsLastLine()
{
    QFETCH(int, room);
    QFETCH(bool, descendersCut);

    openWindow();
    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    auto *output = control<ReportBox>("lblOutput");
    const QFontMetrics metrics(output->font());
    // All but the room the label lays its lines out in: the frame, the
    // margin and the indent above the first line.
    const int frame = output->height() - ReportBox::plainTextRect(output).height();
    const QStringList whole = expectedReport("100", "45.4", "62.1").split(QStringLiteral("\r\n"));
    if (descendersCut) {
        output->resize(output->width(), frame + (room - 1) * metrics.lineSpacing() + metrics.ascent() + 1);
        const QStringList shown = output->visibleLines();
        QCOMPARE(shown.size(), room);
        QCOMPARE(shown.last(), whole[room - 1] + (room < whole.size() ? QStringLiteral("\u2026") : QString()));
        QCOMPARE(output->toolTip(), whole.mid(room).join(u'\n'));
        return;
    }
    output->resize(output->width(),
                   frame + (room - 1) * metrics.lineSpacing() + metrics.height() + metrics.height() / 2);

    const QStringList shown = output->visibleLines();
    QCOMPARE(shown.size(), room);
    for (int i = 0; i < room - 1; ++i)
        QCOMPARE(shown[i], whole[i]);
    QCOMPARE(shown.last(), whole[room - 1] + u'\u2026');
    QCOMPARE(output->toolTip(), whole.mid(room).join(u'\n'));
    QCOMPARE(output->report(), whole.join(QStringLiteral("\r\n")));
    QVERIFY(!output->grab().isNull());

    // Back at its full height, every line shows and no tooltip is left.
    output->resize(output->width(), 10 * metrics.lineSpacing());
    QCOMPARE(output->visibleLines(), whole);
    QCOMPARE(output->toolTip(), QString());
}

void TestMainWindow::screenReaderNamesTheBoxesAndReadsTheReport()
{
    openWindow();
    // The names as they should be spoken: the captions read "&Kilometres:" and so on, but neither
    // the ampersand nor the colon belongs in the name.
    const std::pair<const char *, const char *> captions[] = {
        { "txtKilometres", "Kilometres" }, { "txtLitres", "Litres" }, { "txtCost", "Cost" }
    };
    for (const auto &[name, caption] : captions) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box(name));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(caption));
    }

    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    QAccessibleInterface *report =
            QAccessible::queryAccessibleInterface(control<QLabel>("lblOutput"));
    QVERIFY(report);
    // The label's name is the report itself, so a screen reader that reads out the name reads all
    // five lines.
    QCOMPARE(report->text(QAccessible::Name), expectedReport("100", "45.4", "62.1"));
}

void TestMainWindow::windowCarriesTheIcon()
{
    openWindow();
    const QIcon icon = window()->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // Both sizes must be there as images of their own, not only scaled from one another.
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    for (const int side : { 16, 32 }) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        // A fully transparent image would have the right size too, so the pixel in the middle, at
        // 8, 8 or 16, 16, has to show something.
        QVERIFY(image.pixelColor(side / 2, side / 2).alpha() > 0);
    }
}

// Widgets need a QApplication, which this main creates before the tests run.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
