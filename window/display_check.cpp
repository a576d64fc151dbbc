// SPDX-License-Identifier: MIT
#include "window/display_check.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt takes its options with one dash or two.
bool isOption(const char *argument, const char *name)
{
    if (argument[0] != '-')
        return false;
    const char *rest = argument[1] == '-' ? argument + 2 : argument + 1;
    return std::strcmp(rest, name) == 0;
}

// This gives the value of Qt's option of that name, or else what the
// variable holds.
QByteArray optionOr(int argc, const char *const *argv, const char *option, const char *variable)
{
    QByteArray value = qgetenv(variable);
    for (int i = 1; i + 1 < argc; ++i) {
        if (isOption(argv[i], option))
            value = argv[i + 1];
    }
    return value;
}

// This lists the platforms Qt will try: -platform's, else
// QT_QPA_PLATFORM's. Each name goes without its options
// ("offscreen:configfile=...") and in lower case, as Qt compares its
// plugins' names without case. The list is empty where none is chosen.
QByteArrayList platformsChosen(int argc, const char *const *argv)
{
    QByteArrayList names;
    for (const QByteArray &platform :
         optionOr(argc, argv, "platform", "QT_QPA_PLATFORM").split(';')) {
        const qsizetype options = platform.indexOf(':');
        const QByteArray name
                = (options < 0 ? platform : platform.left(options)).trimmed().toLower();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// This loads the display's client library as Qt's platform plugin would
// load it. There is none where it is not installed, so that the platform
// cannot start.
class ClientLibrary
{
public:
    explicit ClientLibrary(const char *name) : m_handle(dlopen(name, RTLD_LAZY | RTLD_LOCAL)) { }
    ~ClientLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    ClientLibrary(const ClientLibrary &) = delete;
    ClientLibrary &operator=(const ClientLibrary &) = delete;

    template<typename Function>
    Function *function(const char *name) const
    {
        return m_handle ? reinterpret_cast<Function *>(dlsym(m_handle, name)) : nullptr;
    }

private:
    void *m_handle;
};

// stderr is closed while a client library tries to connect. libwayland says
// why it could not, and the program's one line says it for both.
class QuietStderr
{
public:
    QuietStderr() : m_saved(dup(STDERR_FILENO))
    {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr()
    {
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

private:
    int m_saved;
};

} // namespace

// This holds a connection to an X server that answered, made as Qt's xcb
// platform makes one.
class DisplayCheck::X11Connection
{
public:
    explicit X11Connection(const QByteArray &display) : m_xcb("libxcb.so.1")
    {
        using Connect = void *(const char *, int *);
        using Check = int(void *);
        auto *connect = m_xcb.function<Connect>("xcb_connect");
        auto *hasError = m_xcb.function<Check>("xcb_connection_has_error");
        m_disconnect = m_xcb.function<Disconnect>("xcb_disconnect");
        if (!connect || !hasError || !m_disconnect)
            return;
        m_connection = connect(display.constData(), nullptr);
        if (hasError(m_connection) != 0) {
            m_disconnect(m_connection);
            m_connection = nullptr;
        }
    }
    ~X11Connection()
    {
        if (m_connection)
            m_disconnect(m_connection);
    }
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    bool answered() const { return m_connection != nullptr; }

private:
    using Disconnect = void(void *);
    ClientLibrary m_xcb;
    Disconnect *m_disconnect = nullptr;
    void *m_connection = nullptr;
};

namespace {

// This tells whether a Wayland compositor answers where Qt's wayland
// platform would connect: WAYLAND_DISPLAY's socket, or wayland-0, in
// XDG_RUNTIME_DIR. A socket handed over in WAYLAND_SOCKET is Qt's to take
// once, so it only has to be an open socket.
bool waylandAnswers()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        bool number = false;
        const int socket = qEnvironmentVariableIntValue("WAYLAND_SOCKET", &number);
        struct stat status = {};
        return number && fcntl(socket, F_GETFD) >= 0 && fstat(socket, &status) == 0
                && S_ISSOCK(status.st_mode);
    }
    const ClientLibrary wayland("libwayland-client.so.0");
    using Connect = void *(const char *);
    using Disconnect = void(void *);
    auto *connect = wayland.function<Connect>("wl_display_connect");
    auto *disconnect = wayland.function<Disconnect>("wl_display_disconnect");
    if (!connect || !disconnect)
        return false;
    void *display = nullptr;
    {
        const QuietStderr quiet;
        display = connect(nullptr);
    }
    if (display)
        disconnect(display);
    return display != nullptr;
}

// This names the Wayland display a client would connect to, as the user
// named it. It gives none where nothing names one and there is no wayland-0
// to connect to.
QByteArray waylandDisplayNamed()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return "WAYLAND_SOCKET=" + qgetenv("WAYLAND_SOCKET");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return qgetenv("WAYLAND_DISPLAY");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool socketThere = !runtime.isEmpty()
            && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0")));
    return socketThere ? QByteArray("wayland-0") : QByteArray();
}

} // namespace

DisplayCheck::DisplayCheck(int argc, const char *const *argv)
{
    // Where none is chosen, Qt picks Wayland or X11 by the session, so
    // either may open. Qt 6.4.2 here takes Wayland where WAYLAND_DISPLAY or
    // XDG_SESSION_TYPE say so, then X11; later ones take Wayland first.
    QByteArrayList platforms = platformsChosen(argc, argv);
    if (platforms.isEmpty())
        platforms = { "wayland", "xcb" };
    QByteArrayList named;
    for (const QByteArray &platform : std::as_const(platforms)) {
        QByteArray display;
        if (platform == "xcb") {
            display = optionOr(argc, argv, "display", "DISPLAY");
            if (!display.isEmpty()) {
                m_x11 = std::make_unique<X11Connection>(display);
                if (m_x11->answered())
                    return;
                m_x11.reset();
            }
        } else if (platform == "wayland" || platform.startsWith("wayland-")) {
            display = waylandDisplayNamed();
            if (!display.isEmpty() && waylandAnswers())
                return;
        } else {
            // A platform that needs no display (offscreen, vnc, eglfs...) is
            // Qt's to open.
            return;
        }
        if (!display.isEmpty() && !named.contains(display))
            named << display;
    }
    // Qt would abort with a core.
    m_available = false;
    // The names are the environment's: a control character in one would break
    // the line or drive the terminal.
    const auto control = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    };
    for (QByteArray &display : named)
        std::replace_if(display.begin(), display.end(), control, '?');
    if (named.isEmpty()) {
        std::fputs(MILEAGECOST_PROGRAM ": cannot open a display (set DISPLAY or WAYLAND_DISPLAY)\n",
                   stderr);
    } else {
        std::fprintf(stderr,
                     MILEAGECOST_PROGRAM ": cannot open the display%s %s (set DISPLAY or "
                                         "WAYLAND_DISPLAY)\n",
                     named.size() > 1 ? "s" : "", named.join(" and ").constData());
    }
}

DisplayCheck::~DisplayCheck() = default;

void DisplayCheck::release()
{
    m_x11.reset();
}
