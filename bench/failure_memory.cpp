// SPDX-License-Identifier: MIT
// Reads resident memory over thousands of failed calculations, each answered
// by the warning box and closed, alternating with good trips. It tries the
// window's own box, and for comparison a new static QMessageBox::warning each
// time. bench/window runs it on a real X server.
#include "bench/resident_memory.h"
#include "bench/shown_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// Closes every modal box once it is on the screen, as a user would.
void closeBoxesAsTheyOpen(QObject *context)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->windowHandle() && box->windowHandle()->isExposed())
            QTest::keyClick(box, Qt::Key_Return);
    });
    poll->start(1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool staticBoxes = app.arguments().contains(QStringLiteral("--static-boxes"));
    ShownWindow shown;
    if (!shown.show())
        return 1;
    shown.kilometres->setText(QStringLiteral("100"));
    shown.cost->setText(QStringLiteral("62.1"));
    closeBoxesAsTheyOpen(&shown.window);

    std::printf("%s\n",
                staticBoxes ? "a new static QMessageBox::warning per failure"
                            : "the window's own warning box");
    const int checkpoints[] = { 0, 1000, 2000, 5000, 10000 };
    int done = 0;
    for (const int checkpoint : checkpoints) {
        for (; done < checkpoint; ++done) {
            shown.litres->setText(QStringLiteral("45.4"));
            QTest::keyClick(shown.litres, Qt::Key_Return);
            shown.litres->setText(QStringLiteral("0"));
            if (staticBoxes)
                QMessageBox::warning(&shown.window, shown.window.windowTitle(),
                                     QStringLiteral("failed"));
            else
                QTest::keyClick(shown.litres, Qt::Key_Return);
        }
        std::printf("%6d failures: %6.1f MiB resident\n", checkpoint, residentKiB() / 1024.0);
        std::fflush(stdout);
    }
    return 0;
}
