// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <algorithm>

// Gives a control's place on the form in twips, 1440 to the inch.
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

// Where the form gives up its proportions, a caption may take its box's row.
// The report box then takes the gaps above and below it, all but a margin.
inline constexpr TwipsRect LblOutputTall{ 120, 1515, 2595, 1485 };
inline constexpr TwipsRect Label3Row{ 120, 1080, 915, 375 };
inline constexpr TwipsRect Label2Row{ 120, 600, 915, 375 };
inline constexpr TwipsRect Label1Row{ 120, 120, 915, 375 };
// The gap between rows stacked as tightly as their controls allow.
inline constexpr int RowGap = 120;

} // namespace FormLayout

// Says what one control needs to show its text whole: its place on the form,
// the size its widget asks for (its size hint), and the place it may take
// where the form gives up its proportions. An empty unscaledTwips means the
// same place.
struct ControlNeed
{
    TwipsRect twips;
    QSize needed;
    TwipsRect unscaledTwips{};
};

// Turns twips into pixels at the screen's logical resolution, enlarged where
// the default font needs more room than the form gives: by one uniform factor
// where that fits the screen, else across and down each as far as needed.
class TwipsScale
{
public:
    TwipsScale(double dotsPerInchX, double dotsPerInchY, double factor = 1.0);
    TwipsScale(double dotsPerInchX, double dotsPerInchY, double factorX, double factorY);

    int x(int twips) const;
    int y(int twips) const;
    QRect rect(const TwipsRect &twips) const;
    QSize size(int widthTwips, int heightTwips) const;
    // Returns the larger of the factors across and down.
    double factor() const { return std::max(m_factorX, m_factorY); }
    bool uniform() const { return m_factorX == m_factorY; }

    // Returns the smallest factor, never below 1, at which every control gets
    // the size it needs. The whole form may not fit the space available (the
    // screen less its panels) at that factor. Then text stays whole before the
    // form keeps its proportions: across and down, each factor is what the
    // controls need, at least the largest uniform factor that fits and at
    // most what the space allows. Only beyond that is text cut.
    TwipsScale fittedTo(const QList<ControlNeed> &needs, const QSize &available) const;

private:
    double m_dotsPerInchX;
    double m_dotsPerInchY;
    double m_factorX;
    double m_factorY;
};

// A row of the form from the top and its height, in pixels.
struct RowSpan
{
    int top = 0;
    int height = 0;
};

// Rows stacked down a height, with a gap above, between and below them: each
// as high as it needs, but for the one at `rest`, which takes what the
// others leave (none where they leave nothing). Where the form gives up its
// proportions, this gives the report box every pixel that the boxes and the
// buttons do not need.
QList<RowSpan> stackedRows(const QList<int> &needs, qsizetype rest, int height, int gap);
