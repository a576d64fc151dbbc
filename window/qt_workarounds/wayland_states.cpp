// SPDX-License-Identifier: MIT
#include "window/qt_workarounds/wayland_states.h"

#include "window/window_size.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

void WaylandStates::keep(QWidget *window, QSize size)
{
    auto *kept = window->findChild<WaylandStates *>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept) {
        kept = new WaylandStates(window);
        window->installEventFilter(kept);
    }
    kept->setSize(size);
}

bool WaylandStates::needed()
{
    // The faults are Qt's, on every version measured (see the header).
    return onWayland();
}

WaylandStates::WaylandStates(QWidget *window) : QObject(window), m_window(window) { }

void WaylandStates::setSize(QSize size)
{
    m_size = size;
    if (m_size.isValid()) {
        m_window->setMinimumSize(m_size);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->resize(m_size);
    }
}

QSize WaylandStates::keptSize() const
{
    return m_size.isValid() ? m_size : m_window->minimumSize();
}

bool WaylandStates::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            // The window leaves the state at once, and takes its size once out.
            if (inState())
                leaveState();
            else if (static_cast<QWindowStateChangeEvent *>(event)->oldState()
                     & (Qt::WindowMaximized | Qt::WindowFullScreen))
                QTimer::singleShot(0, this, &WaylandStates::restoreSize);
            break;
        case QEvent::Resize:
            // The compositor's size for a state goes with the state. Any other
            // size goes back at once.
            if (!inState() && m_window->size() != keptSize())
                QTimer::singleShot(0, this, &WaylandStates::restoreSize);
            break;
        case QEvent::Paint:
            m_undrawnRenewals = 0;
            break;
        case QEvent::Show:
            // A minimise from Qt's own title bar reaches the native window
            // only, not the widget.
            if (!m_watchingState && m_window->windowHandle()) {
                m_watchingState = true;
                connect(m_window->windowHandle(), &QWindow::windowStateChanged, this,
                        [this](Qt::WindowState state) {
                            if (state == Qt::WindowMinimized && QApplication::activeModalWidget())
                                renewSurface();
                        });
            }
            [[fallthrough]];
        case QEvent::LayoutRequest:
            // A window that fixes its own size (a message box does, as it
            // shows and as its text changes) gets it as a minimum instead.
            if (!m_size.isValid())
                QTimer::singleShot(0, this, [this] {
                    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                });
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool WaylandStates::inState() const
{
    return m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// Weston 10 checks every commit after an ack against the configured state,
// and once a maximize has been committed during a full screen, ending it
// configures a full screen of 0x0 (a maximize of 0x0 the other way round),
// against which any commit ends the connection. Qt 6.4 acks such a configure,
// keeps its size and draws, or commits a frame drawn before it. Nor does
// weston answer a request to leave a state that no commit has shown. So
// nothing is drawn in the state, and the window leaves it on a new surface:
// with no state ever committed, weston configures none without a size.
void WaylandStates::leaveState()
{
    // A compositor that puts each new surface straight back in the state,
    // before anything is drawn on it, is left to have its way.
    constexpr int undrawnRenewals = 3;
    if (m_undrawnRenewals >= undrawnRenewals)
        return;
    m_window->setUpdatesEnabled(false);
    renewSurface();
}

void WaylandStates::restoreSize()
{
    if (!inState() && m_window->size() != keptSize())
        m_window->resize(keptSize());
}

// A window shown again gets a new surface, which the compositor maps anew
// in the normal state. A modal dialog that hides ends its exec(), so it is
// closed with Reopen for its caller to open it again.
void WaylandStates::renewSurface()
{
    if (!m_renewing) {
        m_renewing = true;
        QTimer::singleShot(0, this, &WaylandStates::showAnew);
    }
}

void WaylandStates::showAnew()
{
    m_renewing = false;
    ++m_undrawnRenewals;
    auto *dialog = qobject_cast<QDialog *>(m_window);
    const bool reopens = dialog && dialog->isModal();
    const bool shown = m_window->isVisible();
    if (shown && reopens)
        dialog->done(Reopen);
    else if (shown)
        m_window->hide();
    // The window leaves every state while it has no surface to ask.
    constexpr Qt::WindowStates left = Qt::WindowMinimized | Qt::WindowMaximized
            | Qt::WindowFullScreen;
    m_window->setWindowState(m_window->windowState() & ~left);
    if (QWindow *native = m_window->windowHandle())
        native->setWindowStates(native->windowStates() & ~left);
    if (m_window->size() != keptSize())
        m_window->resize(keptSize());
    m_window->setUpdatesEnabled(true);
    if (!shown || reopens)
        return;
    m_window->show();
    // A modal box over the window was the child of its old surface, and it
    // stays behind the new one without the keyboard. Opened again, it becomes
    // the new one's child.
    auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (box && box->isModal() && box->parentWidget() && box->parentWidget()->window() == m_window)
        box->done(Reopen);
}
