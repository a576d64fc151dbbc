// SPDX-License-Identifier: MIT
// The boxes' and buttons' edges and the focus stand out from the window by
// at least 3:1 in a light, a dark and a black high-contrast palette, also
// when the palette changes while the window is shown.
#include "tests/window_fixture.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>

namespace {

// Measures, on a rendered picture of the window, how strongly control edges and focus marks differ
// from the window's background. The colour helpers turn two colours into a contrast ratio, and the
// palette builders supply the dark and black cases. Each row opens the window in the default
// palette, switches the application's palette where the row brings one, then moves the focus
// between grabs so that edges are seen with and without it. Cleanup closes the window and puts the
// application-wide palette back for the next row.
double luminance(const QColor &colour)
{
    // Undoes the sRGB encoding, since the weights below apply to linear light. They add up to 1,
    // so black gives 0 and white gives 1; the grey 0x35 gives about 0.036.
    const auto linear = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
}

// The order of the colours does not matter, as the lighter is always divided by the darker. The
// result runs from 1 for equal colours to 1.05 / 0.05 = 21 for white on black; the 0.05 also keeps
// black from dividing by zero.
double contrast(const QColor &one, const QColor &other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QPalette darkPalette()
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        { QPalette::Window, QColor(0x35, 0x35, 0x35) }, { QPalette::WindowText, Qt::white },
        { QPalette::Base, QColor(0x2a, 0x2a, 0x2a) },   { QPalette::AlternateBase, QColor(0x42, 0x42, 0x42) },
        { QPalette::Text, Qt::white },                  { QPalette::Button, QColor(0x35, 0x35, 0x35) },
        { QPalette::ButtonText, Qt::white },            { QPalette::Highlight, QColor(0x2a, 0x82, 0xda) },
        { QPalette::HighlightedText, Qt::white },       { QPalette::Light, QColor(0x50, 0x50, 0x50) },
        { QPalette::Midlight, QColor(0x42, 0x42, 0x42) }, { QPalette::Mid, QColor(0x2a, 0x2a, 0x2a) },
        { QPalette::Dark, QColor(0x23, 0x23, 0x23) },   { QPalette::Shadow, QColor(0x14, 0x14, 0x14) },
    };
    // Each setColor also marks its role in the palette's resolve mask, which is how the test later
    // tells this palette from a default one.
    for (const auto &[role, colour] : colours)
        palette.setColor(role, colour);
    return palette;
}

// White on black, the highlight a light cyan.
QPalette blackPalette()
{
    QPalette palette;
    for (const auto role : { QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                             QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::HighlightedText })
        palette.setColor(role, Qt::black);
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Light,
                             QPalette::Midlight })
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    return palette;
}

} // namespace

// The palette is shared by the rows through m_defaultPalette, which initTestCase must fill before
// any row opens a window.
class TestContrast : public QObject, private WindowFixture
{
    Q_OBJECT

private:
    QPalette m_defaultPalette;
    // The strongest contrast with the window's background across a control's
    // left edge, halfway down, as drawn.
    double edgeContrast(const char *name);

private slots:
    void initTestCase();
    void cleanup();

    void edgesAndFocusStandOut_data();
    void edgesAndFocusStandOut();
};

void TestContrast::initTestCase()
{
    // The style the desktop's Qt programs get where no theme names another.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Taken from the style just set, so the light case does not depend on the desktop's own
    // colours.
    m_defaultPalette = QApplication::style()->standardPalette();
}

void TestContrast::cleanup()
{
    closeWindow();
    QApplication::setPalette(m_defaultPalette);
}

double TestContrast::edgeContrast(const char *name)
{
    const QImage image = window()->grab().toImage();
    const QColor background = window()->palette().color(QPalette::Window);
    const QWidget *control = this->control<QWidget>(name);
    const QPoint edge = control->mapTo(window(), QPoint(0, control->height() / 2));
    // Starts at 1, the lowest possible ratio. Four pixels are read, from one outside the control
    // to the third inside, so a line drawn slightly off the edge is still found.
    double strongest = 1.0;
    for (int dx = -1; dx <= 2; ++dx)
        strongest = std::max(strongest, contrast(image.pixelColor(edge + QPoint(dx, 0)), background));
    return strongest;
}

void TestContrast::edgesAndFocusStandOut_data()
{
    QTest::addColumn<QPalette>("palette");

    QTest::newRow("light") << QPalette();
    QTest::newRow("dark") << darkPalette();
    QPalette dim = darkPalette();
    // Against the 0x35 grey window this highlight reaches only about 1.1:1, so a focus mark drawn
    // in the plain highlight colour would fail the row.
    dim.setColor(QPalette::Highlight, QColor(0x12, 0x40, 0x5a));
    QTest::newRow("dark, a dim highlight") << dim;
    QTest::newRow("black high contrast") << blackPalette();
}

void TestContrast::edgesAndFocusStandOut()
{
    QFETCH(QPalette, palette);

    // Opened in the light palette, then the desktop's palette changes.
    QApplication::setPalette(m_defaultPalette);
    QVERIFY(WindowFixture::openWindow());
    // The "light" row's default-constructed palette has no role set, so its mask is 0 and the
    // window stays in the palette it was opened with.
    if (palette.resolveMask() != 0)
        QApplication::setPalette(palette);
    // Lets pending palette and repaint events reach the widgets before the first grab.
    QCoreApplication::processEvents();

    // The order matters: while this box has the focus, the other box and the button are measured
    // without it. Only then does the focus move to the button for the last measurement.
    box("txtKilometres")->setFocus(Qt::TabFocusReason);
    const double boxEdge = edgeContrast("txtLitres");
    const double buttonEdge = edgeContrast("cmdExit");
    const double boxFocus = edgeContrast("txtKilometres");
    control<QPushButton>("cmdExit")->setFocus(Qt::TabFocusReason);
    const double buttonFocus = edgeContrast("cmdExit");
    qInfo("box edge %.2f:1, button edge %.2f:1, focus on a box %.2f:1, on a button %.2f:1", boxEdge,
          buttonEdge, boxFocus, buttonFocus);
    // Both this limit and the margin below must hold: with a box edge at 3.2, a focus at 3.5
    // passes here but fails there, where 4.2 is needed.
    for (const double ratio : { boxEdge, buttonEdge, boxFocus, buttonFocus })
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    // The focus also stands out from the edges of the controls without it.
    QVERIFY2(boxFocus >= boxEdge + 1.0 && buttonFocus >= buttonEdge + 1.0,
             qPrintable(QStringLiteral("focus %1 and %2 by edges %3 and %4")
                                .arg(boxFocus).arg(buttonFocus).arg(boxEdge).arg(buttonEdge)));
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
