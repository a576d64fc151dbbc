// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

// This tells whether Qt may go on to open the window's platform. Qt may
// open a platform that needs no display (-platform offscreen,
// QT_QPA_PLATFORM=vnc...), and handles it as it always does. It may also
// open a display that answers a connect through the system's own X or
// Wayland client library, as Qt's platform would connect. Where neither
// holds, Qt would abort with a core. The check then writes a one-line error
// to stderr, naming the displays that did not answer.
class DisplayCheck
{
public:
    DisplayCheck(int argc, const char *const *argv);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    bool displayAvailable() const { return m_available; }
    // Lets go of the X server that answered, once Qt has a connection of
    // its own. An X server resets as its last client leaves, and refuses a
    // connect while it does. So the check's connection stays until then.
    void release();

private:
    class X11Connection;
    std::unique_ptr<X11Connection> m_x11;
    bool m_available = true;
};
