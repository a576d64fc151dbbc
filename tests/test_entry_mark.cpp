// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>

// A box that Go Figure did not read whole says so: the warning icon at its
// trailing end, as tall as the text, and a tooltip, What's This and
// accessible description with what it was read as; the tooltip shows at the
// box as it gets the focus; the mark goes with the next edit.
class TestEntryMark : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { m_defaultFont = QApplication::font(); }
    void cleanup();
    void marksEachBoxNotReadWhole_data();
    void marksEachBoxNotReadWhole();
    void markGoesWithAnEdit_data();
    void markGoesWithAnEdit();
    void markStaysOnTheFailurePath();
    void markSaysTheNumberInTheRegionalForm();
    void markShowsAtTheBoxOnFocus_data();
    void markShowsAtTheBoxOnFocus();
    void shiftF1ShowsTheMark_data();
    void shiftF1ShowsTheMark();
    void signGrowsWithTheFont_data();
    void signGrowsWithTheFont();

private:
    // The description the box's mark carries, or empty where it has none;
    // fails where the icon, tooltip, What's This and accessible description
    // disagree.
    static QString markOf(QLineEdit *box);
    // The tooltip shown, as the user reads it; empty where none is shown.
    static QString toolTipShown();
    // The sign of a marked box, the button inside it.
    static QToolButton *signOf(QLineEdit *box);

    QFont m_defaultFont;
};

void TestEntryMark::cleanup()
{
    QToolTip::hideText();
    closeWindow();
    QApplication::setFont(m_defaultFont);
}

// As a tooltip or What's This shows it: rich text where the typed text looks
// like it.
static QString shownText(const QString &tip)
{
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

QString TestEntryMark::toolTipShown()
{
    return QToolTip::isVisible() ? shownText(QToolTip::text()) : QString();
}

QToolButton *TestEntryMark::signOf(QLineEdit *box)
{
    const QList<QToolButton *> buttons = box->findChildren<QToolButton *>();
    const auto shown = std::find_if(buttons.cbegin(), buttons.cend(),
                                    [](const QToolButton *button) { return button->isVisible(); });
    return shown == buttons.cend() ? nullptr : *shown;
}

QString TestEntryMark::markOf(QLineEdit *box)
{
    const QList<QAction *> actions = box->actions();
    QString description = box->accessibleDescription();
    const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    if (!accessible || accessible->text(QAccessible::Description) != description)
        return QStringLiteral("<not what a screen reader is told>");
    if (actions.isEmpty())
        return description.isEmpty() && box->toolTip().isEmpty() && box->whatsThis().isEmpty()
                ? QString()
                : QStringLiteral("<a description without an icon>");
    // The icon: a button inside the box, at its trailing (right) end.
    const QToolButton *sign = signOf(box);
    const bool trailing = sign && sign->geometry().center().x() > box->width() / 2;
    const QAction *mark = actions.first();
    if (actions.size() != 1 || mark->icon().isNull() || !trailing)
        return QStringLiteral("<no warning icon at the trailing end>");
    if (shownText(mark->toolTip()) != description || shownText(box->toolTip()) != description)
        return QStringLiteral("<a tooltip other than the description>");
    if (shownText(box->whatsThis()) != description)
        return QStringLiteral("<a What's This other than the description>");
    return description;
}

void TestEntryMark::marksEachBoxNotReadWhole_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");

    QTest::newRow("two numbers") << "txtKilometres" << "100 25"
                                 << QString("Read as 100: \u201c\u2068 25\u2069\u201d was not read");
    QTest::newRow("no number") << "txtLitres" << "abc"
                               << "Read as 0: the text does not begin with a number";
    QTest::newRow("a price per litre") << "txtCost" << "62.10$/L"
                                       << QString("Read as 62.1: \u201c\u2068/L\u2069\u201d was not read");
    QTest::newRow("text like markup") << "txtKilometres" << "100 <b>25</b>"
                                      << QString("Read as 100: \u201c\u2068 <b>25</b>\u2069\u201d was not read");
    QTest::newRow("kilometres with their unit") << "txtKilometres" << "100km" << "";
    QTest::newRow("litres with their unit") << "txtLitres" << "45.4 L" << "";
    QTest::newRow("a dollar sign") << "txtCost" << "$62.10" << "";
    QTest::newRow("a currency word") << "txtCost" << "Rs. 500" << "";
}

