#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <string>

class CentreFillWindow;
class ClassPaverColour;

// Draws the section the centre fill is working on into the fill progress window, scaled to fit.
// One is made for every fill. It keeps the window's client size as it was then (the design size)
// and scales the margins by how far the window has grown or shrunk since.
//
// Millimetres become pixels by the rule of draw/PixelScale.h, as on the main picture, so neighbouring
// blocks stay apart by a line of background.
//
// Nothing is drawn without a window, while it is hidden, or when it had or has no client area.
class ClassCentreFillDisplay
{
public:
    using Colour = platform::Colour;

    ClassCentreFillDisplay(CentreFillWindow* window, const ClassPaverColour& paverColour);

    // Fits a section of this size in millimetres to the window, after clearing it when asked.
    void PrepareToDraw(int32_t MaxPatchWidthInMM, int32_t MaxPatchHeightInMM, bool EnableClearScreen);
    // Outlined in the pen colour and filled with the colour the last colour member chose.
    void DrawRawBlock(int32_t X, int32_t Y, int16_t W, int16_t H);
    void DrawGridLine(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye);
    // Clears the drawing area above the Stop button.
    void ClearPaverDisplay();
    void FillScreen(Colour color);
    // Handed on to the window: the drawer has no text of its own to draw.
    void DisplayCenteredMessage(const std::string& Text);

    Colour GetUnmovablePaverColor();
    void SetPerimeterPaverColor();
    void SetDummyPerimeterPaverColor();
    void SetPerimeterGridColor();
    void SetDeletedpavercolor();
    void SetHighlightedPaverColor();
    void SetNormalPaverColor(int32_t Family);
    void SetUserDefinedPerimeterColor();

    int32_t GetDesignScaleWidth() const { return DesignScaleWidth; }
    int32_t GetDesignScaleHeight() const { return DesignScaleHeight; }
    // Pixels per millimetre on both axes; 0 until PrepareToDraw has fitted a section.
    double GetDrawScale() const { return DrawScale; }

private:
    bool CanDraw() const;
    void InitialiseDrawingProperties();
    void PutFillColour(Colour colour);
    static double SmallerOf(double first, double second);
    int32_t NearPixel(double millimetres) const;
    int32_t FarPixel(double millimetres) const;

    CentreFillWindow* Window;
    const ClassPaverColour& PaverColour;
    int32_t DesignScaleWidth = 0;
    int32_t DesignScaleHeight = 0;
    double DrawScale = 0.0;
};
