// SPDX-License-Identifier: MIT
#pragma once

#include "window/window_size.h"
#include "window/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

// What a test saw of a modal box before closing it.
struct MessageBoxSeen
{
    QString title;
    QString text;
    bool modal = false;
    int count = 0;
};

// Opens the real window, active and exposed, under the regional settings
// given (American English unless a test says otherwise), and finds its
// controls by name.
class WindowFixture
{
public:
    bool openWindow(const RegionalSettings &regional = americanEnglish())
    {
        m_regional = regional;
        m_window = std::make_unique<frmMainForm>(regional);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        // A Wayland client cannot activate itself.
        if (onWayland())
            return true;
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window.get());
    }

    void closeWindow() { m_window.reset(); }
    frmMainForm *window() const { return m_window.get(); }

    template<typename T>
    T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    static QWidget *focused() { return QApplication::focusWidget(); }

    void fill(const QString &kilometres, const QString &litres, const QString &cost) const
    {
        box("txtKilometres")->setText(kilometres);
        box("txtLitres")->setText(litres);
        box("txtCost")->setText(cost);
    }

    // What the core says of a box read as the value with the rest left out
    // ("Read as 100: “ 25” was not read"): the tests of the mark's ways to
    // the user share it.
    static QString notReadSentence(const QString &value, const QString &rest)
    {
        return QStringLiteral("Read as %1: \u201c\u2068%2\u2069\u201d was not read").arg(value, rest);
    }

    static RegionalSettings americanEnglish()
    {
        return RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The report of these entries under the settings the window was opened with.
    QString expectedReport(const QString &kilometres, const QString &litres,
                           const QString &cost) const
    {
        const FiguresOutcome outcome = ComputeFuelFigures({ kilometres, litres, cost }, m_regional);
        return FormatFiguresReport(std::get<FuelFigures>(outcome), m_regional);
    }

    // The same report as a screen reader is told it, in sentences.
    QString expectedSpokenReport(const QString &kilometres, const QString &litres,
                                 const QString &cost) const
    {
        const FiguresOutcome outcome = ComputeFuelFigures({ kilometres, litres, cost }, m_regional);
        return FormatSpokenFiguresReport(std::get<FuelFigures>(outcome), m_regional);
    }

    // Closes every modal box that opens, from inside its own event loop, with
    // the key given, until the returned record is dropped.
    std::shared_ptr<MessageBoxSeen> closeMessageBoxes(QObject *context, int key = Qt::Key_Return)
    {
        auto seen = std::make_shared<MessageBoxSeen>();
        auto *poll = new QTimer(context);
        const std::weak_ptr<MessageBoxSeen> watching = seen;
        QObject::connect(poll, &QTimer::timeout, context, [poll, watching, key] {
            const auto record = watching.lock();
            if (!record) {
                poll->deleteLater();
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            record->title = box->windowTitle();
            record->text = box->text();
            record->modal = box->isModal();
            ++record->count;
            QTest::keyClick(box, Qt::Key(key));
        });
        poll->start(5);
        return seen;
    }

private:
    RegionalSettings m_regional = americanEnglish();
    std::unique_ptr<frmMainForm> m_window;
};
