// SPDX-License-Identifier: MIT
#include "window/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <string_view>

// Scans the raw arguments for a help or version word and returns at once if there is none.
// Otherwise a display-free application object and a parser print the answer and exit.
void answerHelpOrVersion(int argc, char *argv[])
{
    const auto asked = [](std::string_view argument) {
        return argument == "-h" || argument == "--help" || argument == "--help-all"
                || argument == "-v" || argument == "--version";
    };
    // Returning before core exists leaves room for a later application object, as Qt allows one at
    // a time.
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
    // showVersion() exits the process, so "-h -v" prints the version only.
    if (parser.isSet(version))
        parser.showVersion();
    // Unconditional, so "-- -v", which the parser takes as a positional argument, still ends here
    // with the help.
    parser.showHelp();
}
