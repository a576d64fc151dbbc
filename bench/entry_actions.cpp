// SPDX-License-Identifier: MIT
// Times how long the window is busy for each action on a full text box:
// paste, typing a key, selecting the whole text on focus, Go Figure. Each
// action is timed with the repaint it causes, at the program's own limit and,
// for comparison, at other limits. bench/window runs it on a real X server
// with a real font.
#include "bench/shown_window.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Returns the milliseconds from the action to the window painted again, the
// median of five.
double busyMilliseconds(QWidget &window, const std::function<void()> &action)
{
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        action();
        window.repaint();
        QCoreApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ShownWindow shown;
    if (!shown.show())
        return 1;
    shown.litres->setText(QStringLiteral("45.4"));
    shown.cost->setText(QStringLiteral("62.1"));

    std::printf("%-22s %10s %10s %12s %10s\n", "characters in the box", "paste", "a key",
                "select all", "Go Figure");
    const int limits[] = { frmMainForm::EntryLengthLimit, 1024, 32767, 100000 };
    for (const int limit : limits) {
        shown.kilometres->setMaxLength(limit);
        // The box gets a valid distance of that many characters: "0." and digits.
        QApplication::clipboard()->setText(QStringLiteral("0.") + QString(limit - 2, u'7'));
        shown.kilometres->setFocus();
        const double paste = busyMilliseconds(shown.window, [&shown] {
            shown.kilometres->clear();
            QTest::keyClick(shown.kilometres, Qt::Key_V, Qt::ControlModifier);
        });
        const double key = busyMilliseconds(shown.window, [&shown] {
            QTest::keyClick(shown.kilometres, Qt::Key_Backspace);
            QTest::keyClick(shown.kilometres, Qt::Key_7);
        });
        const double selectAll = busyMilliseconds(shown.window, [&shown] {
            shown.litres->setFocus(Qt::TabFocusReason);
            shown.kilometres->setFocus(Qt::TabFocusReason);
        });
        const double go = busyMilliseconds(
                shown.window, [&shown] { QTest::keyClick(shown.kilometres, Qt::Key_Return); });
        std::printf("%-22d %8.1f ms %8.1f ms %10.1f ms %8.1f ms%s\n", limit, paste, key, selectAll,
                    go, limit == frmMainForm::EntryLengthLimit ? "  (the limit)" : "");
    }
    return 0;
}
