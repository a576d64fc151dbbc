// SPDX-License-Identifier: MIT
// What assistive technology is told: the window's role, the report box as a
// status bar whose notifications are shown after each new report and each
// copy, the report's text a line per figure, the boxes' text whole, and the
// access keys.
#include "tests/window_fixture.h"
#include "window/report_box.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace {

// Every accessibility event the program sends, by interface and type, as a
// platform bridge would get them.
struct SentEvent
{
    QAccessible::Id id;
    QAccessible::Event type;
};
std::vector<SentEvent> sentEvents; // NOLINT: Qt takes a plain function as the handler

// Qt 6.8 also sends events for a widget being destroyed, which has no
// interface any more: a bridge can do nothing with them, and neither can we.
void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *accessible = event->accessibleInterface();
    if (!accessible)
        return;
    sentEvents.push_back({ QAccessible::uniqueId(accessible), event->type() });
}

} // namespace

class TestAccessibility : public QObject, private WindowFixture
{
    Q_OBJECT

private:
    void openWindow() { QVERIFY(WindowFixture::openWindow()); }
    qsizetype reportsShown(int message = 0) const;

private slots:
    void initTestCase();
    void cleanup();

    void windowIsAWindow();
    void reportIsANotification();
    void reportTextHasALinePerFigure();
    void copyIsConfirmed();
    void accessKeysReachTheirControls_data();
    void accessKeysReachTheirControls();
    void valueSelectedAfterTheFocusIsTold_data();
    void valueSelectedAfterTheFocusIsTold();
    void eachNewReportIsAnnounced_data();
    void eachNewReportIsAnnounced();
    void markedBoxesLeadTheSpokenReport_data();
    void markedBoxesLeadTheSpokenReport();
    void boxTextIsOneRunOfAttributes_data();
    void boxTextIsOneRunOfAttributes();
    void boxTextMapsToItsPlaces();
    void boxesCanBeEditedThroughTheInterface();
};

void TestAccessibility::initTestCase()
{
    // As where a screen reader listens: Qt sends no events otherwise.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QAccessible::installUpdateHandler(recordEvent);
}

void TestAccessibility::cleanup()
{
    closeWindow();
    sentEvents.clear();
}

// How often the report box's message was shown: the report (0) or the copy (1).
qsizetype TestAccessibility::reportsShown(int message) const
{
    QAccessibleInterface *status = QAccessible::queryAccessibleInterface(control<QObject>("lblOutput"));
    const QAccessible::Id id = QAccessible::uniqueId(status->child(message));
    return std::count_if(sentEvents.begin(), sentEvents.end(), [id](const SentEvent &sent) {
        return sent.id == id && sent.type == QAccessible::ObjectShow;
    });
}

// Announced with its role and title ("Mileage/Cost frame"), not as a filler.
void TestAccessibility::windowIsAWindow()
{
    openWindow();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Mileage/Cost"));
    QCOMPARE(accessible->childCount(), 9);
}

// A status bar holding the report, the copy's confirmation and the word that
// there is nothing to copy as notifications: a screen reader speaks them
// without a role word.
void TestAccessibility::reportIsANotification()
{
    openWindow();
    auto *output = control<ReportBox>("lblOutput");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(output);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StatusBar);
    QVERIFY(!accessible->state().focusable);
    QCOMPARE(accessible->text(QAccessible::Name), QString());
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("The figures of the trip"));
    QCOMPARE(accessible->parent()->object(), window());
    QCOMPARE(accessible->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *message = accessible->child(i);
        QCOMPARE(message->role(), QAccessible::Notification);
        QCOMPARE(message->parent(), accessible);
        QCOMPARE(accessible->indexOfChild(message), i);
    }
    QCOMPARE(accessible->child(0)->text(QAccessible::Name), QString());
    QCOMPARE(accessible->child(1)->text(QAccessible::Name),
             QStringLiteral("Copied the report to the clipboard."));
    QCOMPARE(accessible->child(2)->text(QAccessible::Name),
             QStringLiteral("No report to copy yet."));
    QCOMPARE(accessible->child(3)->text(QAccessible::Name),
             QStringLiteral("No report to show yet."));

    // A report is told as its sentences.
    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    QCOMPARE(accessible->child(0)->text(QAccessible::Name),
             QStringLiteral("Miles 62.1. Gallons 10. Miles per gallon 6.21. Cents per mile $1.00. "
                            "Litres per 100 kilometres 45.4."));
}

