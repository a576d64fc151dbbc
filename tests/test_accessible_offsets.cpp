// SPDX-License-Identifier: MIT
// Any program on the accessibility bus may pass any offsets: every text and
// editable-text call of the boxes and the report, with offsets at and past
// both ends, answers within the text and leaves the text whole. Run in the
// sanitizer build, where an overflow of the offsets' arithmetic stops it.
#include "tests/window_fixture.h"
#include "window/report_box.h"

#include <QAccessible>

#include <climits>

namespace {

// Each data row names a control, a call and up to two offsets, and the one test function makes
// that call through Qt's accessibility interfaces. The tables below pair row names with calls and
// offsets, and the data function crosses them for four controls. Before each row the test restores
// the text, then turns the row's numbers into real offsets, dispatches on the call and checks its
// answer. Checks common to all calls follow: the length, the cursor, the selections and, for calls
// that do not edit, the unchanged text. The window is opened once and shared, so a row relies on
// that refill and not on the row before.
enum class Call {
    Text,
    SetSelection,
    AddSelection,
    ScrollToSubstring,
    DeleteText,
    ReplaceText,
    Selection,
    RemoveSelection,
    SetCursorPosition,
    CharacterRect,
    OffsetAtPoint,
    Attributes,
    TextAtOffset,
    TextBeforeOffset,
    TextAfterOffset,
    InsertText,
};

// The offsets given by name; Length stands for the text's length.
constexpr qint64 Length = qint64(INT_MAX) + 1;

// The two int extremes are here because adding to or subtracting from them overflows inside a
// careless range calculation. Length lies one above INT_MAX, so it cannot be mistaken for a real
// int offset.
const std::pair<const char *, qint64> Offsets[] = {
    { "INT_MIN", INT_MIN }, { "-1", -1 }, { "0", 0 }, { "length", Length }, { "INT_MAX", INT_MAX },
};

// Calls that take a start and an end. Each runs with all 25 ordered pairs of offsets, so reversed
// ranges such as (length, 0) and empty ones such as (0, 0) are covered too.
const std::pair<const char *, Call> RangeCalls[] = {
    { "text", Call::Text },
    { "setSelection", Call::SetSelection },
    { "addSelection", Call::AddSelection },
    { "scrollToSubstring", Call::ScrollToSubstring },
    { "deleteText", Call::DeleteText },
    { "replaceText", Call::ReplaceText },
};

// Calls that take a single number. For selection and removeSelection it is the index of a
// selection, and for offsetAtPoint it serves as both coordinates; for the others it is a place in
// the text.
const std::pair<const char *, Call> OffsetCalls[] = {
    { "selection", Call::Selection },
    { "removeSelection", Call::RemoveSelection },
    { "setCursorPosition", Call::SetCursorPosition },
    { "characterRect", Call::CharacterRect },
    { "offsetAtPoint", Call::OffsetAtPoint },
    { "attributes", Call::Attributes },
    { "insertText", Call::InsertText },
};

// Calls that also take a boundary type; they run with each boundary and each offset, 30 rows a
// call.
const std::pair<const char *, Call> BoundaryCalls[] = {
    { "textAtOffset", Call::TextAtOffset },
    { "textBeforeOffset", Call::TextBeforeOffset },
    { "textAfterOffset", Call::TextAfterOffset },
};

const std::pair<const char *, QAccessible::TextBoundaryType> Boundaries[] = {
    { "char", QAccessible::CharBoundary },     { "word", QAccessible::WordBoundary },
    { "sentence", QAccessible::SentenceBoundary }, { "paragraph", QAccessible::ParagraphBoundary },
    { "line", QAccessible::LineBoundary },     { "none", QAccessible::NoBoundary },
};

} // namespace

// Both types travel through QTest columns, which store values as QVariant, so they must be known
// metatypes. The macro has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class TestAccessibleOffsets : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { closeWindow(); }

    void offsetsStayInTheText_data();
    void offsetsStayInTheText();
};

void TestAccessibleOffsets::initTestCase()
{
    // A failure here in initTestCase keeps the rows from running, so they can count on an open
    // window.
    QVERIFY(openWindow());
    fill("100", "45.4", "62.1");
}

void TestAccessibleOffsets::offsetsStayInTheText_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Call>("call");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");

    // For each control this gives 6 x 25 range rows, 7 x 5 single-offset rows and 3 x 6 x 5
    // boundary rows: 275, or 1100 over the four controls.
    for (const char *control : { "txtKilometres", "txtLitres", "txtCost", "lblOutput" }) {
        for (const auto &[name, call] : RangeCalls) {
            for (const auto &[startName, start] : Offsets) {
                for (const auto &[endName, end] : Offsets) {
                    QTest::addRow("%s %s(%s, %s)", control, name, startName, endName)
                            << QString::fromLatin1(control) << call << start << end
                            << QAccessible::CharBoundary;
                }
            }
        }
        for (const auto &[name, call] : OffsetCalls) {
            for (const auto &[offsetName, offset] : Offsets) {
                // The second offset and the boundary are fillers here, since every row must supply
                // all five columns.
                QTest::addRow("%s %s(%s)", control, name, offsetName)
                        << QString::fromLatin1(control) << call << offset << qint64(0)
                        << QAccessible::CharBoundary;
            }
        }
        for (const auto &[name, call] : BoundaryCalls) {
            for (const auto &[boundaryName, boundary] : Boundaries) {
                for (const auto &[offsetName, offset] : Offsets) {
                    QTest::addRow("%s %s(%s, %s)", control, name, offsetName, boundaryName)
                            << QString::fromLatin1(control) << call << offset << qint64(0)
                            << boundary;
                }
            }
        }
    }
}

