// SPDX-License-Identifier: MIT
#include "window/form_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;
// A resolution no screen has, for a platform that reports none: 96 DPI, the
// desktop's default.
constexpr double FallbackDotsPerInch = 96.0;

double usable(double dotsPerInch)
{
    return dotsPerInch > 0.0 ? dotsPerInch : FallbackDotsPerInch;
}

} // namespace

TwipsScale::TwipsScale(double dotsPerInchX, double dotsPerInchY, double factor)
    : m_dotsPerInchX(usable(dotsPerInchX)), m_dotsPerInchY(usable(dotsPerInchY)), m_factor(factor)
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

TwipsScale TwipsScale::fittedTo(const QList<ControlNeed> &needs, const QSize &available) const
{
    // Unrounded pixels per twip: a control of a few twips at an absurdly low
    // resolution is still more than nothing, so no ratio divides by zero.
    const double perTwipX = m_dotsPerInchX / TwipsPerInch;
    const double perTwipY = m_dotsPerInchY / TwipsPerInch;
    double fitted = 1.0;
    for (const ControlNeed &need : needs) {
        fitted = std::max({ fitted, need.needed.width() / (need.twips.width * perTwipX),
                            need.needed.height() / (need.twips.height * perTwipY) });
    }

    if (available.width() > 0 && available.height() > 0) {
        const double largest = std::min(available.width() / (FormLayout::ClientWidth * perTwipX),
                                        available.height() / (FormLayout::ClientHeight * perTwipY));
        fitted = std::min(fitted, largest);
    }
    // However small the space, the form keeps at least a pixel per control.
    fitted = std::max(fitted, 1.0 / std::min(perTwipX * 120, perTwipY * 120));
    return { m_dotsPerInchX, m_dotsPerInchY, fitted };
}