// One line per figure, for a screen reader's review to read line by line.
void TestAccessibility::reportTextHasALinePerFigure()
{
    openWindow();
    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(control<QObject>("lblOutput"))->textInterface();
    QVERIFY(text);
    const QStringList figures = expectedReport("100", "45.4", "62.1").split(QStringLiteral("\r\n"));
    QCOMPARE(text->text(0, text->characterCount()), figures.join(u'\n'));
    // Each line where it is shown, one below the other: a review finds the
    // lines by their places on the screen.
    int offset = 0;
    int lastTop = -1;
    for (const QString &figure : figures) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed(), figure);
        const QRect first = text->characterRect(start);
        QVERIFY2(!first.isEmpty() && first.top() > lastTop, qPrintable(figure));
        QVERIFY(text->characterRect(start + 1).left() > first.left());
        lastTop = first.top();
        offset = end;
    }
    QCOMPARE(offset, text->characterCount());

    // A line the box has no room for has no place.
    auto *output = control<ReportBox>("lblOutput");
    output->resize(output->width(), output->height() / 2);
    int start = -1;
    int end = -1;
    text->textAtOffset(text->characterCount() - 1, QAccessible::LineBoundary, &start, &end);
    QVERIFY(text->characterRect(start).isEmpty());
    QVERIFY(!text->characterRect(0).isEmpty());
}

