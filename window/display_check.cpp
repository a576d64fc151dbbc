// SPDX-License-Identifier: MIT
#include "window/display_check.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace {

bool platformChosen(int argc, const char *const *argv)
{
    // Qt takes its options with one dash or two.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool displayNamed()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    // A Wayland client without WAYLAND_DISPLAY connects to wayland-0.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty()
            && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0")));
}

} // namespace

bool displayAvailable(int argc, const char *const *argv)
{
    if (platformChosen(argc, argv) || displayNamed())
        return true;
    std::fputs(MILEAGECOST_PROGRAM ": cannot open a display (set DISPLAY or WAYLAND_DISPLAY)\n",
               stderr);
    return false;
}
