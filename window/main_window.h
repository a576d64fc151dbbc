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

// This is the program's one window: three entries, the report box, "Go
// Figure" and "Exit". Its controls are found by their object names (cmdGo,
// txtCost, ...).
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

    // The window keeps this room on the screen around the client area for
    // its frame and title bar. It never grows past the screen less this.
    static constexpr QSize FrameAllowance{ 16, 48 };

    // This gives the widest report the program writes within reason. The
    // report box is made to show it whole.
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
    // One box serves every failure and is shown again each time. A new box
    // each time would grow the process by a little for good.
    QMessageBox *m_warning = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label1 = nullptr;
    // The fit was worked out for this screen. The window follows the changes
    // of its resolution and its free space.
    QPointer<QScreen> m_fittedTo;
    // This holds the window's size before the last fit again. It tells a
    // change of screen that the fit's own resize caused.
    QSize m_sizeBeforeFit;
    // This box was entered, and its GotFocus handler waits until a screen
    // reader has heard of the focus change.
    QPointer<QLineEdit> m_gotFocusPending;
    int m_gotFocusCursor = 0;
    QTimer *m_fitAgain = nullptr;
    QMetaObject::Connection m_screenResolution;
    QMetaObject::Connection m_screenSpace;
    QMetaObject::Connection m_screenChange;
};
