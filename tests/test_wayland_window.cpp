// SPDX-License-Identifier: MIT
// On a real Wayland compositor (run by tests/wayland/run-under-weston): a
// request to maximize the fixed-size window or its warning box leaves the
// program running at its size. Qt 6.4 would otherwise commit the fixed size
// against the compositor's maximized state and lose its connection. Other
// resizes go back, and a minimised warning box cannot be lost.
#include "tests/window_fixture.h"
#include "window/window_size.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

class TestWaylandWindow : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!onWayland())
            QSKIP("needs a Wayland compositor");
    }
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void maximizeLeavesTheWindowAsItIs();
    void maximizeLeavesTheWarningBoxAsItIs();
    void stateOnEveryNewSurfaceIsLeftToTheCompositor();
    void resizeGoesBack();
    void minimisedWarningBoxComesBack_data();
    void minimisedWarningBoxComesBack();
    void minimisedWindowWithNoBoxIsLeftAlone();
};

void TestWaylandWindow::maximizeLeavesTheWindowAsItIs()
{
    const QSize size = window()->size();
    window()->setWindowState(Qt::WindowMaximized);
    QTest::qWait(500);
    QCOMPARE(window()->size(), size);

    // And the program goes on working. (Keys are driven in the nested run:
    // a headless compositor has no keyboard for Qt's key handling.)
    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    QCOMPARE(control<QLabel>("lblOutput")->text(), expectedReport("100", "45.4", "62.1"));
}

void TestWaylandWindow::maximizeLeavesTheWarningBoxAsItIs()
{
    fill("100", "0", "5");
    QSize boxSize;
    QSize sizeAfter;
    QTimer::singleShot(300, this, [&boxSize, &sizeAfter] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxSize = box->size();
        box->setWindowState(Qt::WindowMaximized);
        QTimer::singleShot(500, box, [box, &sizeAfter] {
            sizeAfter = box->size();
            box->done(QMessageBox::Ok);
        });
    });
    control<QPushButton>("cmdGo")->click();
    QVERIFY(boxSize.isValid());
    QCOMPARE(sizeAfter, boxSize);
    QVERIFY(window()->isVisible());
}

// A maximize is left on a new surface. Where each new surface is maximized
// again before anything is drawn on it (as a compositor's rule can do), the
// window stops after a few and keeps the state, rather than making surfaces
// for ever; and the program goes on.
void TestWaylandWindow::stateOnEveryNewSurfaceIsLeftToTheCompositor()
{
    int shownAgain = 0;
    const auto again = connect(window()->windowHandle(), &QWindow::visibleChanged, this,
                               [&shownAgain, this](bool visible) {
                                   if (!visible)
                                       return;
                                   ++shownAgain;
                                   window()->windowHandle()->setWindowStates(Qt::WindowMaximized);
                               });
    window()->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTest::qWait(1000);
    disconnect(again);
    QVERIFY2(shownAgain > 0 && shownAgain <= 3, qPrintable(QString::number(shownAgain)));
    QTRY_VERIFY(window()->windowState() & Qt::WindowMaximized);

    fill("100", "45.4", "62.1");
    control<QPushButton>("cmdGo")->click();
    QCOMPARE(control<QLabel>("lblOutput")->text(), expectedReport("100", "45.4", "62.1"));
}

// Only a maximize or full screen is the compositor's to ask for: any other
// size, as from dragging an edge, goes back to the fitted one.
void TestWaylandWindow::resizeGoesBack()
{
    const QSize size = window()->size();
    window()->resize(size + QSize(120, 80));
    QTRY_COMPARE(window()->size(), size);
    QTest::qWait(300);
    QCOMPARE(window()->size(), size);
}

// A compositor without a task bar has no way back from a minimised window:
// the box, or the window behind it, is back at once, and Escape then closes
// the box as ever.
void TestWaylandWindow::minimisedWarningBoxComesBack_data()
{
    QTest::addColumn<bool>("minimiseTheBox");

    QTest::newRow("the warning box") << true;
    QTest::newRow("the window behind it") << false;
}

void TestWaylandWindow::minimisedWarningBoxComesBack()
{
    QFETCH(bool, minimiseTheBox);

    fill("100", "0", "5");
    bool backInView = false;
    int mappedAgain = 0;
    int boxMappedAgain = 0;
    QString textAfter;
    QTimer::singleShot(300, this, [&, this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // As Qt's own title bar does it: on the native window. The client
        // cannot tell that a compositor hid the window; that it was shown
        // anew, with a new surface for the compositor to map, it can.
        QWidget *minimised = minimiseTheBox ? static_cast<QWidget *>(box) : window();
        connect(minimised->windowHandle(), &QWindow::visibleChanged, this,
                [&mappedAgain](bool visible) { mappedAgain += visible ? 1 : 0; });
        // The box over a window shown anew is opened again, as the child of
        // the window's new surface, which gives it the keyboard.
        if (!minimiseTheBox)
            connect(box->windowHandle(), &QWindow::visibleChanged, this,
                    [&boxMappedAgain](bool visible) { boxMappedAgain += visible ? 1 : 0; });
        minimised->windowHandle()->setWindowStates(Qt::WindowMinimized);
        QTimer::singleShot(500, this, [&, minimised] {
            auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            backInView = shown && shown->isVisible() && window()->isVisible()
                    && !(minimised->windowHandle()->windowStates() & Qt::WindowMinimized);
            if (shown) {
                textAfter = shown->text();
                QTest::keyClick(shown, Qt::Key_Escape);
            }
        });
    });
    control<QPushButton>("cmdGo")->click();
    QVERIFY(backInView);
    QCOMPARE(mappedAgain, 1);
    QCOMPARE(boxMappedAgain, minimiseTheBox ? 0 : 1);
    QVERIFY(textAfter.startsWith(QStringLiteral("The litres count as zero")));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(window()->isVisible());
}

// With no box open, a minimise is the user's to undo: the window is not
// shown again behind their back.
void TestWaylandWindow::minimisedWindowWithNoBoxIsLeftAlone()
{
    int mappedAgain = 0;
    connect(window()->windowHandle(), &QWindow::visibleChanged, this,
            [&mappedAgain](bool visible) { mappedAgain += visible ? 1 : 0; });
    window()->windowHandle()->setWindowStates(Qt::WindowMinimized);
    QTest::qWait(500);
    QCOMPARE(mappedAgain, 0);
}

QTEST_MAIN(TestWaylandWindow)
#include "test_wayland_window.moc"
