// SPDX-License-Identifier: MIT
#pragma once

#include "figures/figures.h"

#include <QPointer>
#include <QWidget>

class QContextMenuEvent;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QScreen;
class QTimer;
class ReportBox;

// The program's one window: three entries, the report box, "Go Figure" and
// "Exit". Its controls are found by their object names (cmdGo, txtCost, ...).
class frmMainForm : public QWidget
{
    Q_OBJECT

public:
    // The settings decide how entries are read and figures written.
    explicit frmMainForm(const RegionalSettings &regional, QWidget *parent = nullptr);

    // The most characters a text box holds: a longer paste is cut there, as
    // Qt cuts at its own limit. Every action on a full box stays quick (a
    // few milliseconds), and every number a double can tell apart fits whole:
    // 767 significant digits after up to 324 zeros.
    static constexpr int EntryLengthLimit = 4096;

    // Room kept on the screen around the client area for the window's
    // frame and title bar: the window never grows past the screen less this.
    static constexpr QSize FrameAllowance{ 16, 48 };

    // The widest report the program writes within reason, which the report
    // box is made to show whole.
    static QString widestReport(const RegionalSettings &regional);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void createControls();
    void placeControls();
    void followScreen(QScreen *display);
    void fitAgain();
    bool movedByOwnFit() const;
    QMessageBox *warningBox();
    void connectControls();
    void connectMenus();
    void openMenu(QWidget *control, const QContextMenuEvent &request);
    void openFocusedMenu();

    void cmdGo_Click();
    void cmdExit_Click();
    void runPendingGotFocus();
    void txtKilometres_GotFocus();
    void txtLitres_GotFocus();
    void txtCost_GotFocus();

    void CalculateFigures();

    const RegionalSettings m_regional;

    QPushButton *m_cmdExit = nullptr;
    QLineEdit *m_txtCost = nullptr;
    QLineEdit *m_txtLitres = nullptr;
    QLineEdit *m_txtKilometres = nullptr;
    QPushButton *m_cmdGo = nullptr;
    ReportBox *m_lblOutput = nullptr;
    // One box for every failure, shown again each time: a new box each time
    // would grow the process by a little for good.
    QMessageBox *m_warning = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label1 = nullptr;
    // The screen the fit was worked out for, and its resolution's and free
    // space's changes followed.
    QPointer<QScreen> m_fittedTo;
    // The window's size before the last fit again, which tells a change of
    // screen that the fit's own resize caused.
    QSize m_sizeBeforeFit;
    // The box entered whose GotFocus handler waits until a screen reader has
    // heard of the focus change.
    QPointer<QLineEdit> m_gotFocusPending;
    int m_gotFocusCursor = 0;
    QTimer *m_fitAgain = nullptr;
    QMetaObject::Connection m_screenResolution;
    QMetaObject::Connection m_screenSpace;
    QMetaObject::Connection m_screenChange;
};
