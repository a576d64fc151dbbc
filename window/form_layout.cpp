// SPDX-License-Identifier: MIT
#include "window/form_layout.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;

// The widest caption of the form, and a report line of typical width.
const QStringList CaptionTexts{ QStringLiteral("Kilometres:"), QStringLiteral("Litres:"),
                                QStringLiteral("Cost:") };
const QString TypicalReportLine = QStringLiteral("Miles/Gallon: 32.8923");
constexpr int ReportLines = 5;

} // namespace

TwipsScale::TwipsScale(double dotsPerInchX, double dotsPerInchY, double factor)
    : m_dotsPerInchX(dotsPerInchX), m_dotsPerInchY(dotsPerInchY), m_factor(factor)
{ }

int TwipsScale::x(int twips) const
{
    return int(std::lround(twips * m_dotsPerInchX / TwipsPerInch * m_factor));
}

int TwipsScale::y(int twips) const
{
    return int(std::lround(twips * m_dotsPerInchY / TwipsPerInch * m_factor));
}

QRect TwipsScale::rect(const TwipsRect &twips) const
{
    return { x(twips.left), y(twips.top), x(twips.width), y(twips.height) };
}

QSize TwipsScale::size(int widthTwips, int heightTwips) const
{
    return { x(widthTwips), y(heightTwips) };
}

TwipsScale TwipsScale::fittedTo(const QFont &font, int textBoxHeight, int outputFrameWidth) const
{
    const QFontMetricsF metrics(font);
    const TwipsScale unscaled(m_dotsPerInchX, m_dotsPerInchY);
    const QRect output = unscaled.rect(FormLayout::LblOutput);
    const QRect caption = unscaled.rect(FormLayout::Label1);
    const QRect textBox = unscaled.rect(FormLayout::TxtKilometres);

    double captionWidth = 0.0;
    for (const QString &text : CaptionTexts)
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(text));

    const double outputInnerHeight = output.height() - 2.0 * outputFrameWidth;
    // The label indents by half an 'x' inside its frame.
    const double outputInnerWidth = output.width() - 2.0 * outputFrameWidth
            - metrics.horizontalAdvance(QLatin1Char('x')) / 2.0;

    const double factor = std::max({
            1.0,
            ReportLines * metrics.lineSpacing() / outputInnerHeight,
            metrics.horizontalAdvance(TypicalReportLine) / outputInnerWidth,
            double(textBoxHeight) / textBox.height(),
            captionWidth / caption.width(),
            metrics.height() / caption.height(),
    });
    return { m_dotsPerInchX, m_dotsPerInchY, factor };
}
