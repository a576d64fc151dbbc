// SPDX-License-Identifier: MIT
#include "window/fixed_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

void FixedSize::keep(QWidget *window, QSize size)
{
    if (!onWayland()) {
        if (size.isValid())
            window->setFixedSize(size);
        return;
    }
    // A window fitted again keeps the one filter, at its new size.
    auto *kept = window->findChild<FixedSize *>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept) {
        kept = new FixedSize(window);
        window->installEventFilter(kept);
    }
    kept->setSize(size);
}

bool FixedSize::onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

FixedSize::FixedSize(QWidget *window) : QObject(window), m_window(window) { }

void FixedSize::setSize(QSize size)
{
    m_size = size;
    if (m_size.isValid()) {
        m_window->setMinimumSize(m_size);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->resize(m_size);
    }
}

bool FixedSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            // Out of the state first; the size only once the compositor has
            // let go of it, or the size would not match its state.
            if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                QTimer::singleShot(0, this, &FixedSize::leaveState);
            else if (static_cast<QWindowStateChangeEvent *>(event)->oldState()
                     & (Qt::WindowMaximized | Qt::WindowFullScreen))
                QTimer::singleShot(0, this, &FixedSize::restoreSize);
            break;
        case QEvent::Resize:
            // The compositor's maximized size, now applied: only from here
            // on can the state be left.
            if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                QTimer::singleShot(0, this, &FixedSize::leaveState);
            break;
        case QEvent::Show:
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

void FixedSize::leaveState()
{
    // Through the native window: the widget's own setWindowState() would
    // put its size back before the compositor has let go of the state.
    QWindow *native = m_window->windowHandle();
    if (native)
        native->setWindowStates(native->windowStates()
                                & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

void FixedSize::restoreSize()
{
    m_window->resize(m_size.isValid() ? m_size : m_window->minimumSize());
}
