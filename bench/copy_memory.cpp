// SPDX-License-Identifier: MIT
// Memory over thousands of Copy Reports: the window's own, through its
// shortcut (Ctrl+Shift+C); its action triggered directly; and for
// comparison a bare widget that puts the same text on the clipboard. Prints
// the heap in use (malloc's own count) and the resident memory at each
// checkpoint. Run on a real display: bench/window, or under weston with
// QT_QPA_PLATFORM=wayland.
#include "bench/resident_memory.h"
#include "bench/shown_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <functional>

namespace {

double heapKiB()
{
    return double(mallinfo2().uordblks) / 1024.0;
}

void measure(const char *what, const std::function<void()> &copy)
{
    std::printf("%s\n", what);
    const int checkpoints[] = { 0, 100, 1000, 2000, 3000 };
    int done = 0;
    double firstHeap = 0.0;
    for (const int checkpoint : checkpoints) {
        for (; done < checkpoint; ++done) {
            copy();
            // What the display sends back, now and then, as a user's pace
            // would let it: a client that only sends fills its connection.
            if (done % 20 == 0)
                QTest::qWait(1);
            QCoreApplication::processEvents();
        }
        // What the compositor or the X server sends back about the clipboard.
        QTest::qWait(50);
        if (checkpoint == 100)
            firstHeap = heapKiB();
        std::printf("%6d copies: %9.1f KiB heap in use, %9.1f KiB resident\n", checkpoint,
                    heapKiB(), residentKiB());
        std::fflush(stdout);
    }
    std::printf("heap per copy after the first 100: %.3f KiB\n", (heapKiB() - firstHeap) / 2900.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--bare"))) {
        QLabel bare(QStringLiteral("Miles: 62.1\nGallons: 10\nMiles/Gallon: 6.21\n"
                                   "Cents/Mile: $1.00\nLitres/100 Km: 45.4"));
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare))
            return 1;
        measure("a bare label's text put on the clipboard",
                [&bare] { QGuiApplication::clipboard()->setText(bare.text()); });
        return 0;
    }
    ShownWindow shown;
    if (!shown.show())
        return 1;
    shown.kilometres->setText(QStringLiteral("100"));
    shown.litres->setText(QStringLiteral("45.4"));
    shown.cost->setText(QStringLiteral("62.1"));
    QTest::keyClick(shown.cost, Qt::Key_Return);
    if (arguments.contains(QStringLiteral("--action"))) {
        QAction *copyReport = nullptr;
        for (QAction *action : shown.window.findChildren<QAction *>()) {
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C))
                copyReport = action;
        }
        if (!copyReport)
            return 1;
        measure("the window's Copy Report action triggered",
                [copyReport] { copyReport->trigger(); });
        return 0;
    }
    measure("the window's Copy Report through Ctrl+Shift+C", [&shown] {
        QTest::keyClick(shown.cost, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    });
    return 0;
}