// A copy of the report, by the shortcut or a menu, is confirmed as shown;
// before any report, the shortcut says there is none.
void TestAccessibility::copyIsConfirmed()
{
    openWindow();
    sentEvents.clear();
    QTest::keyClick(focused(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(reportsShown(2), 1);
    QCOMPARE(reportsShown(1), 0);
    QTest::keyClick(focused(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(reportsShown(3), 1);
    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    sentEvents.clear();
    QTest::keyClick(focused(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(reportsShown(1), 1);
    QCOMPARE(reportsShown(0), 0);
    QCOMPARE(reportsShown(2), 0);
}

// Alt and the underlined letter: the captions' keys move to their boxes and
// select the value, the buttons' press them.
void TestAccessibility::accessKeysReachTheirControls_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");

    QTest::newRow("Alt+K") << int(Qt::Key_K) << "txtKilometres";
    QTest::newRow("Alt+L") << int(Qt::Key_L) << "txtLitres";
    QTest::newRow("Alt+C") << int(Qt::Key_C) << "txtCost";
    QTest::newRow("Alt+G") << int(Qt::Key_G) << "cmdGo";
    QTest::newRow("Alt+X") << int(Qt::Key_X) << "cmdExit";
}

void TestAccessibility::accessKeysReachTheirControls()
{
    QFETCH(int, key);
    QFETCH(QString, reached);

    openWindow();
    fill("100", "45.4", "62.1");
    QWidget *control = this->control<QWidget>(reached.toLatin1().constData());
    box("txtCost")->setFocus(Qt::TabFocusReason);
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QSignalSpy clicks(button, &QPushButton::clicked);
        QTest::keyClick(focused(), Qt::Key(key), Qt::AltModifier);
        // A button's access key presses it as a click shown on screen.
        QTRY_COMPARE(clicks.count(), 1);
        return;
    }
    QTest::keyClick(focused(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(focused(), control);
    auto *box = qobject_cast<QLineEdit *>(control);
    QTRY_COMPARE(box->selectedText(), box->text());
    // Nothing typed into the box the key left.
    QCOMPARE(this->box("txtCost")->text(), QStringLiteral("62.1"));
}

// Once per report: not for a failure, whose warning box speaks for itself,
// nor where a box is empty and nothing is worked out.
void TestAccessibility::eachNewReportIsAnnounced_data()
{
    QTest::addColumn<QStringList>("trip");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("warnings");

    QTest::newRow("a whole trip") << QStringList{ "100", "45.4", "62.1" } << 1 << 0;
    QTest::newRow("a failing trip") << QStringList{ "100", "0", "62.1" } << 0 << 1;
    QTest::newRow("an empty box") << QStringList{ "100", "", "62.1" } << 0 << 0;
}

void TestAccessibility::eachNewReportIsAnnounced()
{
    QFETCH(QStringList, trip);
    QFETCH(int, announced);
    QFETCH(int, warnings);

    openWindow();
    const auto closing = closeMessageBoxes(this);
    fill(trip[0], trip[1], trip[2]);
    sentEvents.clear();
    control<QPushButton>("cmdGo")->click();
    QCOMPARE(reportsShown(), announced);
    QCOMPARE(closing->count, warnings);

    // The text it announces is the report, and a second Go Figure announces
    // again, though the report is the same.
    if (announced > 0) {
        QAccessibleInterface *accessible =
                QAccessible::queryAccessibleInterface(control<QObject>("lblOutput"));
        QCOMPARE(accessible->text(QAccessible::Name), expectedReport(trip[0], trip[1], trip[2]));
        control<QPushButton>("cmdGo")->click();
        QCOMPARE(reportsShown(), 2 * announced);
    }
}

// What a screen reader hears after Go Figure begins with each marked box's
// sentence, named by its box, in the boxes' order, wherever the focus goes,
// then the figures as sentences; the report box's own text stays the report.
void TestAccessibility::markedBoxesLeadTheSpokenReport_data()
{
    QTest::addColumn<QStringList>("trip");
    QTest::addColumn<QString>("lead");

    QTest::newRow("no box marked") << QStringList{ "100", "45.4", "62.1" } << "";
    // "Read as …" said of its box: "Litres read as …".
    const auto of = [](const QString &box, const QString &sentence) {
        return box + u' ' + sentence.front().toLower() + sentence.mid(1) + QStringLiteral(". ");
    };
    QTest::newRow("Litres, the focus in Kilometres")
            << QStringList{ "100", "45 4", "62.10" } << of("Litres", notReadSentence("45", " 4"));
    QTest::newRow("Cost without a number")
            << QStringList{ "100", "45.4", "abc" }
            << "Cost read as 0: the text does not begin with a number. ";
    QTest::newRow("two boxes, in their order")
            << QStringList{ "100 25", "45 4", "62.1" }
            << of("Kilometres", notReadSentence("100", " 25"))
                    + of("Litres", notReadSentence("45", " 4"));
}

void TestAccessibility::markedBoxesLeadTheSpokenReport()
{
    QFETCH(QStringList, trip);
    QFETCH(QString, lead);

    openWindow();
    fill(trip[0], trip[1], trip[2]);
    box("txtCost")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(reportsShown(), 1);
    QCOMPARE(focused(), box("txtKilometres"));
    QAccessibleInterface *status =
            QAccessible::queryAccessibleInterface(control<QObject>("lblOutput"));
    QCOMPARE(status->child(0)->text(QAccessible::Name),
             lead + expectedSpokenReport(trip[0], trip[1], trip[2]));
    QCOMPARE(status->text(QAccessible::Name), expectedReport(trip[0], trip[1], trip[2]));
}

// A screen reader builds what it speaks from the attribute runs: each must
// reach to the end of the text, or the last character is dropped.
void TestAccessibility::boxTextIsOneRunOfAttributes_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("100") << "100";
    QTest::newRow("45.4") << "45.4";
    QTest::newRow("one character") << "0";
    QTest::newRow("digits of another script") << "٤٥٫٤";
}

void TestAccessibility::boxTextIsOneRunOfAttributes()
{
    QFETCH(QString, entry);

    openWindow();
    QLineEdit *litres = box("txtLitres");
    litres->setText(entry);
    litres->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(litres);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Litres"));
    QCOMPARE(accessible->text(QAccessible::Value), entry);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    const int count = int(entry.size());
    QCOMPARE(text->characterCount(), count);
    QCOMPARE(text->text(0, count), entry);
    for (int offset = 0; offset < count; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, count);
    }
    // Tab selects the whole text, which is what is spoken as selected.
    QTRY_COMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), entry);
    int lineStart = -1;
    int lineEnd = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &lineStart, &lineEnd), entry);
}

