// SPDX-License-Identifier: MIT
// The boxes' and buttons' edges and the focus stand out from the window by
// at least 3:1, measured from the pixels drawn: in a light, a dark, a black
// high-contrast and two mid-tone palettes, a bright highlight, a seeded sweep
// of random palettes whose text reads, and in the desktop's own palette; a
// highlight whose focus already stands out stays the palette's own. Run
// under a platform theme (qt6ct, whose style is a proxy over Fusion, in the
// checks), the style is the theme's; elsewhere Fusion.
#include "tests/window_fixture.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// WCAG's luminance and contrast ratio, written here again on purpose: the
// measure stays the standard's even where edges.cpp's own copy goes wrong.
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

// A window and its buttons of one colour, text of another, as a colour
// scheme that sets only those gives.
QPalette windowPalette(const QColor &window, const QColor &text, const QColor &highlight)
{
    QPalette palette(text, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

const char *const Boxes[] = { "txtKilometres", "txtLitres", "txtCost" };
const char *const Buttons[] = { "cmdGo", "cmdExit" };

} // namespace

class TestContrast : public QObject, private WindowFixture
{
    Q_OBJECT

private:
    QPalette m_defaultPalette;
    // The strongest contrast with the window's background across a
    // control's left edge halfway down, as drawn: the device pixels wholly
    // inside its first column and the one before it, none further in.
    double edgeContrast(const char *name);
    struct Measured
    {
        double boxEdge;
        double buttonEdge;
        double boxFocus;
        double buttonFocus;
    };
    Measured measure();
    // Selected text reads on the highlight each control was given.
    void verifySelectedTextReads();

private slots:
    void initTestCase();
    void cleanup();

    void edgesAndFocusStandOut_data();
    void edgesAndFocusStandOut();
    void edgesAndFocusStandOutInTheDesktopPalette();
    void edgesAndFocusStandOutInRandomPalettes();
};

void TestContrast::initTestCase()
{
    // Under a platform theme its own style draws; the style the desktop's
    // Qt programs get where no theme names another is Fusion.
    const QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    if (theme.isEmpty())
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (theme == QLatin1String("qt6ct")) {
        const auto *proxy = qobject_cast<const QProxyStyle *>(QApplication::style());
        QVERIFY2(proxy && proxy->baseStyle()
                         && proxy->baseStyle()->name().compare(QLatin1String("fusion"),
                                                               Qt::CaseInsensitive)
                                 == 0,
                 qPrintable(QStringLiteral("qt6ct's proxy over Fusion did not load (style %1): "
                                           "the package qt6ct is missing?")
                                    .arg(QApplication::style()->name())));
    }
    m_defaultPalette = QApplication::palette();
}

void TestContrast::cleanup()
{
    closeWindow();
    QApplication::setPalette(m_defaultPalette);
}

double TestContrast::edgeContrast(const char *name)
{
    const QPixmap grabbed = window()->grab();
    const QImage image = grabbed.toImage();
    const qreal ratio = grabbed.devicePixelRatio();
    const QColor background = window()->palette().color(QPalette::Window);
    const QWidget *control = this->control<QWidget>(name);
    const QPoint edge = control->mapTo(window(), QPoint(0, control->height() / 2));
    const int x = int(std::lround(edge.x() * ratio));
    const int y = int(std::lround(edge.y() * ratio));
    double strongest = 1.0;
    for (int dx = -1; dx < int(std::floor(ratio)); ++dx)
        strongest = std::max(strongest, contrast(image.pixelColor(x + dx, y), background));
    return strongest;
}

TestContrast::Measured TestContrast::measure()
{
    Measured measured{};
    box("txtKilometres")->setFocus(Qt::TabFocusReason);
    measured.boxEdge = edgeContrast("txtLitres");
    measured.buttonEdge = edgeContrast("cmdExit");
    measured.boxFocus = edgeContrast("txtKilometres");
    control<QPushButton>("cmdExit")->setFocus(Qt::TabFocusReason);
    measured.buttonFocus = edgeContrast("cmdExit");
    return measured;
}

void TestContrast::verifySelectedTextReads()
{
    const QColor windowHighlight = window()->palette().color(QPalette::Highlight);
    QList<const char *> names(std::begin(Boxes), std::end(Boxes));
    names.append(QList<const char *>(std::begin(Buttons), std::end(Buttons)));
    for (const char *name : names) {
        const QPalette &own = control<QWidget>(name)->palette();
        const QColor highlight = own.color(QPalette::Highlight);
        // Where the highlight is the window's, so is the choice of text on it.
        if (highlight == windowHighlight)
            continue;
        const double ratio = contrast(own.color(QPalette::HighlightedText), highlight);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("selected text in %1 at %2:1")
                                                  .arg(QLatin1String(name))
                                                  .arg(ratio)));
    }
}