void TestAccessibleOffsets::offsetsStayInTheText()
{
    QFETCH(QString, target);
    QFETCH(Call, call);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(QAccessible::TextBoundaryType, boundary);

    // Each row from the same text: an edit of the row before is undone.
    fill("100", "45.4", "62.1");
    // The report is reset like the boxes, so that its text is the same at the start of each row.
    control<ReportBox>("lblOutput")->showReport(expectedReport("100", "45.4", "62.1"));
    QWidget *widget = window()->findChild<QWidget *>(target);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QAccessibleTextInterface *text = accessible->textInterface();
    if (!text)
        QSKIP("no text interface");
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    const QString before = text->text(0, text->characterCount());
    // Measured before the call and kept for the row: "length" offsets and the later bounds refer
    // to the text as it was, even after an edit.
    const int length = text->characterCount();
    // With the text "100", Length becomes 3, while -1 and INT_MAX pass through unchanged. The cast
    // loses nothing, as every other value in the table fits an int.
    const auto offset = [length](qint64 given) { return given == Length ? length : int(given); };
    const int start = offset(first);
    const int end = offset(second);

    const auto inText = [length](int place) { return place >= 0 && place <= length; };
    // A value outside any text: a call that leaves these untouched fails the inText checks below,
    // so it must set both results even when it has nothing to report.
    int runStart = -7;
    int runEnd = -7;
    switch (call) {
    case Call::Text: {
        // An empty answer passes, because every string contains the empty one; text from outside
        // the control's own does not.
        const QString part = text->text(start, end);
        QVERIFY(before.contains(part));
        break;
    }
    case Call::SetSelection:
        text->setSelection(0, start, end);
        break;
    case Call::AddSelection:
        text->addSelection(start, end);
        break;
    case Call::ScrollToSubstring:
        text->scrollToSubstring(start, end);
        break;
    case Call::DeleteText:
        // A control without the editable interface makes no edit and goes straight on to the
        // common checks.
        if (editable)
            editable->deleteText(start, end);
        break;
    case Call::ReplaceText:
        if (editable)
            editable->replaceText(start, end, QStringLiteral("7"));
        break;
    case Call::Selection:
        text->selection(start, &runStart, &runEnd);
        QVERIFY(inText(runStart) && inText(runEnd));
        break;
    case Call::RemoveSelection:
        text->removeSelection(start);
        break;
    case Call::SetCursorPosition:
        text->setCursorPosition(start);
        break;
    case Call::CharacterRect: {
        const QRect place = text->characterRect(start);
        // The place just after the last character counts as outside: for "100", offset 3 must give
        // an empty rectangle, like -1.
        if (start < 0 || start >= length)
            QVERIFY(place.isEmpty());
        break;
    }
    case Call::OffsetAtPoint: {
        const int found = text->offsetAtPoint(QPoint(start, start));
        // -1 is accepted as the answer for a point that hits no character.
        QVERIFY(found >= -1 && found <= length);
        break;
    }
    case Call::Attributes:
        text->attributes(start, &runStart, &runEnd);
        QVERIFY(inText(runStart) && inText(runEnd) && runStart <= runEnd);
        break;
    case Call::TextAtOffset:
        QVERIFY(before.contains(text->textAtOffset(start, boundary, &runStart, &runEnd)));
        break;
    case Call::TextBeforeOffset:
        QVERIFY(before.contains(text->textBeforeOffset(start, boundary, &runStart, &runEnd)));
        break;
    case Call::TextAfterOffset:
        QVERIFY(before.contains(text->textAfterOffset(start, boundary, &runStart, &runEnd)));
        break;
    case Call::InsertText:
        if (editable)
            editable->insertText(start, QStringLiteral("7"));
        break;
    }

    // Whatever the call did, the text, the cursor and the selection are
    // within bounds, and an edit changed at most the text asked for.
    const int after = text->characterCount();
    // The edits insert at most the single character "7", so "100" may grow to four characters and
    // no further.
    QVERIFY(after <= length + 1);
    QVERIFY(text->cursorPosition() >= 0 && text->cursorPosition() <= after);
    for (int i = 0; i < text->selectionCount(); ++i) {
        // Stricter than the check on the call itself: each remaining selection must also be in
        // order, and within the text as it now stands.
        text->selection(i, &runStart, &runEnd);
        QVERIFY(runStart >= 0 && runStart <= runEnd && runEnd <= after);
    }
    const bool edits = call == Call::DeleteText || call == Call::ReplaceText
            || call == Call::InsertText;
    if (!edits)
        QCOMPARE(text->text(0, after), before);
}

QTEST_MAIN(TestAccessibleOffsets)
#include "test_accessible_offsets.moc"
