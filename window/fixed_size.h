// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a top-level window at one size, and in view, on every platform.
//
// On Wayland a window of fixed size cannot take a compositor's maximized
// state (Qt, 6.4.2 and 6.8.2 alike, commits its own size against the
// configured one and the compositor ends the connection), so there the size
// is only a minimum; a
// maximized or full-screen state is undone at once, with nothing drawn in it:
// the window is shown again at its size, on a new surface (a dialog reopened,
// see Reopen). Any other resize goes back. Nor does a compositor without a
// task bar offer a way back from a minimised window: while a modal box is
// open, a minimised window is shown again at once the same way.
class FixedSize : public QObject
{
    Q_OBJECT

public:
    // What a dialog's exec() returns when it was closed to be opened again:
    // call exec() again.
    static constexpr int Reopen = -0x5e0;

    // Fixes the window at size, or at the size it sets itself (an empty
    // size), for as long as the window lives or until it is kept at another.
    static void keep(QWidget *window, QSize size = QSize());

    // Whether the program runs on Wayland.
    static bool onWayland();

    // Whether the size is kept by the rules above, rather than fixed: on
    // Wayland, where Qt's platform commits a fixed size against the
    // compositor's maximized state (and shows Minimise and Maximize on its
    // own title bar whatever the window's flags). Measured on Qt 6.4.2 and
    // 6.8.2: under weston 14, 29 of 64 rounds of the states scenario end the
    // connection without these rules. The wayland_qt_canary test fails once
    // Qt keeps a fixed-size window there.
    static bool keepsByHand();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FixedSize(QWidget *window);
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