void TestEntryMark::marksEachBoxNotReadWhole()
{
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    QFETCH(QString, description);

    QVERIFY(openWindow());
    fill(QStringLiteral("100"), QStringLiteral("45.4"), QStringLiteral("62.1"));
    box(boxName.toLatin1().constData())->setText(text);
    // "abc" litres divide by zero: the warning box is closed as it opens.
    const auto seen = closeMessageBoxes(window());
    control<QPushButton>("cmdGo")->click();
    QCOMPARE(seen->count, boxName == u"txtLitres" && text == u"abc" ? 1 : 0);

    for (const char *name : { "txtKilometres", "txtLitres", "txtCost" })
        QCOMPARE(markOf(box(name)), name == boxName ? description : QString());
}

// Any edit, typed or made by a screen reader through the box's accessible
// interface, takes the mark and its tooltip away.
void TestEntryMark::markGoesWithAnEdit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("edited");

    QTest::newRow("typing") << "Backspace" << "100 2";
    QTest::newRow("a screen reader's setText") << "setText" << "100 7";
    QTest::newRow("a screen reader's insertText") << "insertText" << "100 25x";
    QTest::newRow("a screen reader's deleteText") << "deleteText" << "100 2";
    QTest::newRow("a screen reader's replaceText") << "replaceText" << "100 9";
}

void TestEntryMark::markGoesWithAnEdit()
{
    QFETCH(QString, edit);
    QFETCH(QString, edited);

    QVERIFY(openWindow());
    fill(QStringLiteral("100 25"), QStringLiteral("45.4"), QStringLiteral("62.1"));
    control<QPushButton>("cmdGo")->click();
    QLineEdit *kilometres = box("txtKilometres");
    QVERIFY(!markOf(kilometres).isEmpty());
    const QString report = control<QLabel>("lblOutput")->text();
    // Ready for the next trip, the text selected once the focus is told, the
    // mark shown at the box.
    QTRY_VERIFY(kilometres->hasSelectedText());
    QTRY_COMPARE(toolTipShown(), markOf(kilometres));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(kilometres);
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    if (edit == u"Backspace") {
        // As a user would: End keeps the text that entering the box selected.
        QTest::keyClick(kilometres, Qt::Key_End);
        QTest::keyClick(kilometres, Qt::Key_Backspace);
    } else if (edit == u"setText") {
        accessible->setText(QAccessible::Value, QStringLiteral("100 7"));
    } else if (edit == u"insertText") {
        editable->insertText(6, QStringLiteral("x"));
    } else if (edit == u"deleteText") {
        editable->deleteText(5, 6);
    } else {
        editable->replaceText(4, 6, QStringLiteral("9"));
    }

    QCOMPARE(kilometres->text(), edited);
    QCOMPARE(markOf(kilometres), QString());
    QVERIFY(!signOf(kilometres));
    // The tooltip shown goes too, as it fades: once, which all edits share.
    if (edit == u"Backspace")
        QTRY_COMPARE(toolTipShown(), QString());
    QCOMPARE(control<QLabel>("lblOutput")->text(), report);
    // Go Figure again with the text still not whole marks it again.
    control<QPushButton>("cmdGo")->click();
    QCOMPARE(markOf(kilometres), notReadSentence("100", edited.mid(3)));
}

