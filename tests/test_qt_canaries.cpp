// SPDX-License-Identifier: MIT
// Canaries for the Qt bugs the window works around: each shows the bug in
// Qt's own widgets, with none of ours, and fails once Qt no longer has it,
// naming the workaround that can then go. They run on every Qt the project
// is built with (6.4.2 on Debian 12, 6.8.2 on Debian 13 have every one).
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdio>

class TestQtCanaries : public QObject
{
    Q_OBJECT

private slots:
    void lineEditGivesEachCharacterAnEmptyRun();
    void topLevelWidgetIsNoWindow();
    void accessibleRectsAreLogical();
    void textAtOffsetHangsAtTheEnd();
};

namespace {

// Set in the environment of the canary's own child, which asks Qt for the
// word at the end of a line edit's text and prints it if Qt ever answers.
constexpr char AskTextAtTheEnd[] = "MILEAGECOST_CANARY_TEXT_AT_THE_END";

int askTextAtTheEnd(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *box = new QLineEdit(QStringLiteral("100 km"), &window);
    window.show();
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
    int start = 0;
    int end = 0;
    const QString word = text->textAtOffset(int(box->text().size()), QAccessible::WordBoundary,
                                            &start, &end);
    std::printf("%s\n", qPrintable(word));
    return 0;
}

} // namespace

// Qt 6.4's interface for a line edit answers attributes() at each offset
// with a run from that offset to itself, and a screen reader that builds the
// text from the runs drops the last character ("10" for 100).
// LineEditAccessible (window/qt_workarounds/line_edit_accessible.cpp) gives
// the whole text as one run.
void TestQtCanaries::lineEditGivesEachCharacterAnEmptyRun()
{
    QWidget window;
    auto *box = new QLineEdit(QStringLiteral("100"), &window);
    window.show();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);

    for (int offset = 0; offset < int(box->text().size()); ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QVERIFY2(start == offset && end == offset,
                 qPrintable(QStringLiteral("Qt %1 gives offset %2 the run %3 to %4: if a "
                                           "screen reader now reads a box's whole value with "
                                           "Qt's own interface, LineEditAccessible can go")
                                    .arg(QString::fromLatin1(qVersion()))
                                    .arg(offset)
                                    .arg(start)
                                    .arg(end)));
    }
}

// Qt 6.4 gives a top-level plain widget the role of a client area, so a
// screen reader does not announce it as a window when it opens.
// windowAccessible() (window/qt_workarounds/window_role.cpp) gives frmMainForm
// the role of a window.
void TestQtCanaries::topLevelWidgetIsNoWindow()
{
    QWidget window;
    window.setWindowFlags(Qt::Window);
    window.show();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(accessible);

    QVERIFY2(accessible->role() == QAccessible::Client,
             qPrintable(QStringLiteral("Qt %1 gives a top-level widget the role %2: if it is a "
                                       "window now, frmMainForm's own interface in the "
                                       "accessibility factory can go")
                                .arg(QString::fromLatin1(qVersion()))
                                .arg(int(accessible->role()))));
}

// Qt 6.4 gives a widget's accessible place in logical pixels, and its AT-SPI
// bridge hands them on as they are: at 1.5x and 2x a magnifier that follows
// the focus looks in the wrong place. answerInNativePixels
// (window/qt_workarounds/native_pixels.cpp) answers the bridge's questions for places in the
// screen's own pixels. Run at 2x (test_qt_canaries_2x).
void TestQtCanaries::accessibleRectsAreLogical()
{
    QWidget window;
    auto *box = new QLineEdit(QStringLiteral("100"), &window);
    box->move(20, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (window.windowHandle()->devicePixelRatio() == 1.0)
        QSKIP("needs a device pixel ratio other than 1 (QT_SCALE_FACTOR=2)");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    const QRect logical(box->mapToGlobal(QPoint()), box->size());
    QVERIFY2(accessible->rect() == logical,
             qPrintable(QStringLiteral("Qt %1 places the box at %2,%3 %4x%5, not at its logical "
                                       "%6,%7: if that is the screen's own pixels, and a client "
                                       "on the accessibility bus is told them, "
                                       "window/qt_workarounds/native_pixels.cpp can go")
                                .arg(QString::fromLatin1(qVersion()))
                                .arg(accessible->rect().x())
                                .arg(accessible->rect().y())
                                .arg(accessible->rect().width())
                                .arg(accessible->rect().height())
                                .arg(logical.x())
                                .arg(logical.y())));
}

// Qt's textAtOffset() never returns for a word or a sentence at the end of
// the text: its boundary finder's -1 there is taken as a place short of the
// end. offsetForTextAt() (window/qt_workarounds/text_at_offset.h) asks for the
// last character instead. The question is asked in a child process, which
// is ended once it has had two seconds; a Qt that answers does so at once.
void TestQtCanaries::textAtOffsetHangsAtTheEnd()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(AskTextAtTheEnd), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    const bool answered = child.waitForFinished(2000);
    if (!answered) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(!answered,
             qPrintable(QStringLiteral("Qt %1 answers textAtOffset() at the end of the text "
                                       "(\"%2\"): offsetForTextAt() can hand the offset on "
                                       "as it is")
                                .arg(QString::fromLatin1(qVersion()),
                                     QString::fromLocal8Bit(child.readAllStandardOutput())
                                             .trimmed())));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(AskTextAtTheEnd))
        return askTextAtTheEnd(argc, argv);
    QApplication app(argc, argv);
    TestQtCanaries canaries;
    return QTest::qExec(&canaries, argc, argv);
}

#include "test_qt_canaries.moc"
