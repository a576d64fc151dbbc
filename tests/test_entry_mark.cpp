// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>

// A box that Go Figure did not read whole says so: the warning icon at its
// trailing end, and a tooltip and accessible description with what it was
// read as; the mark goes with the next edit.
class TestEntryMark : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void cleanup() { closeWindow(); }
    void marksEachBoxNotReadWhole_data();
    void marksEachBoxNotReadWhole();
    void markGoesWithAnEdit();
    void markStaysOnTheFailurePath();
    void markSaysTheNumberInTheRegionalForm();

private:
    // The description the box's mark carries, or empty where it has none;
    // fails where the icon, tooltip and accessible description disagree.
    static QString markOf(QLineEdit *box);
};

QString TestEntryMark::markOf(QLineEdit *box)
{
    const QList<QAction *> actions = box->actions();
    QString description = box->accessibleDescription();
    const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    if (!accessible || accessible->text(QAccessible::Description) != description)
        return QStringLiteral("<not what a screen reader is told>");
    if (actions.isEmpty())
        return description.isEmpty() && box->toolTip().isEmpty()
                ? QString()
                : QStringLiteral("<a description without an icon>");
    // The icon: a button inside the box, at its trailing (right) end.
    const QList<QToolButton *> buttons = box->findChildren<QToolButton *>();
    const bool trailing = std::any_of(buttons.cbegin(), buttons.cend(), [box](QToolButton *b) {
        return b->isVisible() && b->geometry().center().x() > box->width() / 2;
    });
    const QAction *mark = actions.first();
    if (actions.size() != 1 || mark->icon().isNull() || !trailing)
        return QStringLiteral("<no warning icon at the trailing end>");
    // The tooltip as it shows: rich text where the typed text looks like it.
    const auto shown = [](const QString &tip) {
        return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    };
    if (shown(mark->toolTip()) != description || shown(box->toolTip()) != description)
        return QStringLiteral("<a tooltip other than the description>");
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

void TestEntryMark::markGoesWithAnEdit()
{
    QVERIFY(openWindow());
    fill(QStringLiteral("100 25"), QStringLiteral("45.4"), QStringLiteral("62.1"));
    control<QPushButton>("cmdGo")->click();
    QLineEdit *kilometres = box("txtKilometres");
    QVERIFY(!markOf(kilometres).isEmpty());
    const QString report = control<QLabel>("lblOutput")->text();
    // Ready for the next trip, the text selected once the focus is told.
    QTRY_VERIFY(kilometres->hasSelectedText());

    // As a user would: entering the box selects its text, End keeps it.
    kilometres->setFocus();
    QTest::keyClick(kilometres, Qt::Key_End);
    QTest::keyClick(kilometres, Qt::Key_Backspace);

    QCOMPARE(markOf(kilometres), QString());
    QCOMPARE(control<QLabel>("lblOutput")->text(), report);
    // Go Figure again with the text still not whole marks it again.
    control<QPushButton>("cmdGo")->click();
    QCOMPARE(markOf(kilometres), QString("Read as 100: \u201c\u2068 2\u2069\u201d was not read"));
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

QTEST_MAIN(TestEntryMark)
#include "test_entry_mark.moc"
