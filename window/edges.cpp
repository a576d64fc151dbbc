// SPDX-License-Identifier: MIT
#include "window/edges.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// A little above WCAG's 3:1, so that the style's rounding keeps it there.
constexpr double LeastContrast = 3.2;
// The focus more, so that it also stands out from the edges around it.
constexpr double FocusContrast = 4.5;
// Fusion darkens the Window colour by this factor for a control's edge.
constexpr int FusionDarker = 140;

double luminance(const QColor &colour)
{
    const auto linear = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &one, const QColor &other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour part of the way (0 to 1) from one colour to the other.
QColor mixed(const QColor &from, const QColor &to, double part)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * part),
                            float(from.greenF() + (to.greenF() - from.greenF()) * part),
                            float(from.blueF() + (to.blueF() - from.blueF()) * part));
}

// The colour between the background and the text nearest the background
// that stands out from it enough.
QColor edgeAgainst(const QColor &background, const QColor &text)
{
    for (int step = 1; step <= 100; ++step) {
        const QColor edge = mixed(background, text, step / 100.0);
        if (contrast(edge, background) >= LeastContrast)
            return edge;
    }
    return text;
}

// The colour Fusion draws the focus in: the highlight darkened by 125 %, its
// lightness at most 160 (Qt 6.4's QFusionStylePrivate::highlightedOutline).
QColor fusionFocus(const QColor &highlight)
{
    QColor focus = highlight.darker(125);
    if (focus.value() > 160)
        focus.setHsl(focus.hslHue(), focus.hslSaturation(), 160);
    return focus;
}

// The highlight, or where its focus would not stand out from the background,
// the colour nearest it toward the text whose focus does.
QColor highlightAgainst(const QColor &background, const QColor &text, const QColor &highlight)
{
    for (int step = 0; step <= 100; ++step) {
        const QColor focusable = mixed(highlight, text, step / 100.0);
        if (contrast(fusionFocus(focusable), background) >= FocusContrast)
            return focusable;
    }
    return text;
}

void applyEdges(QWidget *window)
{
    QList<QWidget *> controls;
    for (QLineEdit *box : window->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        controls.append(box);
    for (QPushButton *button : window->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        controls.append(button);

    QPalette own;
    if (window->style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
        const QPalette &palette = window->palette();
        const QColor edge = edgeAgainst(palette.color(QPalette::Window),
                                        palette.color(QPalette::WindowText));
        // The Window colour that Fusion darkens into that edge.
        const QColor source = QColor::fromHsv(edge.hsvHue(), edge.hsvSaturation(),
                                              std::min(255, edge.value() * FusionDarker / 100));
        own.setColor(QPalette::Window, source);

        // The focus, drawn in the highlight, likewise; selected text then in
        // whichever of the window's colours reads on the new highlight.
        const QColor highlight = palette.color(QPalette::Highlight);
        const QColor focusable = highlightAgainst(palette.color(QPalette::Window),
                                                  palette.color(QPalette::WindowText), highlight);
        if (focusable != highlight) {
            own.setColor(QPalette::Highlight, focusable);
            const QColor background = palette.color(QPalette::Window);
            const QColor text = palette.color(QPalette::WindowText);
            own.setColor(QPalette::HighlightedText,
                         contrast(text, focusable) >= contrast(background, focusable) ? text
                                                                                      : background);
        }
    }
    // Elsewhere an empty palette: the control's colours are the window's.
    for (QWidget *control : controls)
        control->setPalette(own);
}

// Works the edges out again for a new palette or style.
class EdgeKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            applyEdges(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepEdgesVisible(QWidget *window)
{
    window->installEventFilter(new EdgeKeeper(window));
    applyEdges(window);
}
