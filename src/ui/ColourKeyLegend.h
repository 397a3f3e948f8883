#pragma once

#include "platform/Canvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class ClassPaverColour;
class ClassTheProblem;

// The colour key window as its legend is fitted to it: the inner drawing area in pixels and the
// outer size in twips.
struct ColourKeyWindowSize
{
    int32_t ScaleWidth = 0;
    int32_t ScaleHeight = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// A rectangle of pixels by two corners, both covered.
struct ColourKeyRectangle
{
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;

    bool operator==(const ColourKeyRectangle&) const = default;
};

struct ColourKeyLine
{
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;

    bool operator==(const ColourKeyLine&) const = default;
};

// One meaning of the main drawing: its sample block, outlined and filled, and its caption.
struct ColourKeyRow
{
    bool HasSample = true;
    ColourKeyRectangle Sample;
    platform::Colour Outline = 0;
    platform::Colour Fill = 0;
    std::string Caption;
    // Where the caption starts across, in pixels; it is centred down on the sample.
    int32_t CaptionLeft = 0;
};

// A grid square as the perimeter grid draws one, a box with a plus sign, inset in the "Active paver
// position" sample.
struct ColourKeyCellMark
{
    ColourKeyRectangle Box;
    ColourKeyLine Vertical;
    ColourKeyLine Horizontal;
    platform::Colour Pen = 0;
};

// What the colour key shows: five sample blocks in the colours of the main drawing, each with its
// caption. The samples are laid out in a space of 1000 x 1000 units fitted to the window, and drawn
// with the main drawing's pixel mapping, so they look just as pavers there do.
//
// A window with no drawing area (minimised, or shrunk to nothing) is not Drawable: it keeps its
// captions but draws nothing.
struct ColourKeyLegend
{
    static constexpr int RowCount = 5;
    static constexpr int FamilyRow = 0;
    static constexpr int ActivePositionRow = 3;

    static constexpr std::string_view UndefinedFamilyCaption = "Paving is currently undefined";
    static constexpr std::string_view FamilyCaptionSuffix = " paving";

    // The legend for the design's family and the present colours, fitted to the window.
    static ColourKeyLegend Compute(const ClassTheProblem& problem, const ClassPaverColour& colours,
                                   const ColourKeyWindowSize& window);

    // Clears the drawing area and draws the samples; nothing at all when the legend is not drawable.
    // The surface is left drawing solid, in copy-pen mode.
    void Draw(platform::Canvas& surface) const;

    bool Drawable = false;
    // The margins in pixels the legend keeps free right and below, and the pixels per legend unit.
    int32_t MarginX = 0;
    int32_t MarginY = 0;
    double Scale = 0.0;

    ColourKeyRectangle ClearBox;
    platform::Colour ClearOutline = 0;
    platform::Colour ClearFill = 0;

    std::array<ColourKeyRow, RowCount> Rows{};
    ColourKeyCellMark CellMark;
};
