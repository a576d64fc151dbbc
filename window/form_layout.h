// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// A place on the form in twips, 1440 to the inch.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

namespace FormLayout {

inline constexpr int ClientWidth = 2775;
inline constexpr int ClientHeight = 3645;

inline constexpr TwipsRect CmdExit{ 1500, 3060, 1215, 495 };
inline constexpr TwipsRect TxtCost{ 1140, 1080, 1515, 375 };
inline constexpr TwipsRect TxtLitres{ 1140, 600, 1515, 375 };
inline constexpr TwipsRect TxtKilometres{ 1140, 120, 1515, 375 };
inline constexpr TwipsRect CmdGo{ 120, 3060, 1215, 495 };
inline constexpr TwipsRect LblOutput{ 120, 1560, 2595, 1095 };
inline constexpr TwipsRect Label3{ 120, 1140, 915, 255 };
inline constexpr TwipsRect Label2{ 120, 660, 915, 255 };
inline constexpr TwipsRect Label1{ 120, 180, 915, 255 };

} // namespace FormLayout

// What one control needs to show its text whole: its place on the form and
// the size its widget asks for (its size hint).
struct ControlNeed
{
    TwipsRect twips;
    QSize needed;
};

// Turns twips into pixels at the screen's logical resolution, enlarged by one
// uniform factor where the default font needs more room than the form gives.
class TwipsScale
{
public:
    TwipsScale(double dotsPerInchX, double dotsPerInchY, double factor = 1.0);

    int x(int twips) const;
    int y(int twips) const;
    QRect rect(const TwipsRect &twips) const;
    QSize size(int widthTwips, int heightTwips) const;
    double factor() const { return m_factor; }

    // The smallest factor, never below 1, at which every control gets the
    // size it needs, capped where the whole form would not fit the space
    // available (the screen less its panels); text is then cut.
    TwipsScale fittedTo(const QList<ControlNeed> &needs, const QSize &available) const;

private:
    double m_dotsPerInchX;
    double m_dotsPerInchY;
    double m_factor;
};
