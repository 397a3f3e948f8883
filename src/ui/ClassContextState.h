#pragma once

#include "platform/Canvas.h"

#include <cstdint>

// Where the last right click on the drawing surface landed, for the popup command the user then
// chooses, and a drawing surface's drawing state put aside while something draws over it.
class ClassContextState
{
public:
    // A grid point away from any boundary, in millimetres; kept in 16 bits as the popups read it.
    void SaveVertice(int32_t X, int32_t Y);
    void RestoreVertice(int32_t& X, int32_t& Y) const;
    // A point on a boundary and which part of it: (0, vertex) for a polygon's vertex, (first,
    // second vertex) for one of its edges, (circle, 0) for a circle.
    void SaveBoundary(float PaverX, float PaverY, int16_t ai, int16_t bi);
    void GetBoundary(float& PaverX, float& PaverY, int16_t& ai, int16_t& bi) const;

    void SaveDrawingState(const platform::Canvas& picFrameStore);
    void RestoreDrawingState(platform::Canvas& picFrameStore) const;

private:
    float PaverX = 0.0F;
    float PaverY = 0.0F;
    int16_t ai = 0;
    int16_t bi = 0;
    int16_t X = 0;
    int16_t Y = 0;
    platform::DrawingState SavedDrawingState{
        platform::Colour{0},    platform::Colour{0}, platform::FillStyleSolid, platform::DrawMode{0}, 0,
        platform::PenStyleSolid};
};