// A magnifier or mouse review finds each character where it is drawn.
void TestAccessibility::boxTextMapsToItsPlaces()
{
    openWindow();
    QLineEdit *kilometres = box("txtKilometres");
    kilometres->setText(QStringLiteral("12345"));
    kilometres->setCursorPosition(2);
    QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(kilometres)->textInterface();
    const QRect boxOnScreen(kilometres->mapToGlobal(QPoint(0, 0)), kilometres->size());
    int previousRight = boxOnScreen.left();
    for (int offset = 0; offset < 5; ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(boxOnScreen.contains(character),
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6,%7 %8x%9")
                                    .arg(offset)
                                    .arg(character.x())
                                    .arg(character.y())
                                    .arg(character.width())
                                    .arg(character.height())
                                    .arg(boxOnScreen.x())
                                    .arg(boxOnScreen.y())
                                    .arg(boxOnScreen.width())
                                    .arg(boxOnScreen.height())));
        QVERIFY(character.left() >= previousRight);
        previousRight = character.left() + character.width();
        QCOMPARE(text->offsetAtPoint(character.topLeft() + QPoint(1, character.height() / 2)),
                 offset);
    }
    QCOMPARE(text->characterRect(5), QRect());
}

void TestAccessibility::boxesCanBeEditedThroughTheInterface()
{
    openWindow();
    QLineEdit *cost = box("txtCost");
    cost->setText(QStringLiteral("62.10"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cost);
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(editable);
    editable->deleteText(2, 2);
    QCOMPARE(cost->text(), QStringLiteral("62.10"));
    editable->deleteText(4, 5);
    QCOMPARE(cost->text(), QStringLiteral("62.1"));
    editable->insertText(0, QStringLiteral("$"));
    QCOMPARE(cost->text(), QStringLiteral("$62.1"));
    editable->replaceText(1, 3, QStringLiteral("80"));
    QCOMPARE(cost->text(), QStringLiteral("$80.1"));
    // As typing would: the user can undo it.
    cost->undo();
    QCOMPARE(cost->text(), QStringLiteral("$62.1"));
    accessible->setText(QAccessible::Value, QStringLiteral("7"));
    QCOMPARE(cost->text(), QStringLiteral("7"));
}

// A screen reader told of the selection before the focus speaks the value
// twice: the focus comes first, the selection after it, and once.
void TestAccessibility::valueSelectedAfterTheFocusIsTold_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Tab") << "Tab";
    QTest::newRow("access key") << "Alt+K";
    QTest::newRow("Go Figure") << "Go Figure";
}

void TestAccessibility::valueSelectedAfterTheFocusIsTold()
{
    QFETCH(QString, how);

    openWindow();
    fill("100", "45.4", "62.1");
    QLineEdit *kilometres = box("txtKilometres");
    if (how == QLatin1String("Tab"))
        control<QPushButton>("cmdGo")->setFocus(Qt::OtherFocusReason);
    else
        box("txtCost")->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(!box("txtCost")->hasFocus() || box("txtCost")->hasSelectedText());
    sentEvents.clear();

    if (how == QLatin1String("Tab"))
        QTest::keyClick(focused(), Qt::Key_Tab);
    else if (how == QLatin1String("Alt+K"))
        QTest::keyClick(focused(), Qt::Key_K, Qt::AltModifier);
    else
        QTest::keyClick(focused(), Qt::Key_Return);
    QTRY_COMPARE(kilometres->selectedText(), QStringLiteral("100"));

    const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(kilometres));
    std::vector<QAccessible::Event> told;
    for (const SentEvent &sent : sentEvents) {
        if (sent.id == id
            && (sent.type == QAccessible::Focus || sent.type == QAccessible::TextSelectionChanged))
            told.push_back(sent.type);
    }
    QVERIFY(!told.empty());
    QCOMPARE(told.front(), QAccessible::Focus);
    QCOMPARE(std::count(told.begin(), told.end(), QAccessible::TextSelectionChanged), 1);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
