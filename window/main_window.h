// SPDX-License-Identifier: MIT
#pragma once

#include "figures/figures.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The program's one window: three entries, the report box, "Go Figure" and
// "Exit". Its controls are found by their object names (cmdGo, txtCost, ...).
class frmMainForm : public QWidget
{
    Q_OBJECT

public:
    // The settings decide how entries are read and figures written.
    explicit frmMainForm(const RegionalSettings &regional, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void placeControls();
    void connectControls();

    void cmdGo_Click();
    void cmdExit_Click();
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
    QLabel *m_lblOutput = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label1 = nullptr;
};
