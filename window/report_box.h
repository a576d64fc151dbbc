// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// The output box: a label whose text is the whole report. A line too wide
// for the box is drawn cut with an ellipsis at its end, and the box's tooltip
// then shows every cut line whole (in rows where it is wider than the
// screen); the label's text, and so what a screen reader reads, stays the
// whole report.
class ReportBox : public QLabel
{
    Q_OBJECT

public:
    explicit ReportBox(QWidget *parent = nullptr);

    // Replaces the report shown.
    void showReport(const QString &report);

    // The report's lines as the box draws them, each elided to the width.
    QStringList visibleLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect textRect() const;
    void updateToolTip();
};
