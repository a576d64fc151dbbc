// SPDX-License-Identifier: MIT
#include "window/fixed_size.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

void FixedSize::keep(QWidget *window, QSize size)
{
    if (!keepsByHand()) {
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

bool FixedSize::keepsByHand()
{
    // The faults are Qt 6.4's (see the header).
    constexpr bool faultyQt = QT_VERSION < QT_VERSION_CHECK(6, 5, 0);
    return faultyQt && onWayland();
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

QSize FixedSize::keptSize() const
{
    return m_size.isValid() ? m_size : m_window->minimumSize();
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
            // on can the state be left. Any other size goes back at once.
            if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                QTimer::singleShot(0, this, &FixedSize::leaveState);
            else if (m_window->size() != keptSize())
                QTimer::singleShot(0, this, &FixedSize::restoreSize);
            break;
        case QEvent::Show:
            // A minimise from Qt's own title bar reaches the native window
            // only, not the widget.
            if (!m_watchingState && m_window->windowHandle()) {
                m_watchingState = true;
                connect(m_window->windowHandle(), &QWindow::windowStateChanged, this,
                        [this](Qt::WindowState state) {
                            if (state == Qt::WindowMinimized && QApplication::activeModalWidget())
                                QTimer::singleShot(0, this, &FixedSize::bringBack);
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
    if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        && m_window->size() != keptSize())
        m_window->resize(keptSize());
}

// A window shown again gets a new surface, which the compositor maps anew.
// A modal dialog that hides ends its exec(), so it is closed with Reopen for
// its caller to open it again.
void FixedSize::bringBack()
{
    QWindow *native = m_window->windowHandle();
    if (native)
        native->setWindowStates(native->windowStates() & ~Qt::WindowMinimized);
    if (auto *dialog = qobject_cast<QDialog *>(m_window); dialog && dialog->isModal()) {
        dialog->done(Reopen);
        return;
    }
    m_window->hide();
    m_window->show();
    // A modal box over the window was the child of its old surface, and
    // stays behind the new one without the keyboard: opened again, it is
    // the new one's child.
    auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (box && box->isModal() && box->parentWidget() && box->parentWidget()->window() == m_window)
        box->done(Reopen);
}
