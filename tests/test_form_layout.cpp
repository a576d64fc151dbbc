// SPDX-License-Identifier: MIT
// The layout arithmetic: twips to pixels, the uniform fit to what the
// controls need, the cap at the screen, and no division by zero at any
// resolution a platform may report.
#include "window/form_layout.h"

#include <QTest>

#include <cmath>

class TestFormLayout : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheNeeds_data();
    void fitsTheNeeds();
    void roundingNeverCutsANeed();
};

void TestFormLayout::fitsTheNeeds_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("captionNeeds");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("client"); // an empty size: any size that fits the screen

    const QSize large(4000, 4000);
    QTest::newRow("fits at 96 DPI: the form as drawn") << 96.0 << QSize(50, 15) << large
                                                       << QSize(185, 243);
    QTest::newRow("a caption twice as wide doubles the form")
            << 96.0 << QSize(122, 15) << large << QSize(370, 486);
    QTest::newRow("144 DPI") << 144.0 << QSize(50, 15) << large << QSize(278, 365);
    // Too wide a caption for the form's proportions on the screen: the form
    // takes the width it needs, as far as the screen has it, and the height
    // the proportions allow.
    QTest::newRow("capped at a small screen") << 96.0 << QSize(610, 15) << QSize(400, 300)
                                              << QSize(400, 300);
    QTest::newRow("capped, wider only as needed") << 96.0 << QSize(120, 15) << QSize(400, 300)
                                                  << QSize(364, 300);
    QTest::newRow("a resolution of 1 DPI") << 1.0 << QSize(50, 15) << large << QSize();
    QTest::newRow("a resolution of 1 DPI and nothing needed") << 1.0 << QSize(0, 0) << large
                                                              << QSize();
    // The cap would leave no pixel to a control: each keeps one.
    QTest::newRow("a resolution of 1 DPI on a screen of a pixel")
            << 1.0 << QSize(50, 15) << QSize(1, 1) << QSize(23, 30);
    QTest::newRow("no resolution at all") << 0.0 << QSize(50, 15) << large << QSize(185, 243);
    QTest::newRow("no screen size") << 96.0 << QSize(50, 15) << QSize() << QSize(185, 243);
}

void TestFormLayout::fitsTheNeeds()
{
    QFETCH(double, dpi);
    QFETCH(QSize, captionNeeds);
    QFETCH(QSize, available);
    QFETCH(QSize, client);

    const QList<ControlNeed> needs{ { FormLayout::Label1, captionNeeds },
                                    { FormLayout::TxtKilometres, QSize(20, 20) } };
    const TwipsScale scale = TwipsScale(dpi, dpi).fittedTo(needs, available);
    QVERIFY(std::isfinite(scale.factor()));
    const QSize size = scale.size(FormLayout::ClientWidth, FormLayout::ClientHeight);
    if (client.isValid()) {
        QCOMPARE(size, client);
    } else {
        QVERIFY(!size.isEmpty());
        QVERIFY(size.width() <= available.width() && size.height() <= available.height());
    }
    // Every control keeps a size, however small the resolution.
    for (const TwipsRect &control : { FormLayout::CmdExit, FormLayout::TxtCost, FormLayout::LblOutput,
                                      FormLayout::Label1 })
        QVERIFY(!scale.rect(control).isEmpty());
}

// Pixels are whole: at every common resolution and any need, the control
// that sets the factor still gets all it needs once its size is rounded.
void TestFormLayout::roundingNeverCutsANeed()
{
    const TwipsRect places[] = { FormLayout::Label1, FormLayout::TxtCost, FormLayout::LblOutput,
                                 FormLayout::CmdGo };
    for (const double dpi : { 72.0, 96.0, 120.0, 144.0, 168.0, 192.0, 288.0 }) {
        for (const TwipsRect &place : places) {
            for (int need = 1; need <= 2000; ++need) {
                const QSize needed(need, need / 3 + 1);
                const TwipsScale scale =
                        TwipsScale(dpi, dpi).fittedTo({ { place, needed } }, QSize());
                const QRect placed = scale.rect(place);
                QVERIFY2(placed.width() >= needed.width() && placed.height() >= needed.height(),
                         qPrintable(QStringLiteral("%1 DPI: %2x%3 placed in %4x%5")
                                            .arg(dpi)
                                            .arg(needed.width())
                                            .arg(needed.height())
                                            .arg(placed.width())
                                            .arg(placed.height())));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestFormLayout)
#include "test_form_layout.moc"
