// SPDX-License-Identifier: MIT
// Qt bug: on Wayland a maximize ends a fixed-size window's connection; a minimise has no way back.
// Shown on: Qt 6.4.2 and 6.8.2.
// Canary: the wayland_qt_canary check (Qt's own fixed-size window under weston).
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a top-level window at its size on Wayland, where keepWindowSize()
// cannot fix it. The size is only a minimum there. A maximized or full-screen
// state is undone at once, with nothing drawn in it: the window is shown again
// at its size, on a new surface (a dialog closes with Reopen). Any other
// resize goes back. While a modal box is open, a minimised window is shown
// again at once the same way.
class WaylandStates : public QObject
{
    Q_OBJECT

public:
    // A dialog's exec() returns this when it was closed to be opened again.
    // Call exec() again then, as execUntilClosed() does.
    static constexpr int Reopen = -0x5e0;

    // Keeps the window at size, or at the size it sets itself (an empty
    // size). A window kept again keeps the one filter, at its new size.
    static void keep(QWidget *window, QSize size);

    // Tells whether the size needs keeping here rather than fixing. It does on
    // Wayland, where Qt's platform commits a fixed size against the
    // compositor's maximized state and shows Minimise and Maximize on its own
    // title bar whatever the window's flags. Measured on Qt 6.4.2 and 6.8.2:
    // under weston 14, 29 of 64 rounds of the states scenario end the
    // connection without these rules. The wayland_qt_canary check fails once
    // Qt keeps a fixed-size window there.
    static bool needed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WaylandStates(QWidget *window);
    void setSize(QSize size);
    QSize keptSize() const;
    bool inState() const;
    void leaveState();
    void restoreSize();
    void renewSurface();
    void showAnew();

    QWidget *m_window;
    QSize m_size;
    bool m_watchingState = false;
    bool m_renewing = false;
    int m_undrawnRenewals = 0;
};
