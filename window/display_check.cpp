// SPDX-License-Identifier: MIT
#include "window/display_check.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace {

// Qt takes its options with one dash or two.
bool isOption(const char *argument, const char *name)
{
    if (argument[0] != '-')
        return false;
    const char *rest = argument[1] == '-' ? argument + 2 : argument + 1;
    return std::strcmp(rest, name) == 0;
}

// The platforms Qt will try: -platform's, else QT_QPA_PLATFORM's, each
// name without its options ("offscreen:configfile=...").
QByteArrayList platformsChosen(int argc, const char *const *argv)
{
    QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (isOption(argv[i], "platform"))
            chosen = argv[i + 1];
    }
    QByteArrayList names;
    for (const QByteArray &platform : chosen.split(';')) {
        const qsizetype options = platform.indexOf(':');
        const QByteArray name = (options < 0 ? platform : platform.left(options)).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool displayNamed(int argc, const char *const *argv)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    // X11's -display option, which Qt passes on.
    for (int i = 1; i + 1 < argc; ++i) {
        if (isOption(argv[i], "display"))
            return true;
    }
    // A Wayland client without WAYLAND_DISPLAY connects to wayland-0.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty()
            && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0")));
}

} // namespace

bool displayAvailable(int argc, const char *const *argv)
{
    // A platform that needs no display (offscreen, vnc, eglfs...) is Qt's
    // to open, and so is any display a platform may find.
    static const QByteArrayList displayPlatforms = { "xcb", "wayland", "wayland-egl" };
    for (const QByteArray &name : platformsChosen(argc, argv)) {
        if (!displayPlatforms.contains(name))
            return true;
    }
    if (displayNamed(argc, argv))
        return true;
    std::fputs(MILEAGECOST_PROGRAM ": cannot open a display (set DISPLAY or WAYLAND_DISPLAY)\n",
               stderr);
    return false;
}
