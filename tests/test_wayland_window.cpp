// SPDX-License-Identifier: MIT
// On a real Wayland compositor (run by tests/wayland/run-under-weston): a
// request to maximize the fixed-size window or its warning box leaves the
// program running at its size. Qt 6.4 would otherwise commit the fixed size
// against the compositor's maximized state and lose its connection.
#include "tests/window_fixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class TestWaylandWindow : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(u"wayland"))
            QSKIP("needs a Wayland compositor");
    }
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void maximizeLeavesTheWindowAsItIs();
    void maximizeLeavesTheWarningBoxAsItIs();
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

QTEST_MAIN(TestWaylandWindow)
#include "test_wayland_window.moc"
