#pragma once

#include "platform/Canvas.h"

#include <cstdint>

// The colours the design is drawn in, and the four switches that say which kinds of grid element are
// shown. One table for every window that draws, so a paver looks the same on screen, in the fill
// window and in the colour key.
class ClassPaverColour
{
public:
    using Colour = platform::Colour;

    ClassPaverColour();

    bool DoWeShowUserDefinedPerimeterPavers() const { return ShowUserDefinedPerimeterPavers; }
    void SetShowUserDefinedPerimeterPavers(bool Value) { ShowUserDefinedPerimeterPavers = Value; }
    bool DoWeShowPerimeterGridLines() const { return ShowPerimeterGridLines; }
    void SetShowPerimeterGridLines(bool Value) { ShowPerimeterGridLines = Value; }
    bool DoWeShowPerimeterPavers() const { return ShowPerimeterPavers; }
    void SetShowPerimeterPavers(bool Value) { ShowPerimeterPavers = Value; }
    bool DoWeShowDummyPerimeterPavers() const { return ShowDummyPerimeterPavers; }
    void SetShowDummyPerimeterPavers(bool Value) { ShowDummyPerimeterPavers = Value; }

    void SetAllDefaultColor();
    Colour GetDefaultClearPaverDisplayColor() const { return platform::Rgb(13, 105, 154); }
    Colour GetDefaultNormalPaverDisplayColour() const { return platform::Rgb(255, 239, 190); }

    Colour GetUnmovablePaverColor() const { return platform::Rgb(255, 255, 0); }
    Colour GetPerimeterPaverColor() const { return platform::Rgb(255, 255, 0); }
    // Excluded cells take the background of the grid area, so they read as holes in it.
    Colour GetUserDefinedPerimeterColor() const { return ClearPaverDisplayColor; }
    Colour GetDummyPerimeterPaverColor() const { return platform::Rgb(208, 208, 0); }
    Colour GetPerimeterGridColor() const { return platform::Rgb(255, 128, 0); }
    Colour GetDeletedPaverColor() const { return platform::Rgb(128, 128, 128); }
    Colour GetDeletedHighlightedPaverColor() const { return platform::Rgb(160, 0, 0); }
    Colour GetHighlightedPaverColor() const { return platform::Rgb(255, 0, 0); }
    Colour GetMouseSelectionBoxColor() const { return platform::Rgb(0, 0, 255); }
    Colour GetClearPaverDisplayColor() const { return ClearPaverDisplayColor; }
    void SetClearPaverDisplayColor(Colour Value) { ClearPaverDisplayColor = Value; }
    // Every family is drawn in one colour; the family is taken so that could change without callers.
    Colour GetNormalPaverColor(int32_t Family) const;
    void SetNormalPaverColor(int32_t Family, Colour Value);
    // The face colour of buttons, whatever the desktop's theme makes of it.
    Colour GetClearFormColor() const { return 0x8000000Fu; }
    Colour GetBoundaryVerticeColor() const { return platform::Rgb(0, 255, 255); }
    Colour GetBoundaryLineColor() const { return platform::Rgb(255, 255, 255); }
    Colour GetOuterEdgeColor() const { return platform::Rgb(190, 230, 224); }

private:
    bool ShowUserDefinedPerimeterPavers = true;
    bool ShowPerimeterPavers = false;
    bool ShowPerimeterGridLines = true;
    bool ShowDummyPerimeterPavers = false;
    Colour ClearPaverDisplayColor = 0;
    Colour NormalPaverColor = 0;
};
