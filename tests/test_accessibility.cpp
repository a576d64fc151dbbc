// SPDX-License-Identifier: MIT
// What assistive technology is told: the window's role, the report as a
// notification shown after each new report, and the boxes' text whole.
#include "tests/window_fixture.h"
#include "window/report_box.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace {

// Every accessibility event the program sends, by object and type, as a
// platform bridge would get them.
struct SentEvent
{
    QObject *object;
    QAccessible::Event type;
};
std::vector<SentEvent> sentEvents; // NOLINT: Qt takes a plain function as the handler

void recordEvent(QAccessibleEvent *event)
{
    sentEvents.push_back({ event->object(), event->type() });
}

} // namespace

class TestAccessibility : public QObject, private WindowFixture
{
    Q_OBJECT

private:
    void openWindow() { QVERIFY(WindowFixture::openWindow()); }
    qsizetype reportsShown() const;

private slots:
    void initTestCase();
    void cleanup();

    void windowIsAWindow();
    void reportIsANotification();
    void eachNewReportIsAnnounced_data();
    void eachNewReportIsAnnounced();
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

qsizetype TestAccessibility::reportsShown() const
{
    QObject *output = control<QObject>("lblOutput");
    return std::count_if(sentEvents.begin(), sentEvents.end(), [output](const SentEvent &sent) {
        return sent.object == output && sent.type == QAccessible::ObjectShow;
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

void TestAccessibility::reportIsANotification()
{
    openWindow();
    auto *output = control<ReportBox>("lblOutput");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(output);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QVERIFY(!accessible->state().focusable);
    QCOMPARE(accessible->text(QAccessible::Name), QString());
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("The figures of the trip"));
    QCOMPARE(accessible->parent()->object(), window());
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
    QCOMPARE(text->selectionCount(), 1);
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

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
