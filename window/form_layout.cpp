// SPDX-License-Identifier: MIT
#include "window/form_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts form positions from twips to pixels, and works out how far the form must grow for its
// controls to show their text. A scale holds a resolution and a factor per axis. fittedTo measures
// the controls' needs against that resolution and returns a new scale, which the caller then uses
// to place the controls. stackedRows works in pixels alone, for a form too low even then.
constexpr double TwipsPerInch = 1440.0;
// A platform that reports no resolution gets 96 DPI, the desktop's default.
constexpr double FallbackDotsPerInch = 96.0;

double usable(double dotsPerInch)
{
    // Zero, negative and NaN values all fail this comparison and take the fallback.
    return dotsPerInch > 0.0 ? dotsPerInch : FallbackDotsPerInch;
}

} // namespace

TwipsScale::TwipsScale(double dotsPerInchX, double dotsPerInchY, double factor)
    : TwipsScale(dotsPerInchX, dotsPerInchY, factor, factor)
{ }

TwipsScale::TwipsScale(double dotsPerInchX, double dotsPerInchY, double factorX, double factorY)
    : m_dotsPerInchX(usable(dotsPerInchX)),
      m_dotsPerInchY(usable(dotsPerInchY)),
      m_factorX(factorX),
      m_factorY(factorY)
{ }

int TwipsScale::x(int twips) const
{
    return int(std::lround(twips * m_dotsPerInchX / TwipsPerInch * m_factorX));
}

int TwipsScale::y(int twips) const
{
    return int(std::lround(twips * m_dotsPerInchY / TwipsPerInch * m_factorY));
}

QRect TwipsScale::rect(const TwipsRect &twips) const
{
    // Each value is rounded by itself, so a right edge can be a pixel off: at 96 DPI and factor
    // 1.3, left 120 gives 10 and width 1215 gives 105, while their sum gives 116.
    return { x(twips.left), y(twips.top), x(twips.width), y(twips.height) };
}

QSize TwipsScale::size(int widthTwips, int heightTwips) const
{
    return { x(widthTwips), y(heightTwips) };
}

TwipsScale TwipsScale::fittedTo(const QList<ControlNeed> &needs, const QSize &available) const
{
    // The pixels per twip stay unrounded. A control of a few twips at an
    // absurdly low resolution then still takes more than nothing, and no ratio
    // divides by zero.
    const double perTwipX = m_dotsPerInchX / TwipsPerInch;
    const double perTwipY = m_dotsPerInchY / TwipsPerInch;
    double acrossNeeded = 1.0;
    double downNeeded = 1.0;
    double uniformNeeded = 1.0;
    for (const ControlNeed &need : needs) {
        // Both sides of need.twips must be above zero, as they divide here.
        uniformNeeded = std::max({ uniformNeeded,
                                   need.needed.width() / (need.twips.width * perTwipX),
                                   need.needed.height() / (need.twips.height * perTwipY) });
        const TwipsRect &room = need.unscaledTwips.width > 0 ? need.unscaledTwips : need.twips;
        acrossNeeded = std::max(acrossNeeded, need.needed.width() / (room.width * perTwipX));
        downNeeded = std::max(downNeeded, need.needed.height() / (room.height * perTwipY));
    }
    double across = uniformNeeded;
    double down = across;

    // With no space known on either axis, the uniform factor stands unlimited.
    if (available.width() > 0 && available.height() > 0) {
        const double widest = available.width() / (FormLayout::ClientWidth * perTwipX);
        const double tallest = available.height() / (FormLayout::ClientHeight * perTwipY);
        const double uniformFit = std::min(widest, tallest);
        if (across > uniformFit) {
            // The space limit is applied last, so it wins over the need. The tighter axis ends
            // exactly at its limit.
            across = std::min(std::max(acrossNeeded, uniformFit), widest);
            down = std::min(std::max(downNeeded, uniformFit), tallest);
        }
    }
    // However small the space, the form keeps at least a pixel per control.
    across = std::max(across, 1.0 / (perTwipX * 120));
    down = std::max(down, 1.0 / (perTwipY * 120));
    // The new factors replace this scale's own, which played no part above.
    return { m_dotsPerInchX, m_dotsPerInchY, across, down };
}

QList<RowSpan> stackedRows(const QList<int> &needs, qsizetype rest, int height, int gap)
{
    int taken = gap * int(needs.size() + 1);
    for (qsizetype i = 0; i < needs.size(); ++i) {
        if (i != rest)
            taken += needs[i];
    }
    QList<RowSpan> rows;
    int top = gap;
    for (qsizetype i = 0; i < needs.size(); ++i) {
        // For needs 20, 20, 20, 0, 30 with gap 8 and height 243, 138 is taken and row 3 gets 105.
        // Where nothing is left, the rows may run past the height.
        const int rowHeight = i == rest ? std::max(0, height - taken) : needs[i];
        rows.append({ top, rowHeight });
        top += rowHeight + gap;
    }
    return rows;
}