void TestEntryMark::markStaysOnTheFailurePath()
{
    QVERIFY(openWindow());
    fill(QStringLiteral("abc"), QStringLiteral("45.4"), QStringLiteral("62.1"));
    QString markWhileWarned;
    const auto seen = closeMessageBoxes(window());
    // What the box says while the warning is shown, and after it is closed.
    QTimer::singleShot(0, window(), [&] { markWhileWarned = markOf(box("txtKilometres")); });
    control<QPushButton>("cmdGo")->click();

    QCOMPARE(seen->count, 1);
    const QString expected = QStringLiteral("Read as 0: the text does not begin with a number");
    QCOMPARE(markWhileWarned, expected);
    QCOMPARE(markOf(box("txtKilometres")), expected);
}

void TestEntryMark::markSaysTheNumberInTheRegionalForm()
{
    QVERIFY(openWindow(RegionalSettings(QLocale(QLocale::German, QLocale::Germany))));
    fill(QStringLiteral("100"), QStringLiteral("45,4 gal"), QStringLiteral("62,10 \u20ac"));
    control<QPushButton>("cmdGo")->click();
    QCOMPARE(markOf(box("txtLitres")), QString("Read as 45,4: \u201c\u2068 gal\u2069\u201d was not read"));
    QCOMPARE(markOf(box("txtCost")), QString());
}

// A keyboard user sees the sentence without a mouse: it shows at the box
// however the focus comes to it, also where Go Figure leaves the focus in the
// marked box.
void TestEntryMark::markShowsAtTheBoxOnFocus_data()
{
    QTest::addColumn<QStringList>("trip");
    QTest::addColumn<QString>("enterIn");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("shownAt");

    const QStringList litresMarked{ "100", "45 4", "62.10" };
    const QStringList kilometresMarked{ "100 25", "45.4", "62.10" };
    QTest::newRow("Tab") << litresMarked << "txtCost" << "Tab" << "txtLitres";
    QTest::newRow("Shift+Tab") << litresMarked << "txtCost" << "Shift+Tab" << "txtLitres";
    QTest::newRow("access key") << litresMarked << "txtCost" << "Alt+L" << "txtLitres";
    QTest::newRow("Go Figure moves the focus there")
            << kilometresMarked << "txtCost" << "" << "txtKilometres";
    QTest::newRow("Enter in the marked box")
            << kilometresMarked << "txtKilometres" << "" << "txtKilometres";
    QTest::newRow("not in a box read whole") << litresMarked << "txtCost" << "" << "";
}

void TestEntryMark::markShowsAtTheBoxOnFocus()
{
    QFETCH(QStringList, trip);
    QFETCH(QString, enterIn);
    QFETCH(QString, then);
    QFETCH(QString, shownAt);

    QVERIFY(openWindow());
    fill(trip[0], trip[1], trip[2]);
    box(enterIn.toLatin1().constData())->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(focused(), box("txtKilometres"));
    // Kilometres; Litres after Tab; back from Cost with Shift+Tab.
    if (then == u"Tab") {
        QTest::keyClick(focused(), Qt::Key_Tab);
    } else if (then == u"Shift+Tab") {
        box("txtCost")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(focused(), Qt::Key_Backtab);
    } else if (then == u"Alt+L") {
        QTest::keyClick(focused(), Qt::Key_L, Qt::AltModifier);
    }

    if (shownAt.isEmpty()) {
        QTest::qWait(50);
        QCOMPARE(toolTipShown(), QString());
        return;
    }
    QLineEdit *marked = box(shownAt.toLatin1().constData());
    QCOMPARE(focused(), marked);
    QTRY_COMPARE(toolTipShown(), markOf(marked));
    QVERIFY(!toolTipShown().isEmpty());
    // At the box: just below it, from its left edge.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto tip = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget *widget) {
        return widget->inherits("QTipLabel") && widget->isVisible();
    });
    QVERIFY(tip != windows.cend());
    const QRect at(marked->mapToGlobal(QPoint(0, 0)), marked->size());
    const QPoint tipAt = (*tip)->pos();
    QVERIFY2(tipAt.y() >= at.bottom() && tipAt.y() <= at.bottom() + at.height()
                     && std::abs(tipAt.x() - at.left()) <= at.height(),
             qPrintable(QStringLiteral("tooltip at %1,%2, box at %3,%4")
                                .arg(tipAt.x()).arg(tipAt.y()).arg(at.x()).arg(at.y())));
}

