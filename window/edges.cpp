// SPDX-License-Identifier: MIT
#include "window/edges.h"

#include <QEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// A little above WCAG's 3:1, so that the style's rounding keeps it there.
constexpr double LeastContrast = 3.2;
// The focus needs more, so that it also stands out from the edges around
// it.
constexpr double FocusContrast = 4.5;
// Selected text needs as much as any text.
constexpr double TextContrast = 4.5;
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

// This mixes the colour that lies part of the way (0 to 1) from one colour
// to the other.
QColor mixed(const QColor &from, const QColor &to, double part)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * part),
                            float(from.greenF() + (to.greenF() - from.greenF()) * part),
                            float(from.blueF() + (to.blueF() - from.blueF()) * part));
}

// Fusion draws a control's edge in the Window colour darkened by 140 %
// (Qt 6.4's QFusionStylePrivate::outline). So the edge never has a value
// above 182, however light the Window colour.
QColor fusionEdge(const QColor &window)
{
    return window.darker(FusionDarker);
}

// Fusion draws the focus in the highlight darkened by 125 %. Where its
// value is then above 160, Fusion sets its HSL lightness to 160 with its
// HSV saturation (Qt 6.4's QFusionStylePrivate::highlightedOutline).
QColor fusionFocus(const QColor &highlight)
{
    QColor focus = highlight.darker(125);
    if (focus.value() > 160)
        focus.setHsl(focus.hue(), focus.saturation(), 160);
    return focus;
}

// This walks from the start toward each target in turn. It gives the
// nearest colour whose drawn form stands out from the background by the
// contrast asked. Where none does, it gives the one that stands out most.
template<typename Drawn>
QColor nearestStandingOut(const QColor &start, std::initializer_list<QColor> targets,
                          const QColor &background, double wanted, Drawn drawn)
{
    QColor best = start;
    double bestContrast = contrast(drawn(start), background);
    if (bestContrast >= wanted)
        return start;
    for (const QColor &target : targets) {
        for (int step = 1; step <= 100; ++step) {
            const QColor candidate = mixed(start, target, step / 100.0);
            const double ratio = contrast(drawn(candidate), background);
            if (ratio >= wanted)
                return candidate;
            if (ratio > bestContrast) {
                best = candidate;
                bestContrast = ratio;
            }
        }
    }
    return best;
}

// This finds the Window colour whose Fusion edge stands out from the
// background. It looks toward the text first. A mid-tone window with light
// text (#707070 under white) needs an edge lighter than any darkened colour
// can be, and so gets a dark one.
QColor edgeSourceAgainst(const QColor &background, const QColor &text)
{
    const auto source = [](const QColor &edge) {
        return QColor::fromHsvF(edge.hsvHueF(), edge.hsvSaturationF(),
                                std::min(1.0f, edge.valueF() * FusionDarker / 100.0f));
    };
    const QColor edge = nearestStandingOut(
            background, { text, Qt::black, Qt::white }, background, LeastContrast,
            [&](const QColor &candidate) { return fusionEdge(source(candidate)); });
    return source(edge);
}

// This keeps the highlight where its focus stands out from the background.
// Otherwise it takes the colour nearest it whose focus does, looking toward
// the text, black or white, and last toward yellow. Yellow keeps most of
// its light through Fusion's cap of the lightness, and so stands out from a
// mid-tone window.
QColor highlightAgainst(const QColor &background, const QColor &text, const QColor &highlight)
{
    return nearestStandingOut(highlight, { text, Qt::black, Qt::white, Qt::yellow }, background,
                              FocusContrast, fusionFocus);
}

// This tries the palette's own colours for selected text, then black and
// white. It takes the first that reads on the highlight. Where none does,
// it takes the one that reads best.
QColor selectedTextOn(const QColor &highlight, const QPalette &palette)
{
    const QColor choices[] = { palette.color(QPalette::HighlightedText),
                               palette.color(QPalette::WindowText), palette.color(QPalette::Window),
                               Qt::black, Qt::white };
    const auto readability = [&](const QColor &colour) { return contrast(colour, highlight); };
    for (const QColor &choice : choices) {
        if (readability(choice) >= TextContrast)
            return choice;
    }
    return *std::max_element(std::begin(choices), std::end(choices),
                             [&](const QColor &one, const QColor &other) {
                                 return readability(one) < readability(other);
                             });
}

// This finds the style that draws. Through any proxy, such as a platform
// theme's, it follows the one the proxy hands the drawing to.
const QStyle *drawingStyle(const QStyle *style)
{
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style)) {
        if (!proxy->baseStyle() || proxy->baseStyle() == style)
            break;
        style = proxy->baseStyle();
    }
    return style;
}

bool drawnByFusion(const QWidget *window)
{
    return drawingStyle(window->style())->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive)
            == 0;
}

void applyEdges(QWidget *window)
{
    QList<QWidget *> controls;
    for (QLineEdit *box : window->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        controls.append(box);
    for (QPushButton *button : window->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        controls.append(button);

    QPalette own;
    if (drawnByFusion(window)) {
        const QPalette &palette = window->palette();
        const QColor background = palette.color(QPalette::Window);
        const QColor text = palette.color(QPalette::WindowText);
        // Fusion darkens this Window colour into a visible edge.
        own.setColor(QPalette::Window, edgeSourceAgainst(background, text));

        // The focus is drawn in the highlight, and is kept visible likewise.
        // Selected text then takes a colour that reads on the new highlight.
        const QColor highlight = palette.color(QPalette::Highlight);
        const QColor focusable = highlightAgainst(background, text, highlight);
        if (focusable != highlight) {
            own.setColor(QPalette::Highlight, focusable);
            own.setColor(QPalette::HighlightedText, selectedTextOn(focusable, palette));
        }
    }
    // Elsewhere the palette stays empty, so the control's colours are the
    // window's.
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