void TestContrast::edgesAndFocusStandOut_data()
{
    QTest::addColumn<QPalette>("palette");
    // Whether the palette's highlight already gives a focus that stands out,
    // and so is the controls' own too: the user's colour is not changed.
    QTest::addColumn<bool>("highlightKept");

    // Fusion's own, whatever the desktop's palette is.
    QPalette light = std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))
                             ->standardPalette();
    light.setResolveMask(~QPalette::ResolveMask(0));
    QTest::newRow("light") << light << true;
    QTest::newRow("dark") << darkPalette() << false;
    QPalette dim = darkPalette();
    dim.setColor(QPalette::Highlight, QColor(0x12, 0x40, 0x5a));
    QTest::newRow("dark, a dim highlight") << dim << false;
    QTest::newRow("black high contrast") << blackPalette() << true;
    // Mid-tone windows whose white text stands at 4.5:1 or more: no edge that
    // Fusion darkens from a lighter colour stands out from them.
    QTest::newRow("mid grey, white text")
            << windowPalette(QColor(0x70, 0x70, 0x70), Qt::white, QColor(0x30, 0x8c, 0xc6)) << false;
    QTest::newRow("mid blue, white text")
            << windowPalette(QColor(0x3c, 0x6e, 0xb4), Qt::white, QColor(0x30, 0x8c, 0xc6)) << false;
    // A bright highlight, whose focus Fusion caps in lightness.
    QPalette bright = light;
    bright.setColor(QPalette::Highlight, QColor(0x00, 0xaa, 0xee));
    bright.setColor(QPalette::HighlightedText, Qt::white);
    QTest::newRow("light, a bright highlight") << bright << false;
}

void TestContrast::edgesAndFocusStandOut()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, highlightKept);

    // Opened in the desktop's palette, then the desktop's palette changes.
    QVERIFY(WindowFixture::openWindow());
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    for (const char *name : { "txtKilometres", "cmdGo" }) {
        const QColor own = control<QWidget>(name)->palette().color(QPalette::Highlight);
        QVERIFY2((own == palette.color(QPalette::Highlight)) == highlightKept,
                 qPrintable(QStringLiteral("%1's highlight %2 for the palette's %3")
                                    .arg(QLatin1String(name), own.name(),
                                         palette.color(QPalette::Highlight).name())));
    }

    const Measured seen = measure();
    qInfo("box edge %.2f:1, button edge %.2f:1, focus on a box %.2f:1, on a button %.2f:1",
          seen.boxEdge, seen.buttonEdge, seen.boxFocus, seen.buttonFocus);
    for (const double ratio : { seen.boxEdge, seen.buttonEdge, seen.boxFocus, seen.buttonFocus })
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    // The focus also stands out from the edges of the controls without it.
    QVERIFY2(seen.boxFocus >= seen.boxEdge + 1.0 && seen.buttonFocus >= seen.buttonEdge + 1.0,
             qPrintable(QStringLiteral("focus %1 and %2 by edges %3 and %4")
                                .arg(seen.boxFocus)
                                .arg(seen.buttonFocus)
                                .arg(seen.boxEdge)
                                .arg(seen.buttonEdge)));
    verifySelectedTextReads();
}

// The palette the platform theme gives, as the window opens in it.
void TestContrast::edgesAndFocusStandOutInTheDesktopPalette()
{
    QVERIFY(WindowFixture::openWindow());
    // The colour the theme's scheme gives the window, where a test names it.
    const QString themeWindow = qEnvironmentVariable("MILEAGECOST_THEME_WINDOW");
    if (!themeWindow.isEmpty())
        QCOMPARE(window()->palette().color(QPalette::Window).name(), themeWindow);
    const Measured seen = measure();
    qInfo("style %s, window %s: box edge %.2f:1, button edge %.2f:1, focus on a box %.2f:1, "
          "on a button %.2f:1",
          qPrintable(QApplication::style()->name()),
          qPrintable(window()->palette().color(QPalette::Window).name()), seen.boxEdge,
          seen.buttonEdge, seen.boxFocus, seen.buttonFocus);
    for (const double ratio : { seen.boxEdge, seen.buttonEdge, seen.boxFocus, seen.buttonFocus })
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    verifySelectedTextReads();
}

// Palettes of any colours whose text stands at 4.5:1 on the window, the same
// ones on every run.
void TestContrast::edgesAndFocusStandOutInRandomPalettes()
{
    QVERIFY(WindowFixture::openWindow());
    QRandomGenerator random(20270103);
    const auto anyColour = [&] { return QColor::fromRgb(random.generate() & 0xffffff); };
    double least = 100.0;
    for (int tried = 0; tried < 500;) {
        const QColor background = anyColour();
        const QColor text = anyColour();
        if (contrast(background, text) < 4.5)
            continue;
        ++tried;
        QPalette palette = windowPalette(background, text, anyColour());
        palette.setColor(QPalette::Base, anyColour());
        palette.setColor(QPalette::HighlightedText, anyColour());
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();

        const Measured seen = measure();
        const QString which = QStringLiteral("window %1, text %2, highlight %3: box edge %4, "
                                             "button edge %5, focus %6 and %7")
                                      .arg(background.name(), text.name(),
                                           palette.color(QPalette::Highlight).name())
                                      .arg(seen.boxEdge)
                                      .arg(seen.buttonEdge)
                                      .arg(seen.boxFocus)
                                      .arg(seen.buttonFocus);
        for (const double ratio :
             { seen.boxEdge, seen.buttonEdge, seen.boxFocus, seen.buttonFocus }) {
            least = std::min(least, ratio);
            QVERIFY2(ratio >= 3.0, qPrintable(which));
        }
        verifySelectedTextReads();
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("the least contrast seen: %.2f:1", least);
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