// Shift+F1 shows What's This: the sentence, at the box, from the keyboard.
void TestEntryMark::shiftF1ShowsTheMark_data()
{
    QTest::addColumn<QString>("kilometres");
    QTest::addColumn<bool>("shown");

    QTest::newRow("a marked box") << "100 25" << true;
    QTest::newRow("text like markup") << "100 <b>25</b>" << true;
    QTest::newRow("a box read whole") << "100" << false;
}

void TestEntryMark::shiftF1ShowsTheMark()
{
    QFETCH(QString, kilometres);
    QFETCH(bool, shown);

    QVERIFY(openWindow());
    fill(kilometres, QStringLiteral("45.4"), QStringLiteral("62.1"));
    control<QPushButton>("cmdGo")->click();
    QLineEdit *box = this->box("txtKilometres");
    QCOMPARE(focused(), box);
    QCOMPARE(markOf(box).isEmpty(), !shown);
    QTest::keyClick(box, Qt::Key_F1, Qt::ShiftModifier);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool whatsThis = std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *widget) {
        return widget->inherits("QWhatsThat") && widget->isVisible();
    });
    QCOMPARE(whatsThis, shown);
    QCOMPARE(box->text(), kilometres);
    // Any key closes it, as What's This does.
    QTest::keyClick(focused(), Qt::Key_Shift);
}

// The sign is as tall as a line of the box's text, and never smaller than
// the style's small icons: as the user sees it, the part of the box the
// sign paints.
void TestEntryMark::signGrowsWithTheFont_data()
{
    QTest::addColumn<int>("pointSize");

    QTest::newRow("10 pt") << 10;
    QTest::newRow("36 pt") << 36;
}

void TestEntryMark::signGrowsWithTheFont()
{
    QFETCH(int, pointSize);

    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    QApplication::setFont(font);
    QVERIFY(openWindow());
    fill(QStringLiteral("100"), QStringLiteral("45 4"), QStringLiteral("62.1"));
    control<QPushButton>("cmdGo")->click();
    QLineEdit *litres = box("txtLitres");
    QToolButton *sign = signOf(litres);
    QVERIFY(sign);

    // The rows of the sign's place that are not the box's background.
    const QImage shown = litres->grab(sign->geometry()).toImage();
    const QRgb background = litres->palette().color(QPalette::Base).rgb();
    int rows = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != background) {
                ++rows;
                break;
            }
        }
    }
    const int small = litres->style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int line = litres->fontMetrics().height();
    QVERIFY2(rows >= std::max(small, line) * 3 / 4 && sign->height() <= litres->height(),
             qPrintable(QStringLiteral("a sign of %1 rows in a box %2 high, beside a line of %3")
                                .arg(rows).arg(litres->height()).arg(line)));
    // The mark grows the sign alone: the marked box's frame and its text's
    // margin are the window's other boxes'.
    const QLineEdit *kilometres = box("txtKilometres");
    for (const QStyle::PixelMetric metric : { QStyle::PM_DefaultFrameWidth, QStyle::PM_LayoutLeftMargin })
        QCOMPARE(litres->style()->pixelMetric(metric, nullptr, litres),
                 kilometres->style()->pixelMetric(metric, nullptr, kilometres));
    // The box keeps the window's look once the mark is gone.
    litres->setText(QStringLiteral("45.4"));
    QCOMPARE(litres->style(), QApplication::style());
}

QTEST_MAIN(TestEntryMark)
#include "test_entry_mark.moc"
