// SPDX-License-Identifier: MIT
#include "window/display_check.h"
#include "window/fixed_size.h"
#include "window/main_window.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// --help and --version are answered before Qt opens a display, from any
// terminal, and end the program with status 0. Every other option is Qt's
// as it always was (-platform, -display...); one Qt does not know is
// ignored. Returns where neither is asked for.
void answerHelpOrVersion(int argc, char *argv[])
{
    const auto asked = [](std::string_view argument) {
        return argument == "-h" || argument == "--help" || argument == "--help-all"
                || argument == "-v" || argument == "--version";
    };
    if (std::none_of(argv + 1, argv + argc, asked))
        return;
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral(MILEAGECOST_PROGRAM));
    QCoreApplication::setApplicationVersion(QStringLiteral(MILEAGECOST_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Works out the fuel economy and running cost of a car trip in a "
                           "window.\nSee man %1 for what the boxes read.")
                    .arg(QCoreApplication::applicationName()));
    parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Qt's own options are not the parser's: what it cannot read is left.
    (void)parser.parse(QCoreApplication::arguments());
    if (parser.isSet(version))
        parser.showVersion();
    parser.showHelp();
}

} // namespace

int main(int argc, char *argv[])
{
    answerHelpOrVersion(argc, argv);
    if (!displayAvailable(argc, argv))
        return EXIT_FAILURE;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(MILEAGECOST_APP_ID));

    // Read once: the user's settings do not change while the program runs.
    frmMainForm window(userRegionalSettings());
    window.show();
    const int status = app.exec();

    // Qt's Wayland platform now and then hangs as the application shuts its
    // connection down, after the window is gone: ~QWaylandDisplay waits for
    // its event thread, which is blocked reading events (about one run in
    // thirty of a trip and Escape under weston on Qt 6.4.2, one in 960 on
    // 6.8.2), leaving a process with no window. Nothing is kept, so the
    // process ends here, before that, on every Qt that has been measured.
    if (FixedSize::onWayland()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
