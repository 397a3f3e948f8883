/*
 * Holds the last right click's grid point and boundary hit between the click and the popup command
 * the user chooses, and a surface's drawing state to put back after drawing over it.
 */
#include "ui/ClassContextState.h"

#include "common/Rounding.h"

void ClassContextState::SaveVertice(int32_t X, int32_t Y)
{
    // Grid points lie well inside 16 bits; one beyond them is held at the nearest end, not wrapped.
    this->X = common::ToInt16Saturated(X);
    this->Y = common::ToInt16Saturated(Y);
}

void ClassContextState::RestoreVertice(int32_t& X, int32_t& Y) const
{
    // Returned widened to 32 bits, as saturated when saved.
    X = this->X;
    Y = this->Y;
}

void ClassContextState::SaveBoundary(float PaverX, float PaverY, int16_t ai, int16_t bi)
{
    this->PaverX = PaverX;
    this->PaverY = PaverY;
    this->ai = ai;
    this->bi = bi;
}

void ClassContextState::GetBoundary(float& PaverX, float& PaverY, int16_t& ai, int16_t& bi) const
{
    PaverX = this->PaverX;
    PaverY = this->PaverY;
    ai = this->ai;
    bi = this->bi;
}

void ClassContextState::SaveDrawingState(const platform::Canvas& picFrameStore)
{
    // The whole state is copied, so each later restore puts back the same values.
    SavedDrawingState = picFrameStore.GetDrawingState();
}

void ClassContextState::RestoreDrawingState(platform::Canvas& picFrameStore) const
{
    // The six fields are set back one by one.
    picFrameStore.SetFillStyle(SavedDrawingState.Fill);
    picFrameStore.SetPenStyle(SavedDrawingState.Style);
    picFrameStore.SetDrawMode(SavedDrawingState.Mode);
    picFrameStore.SetPenColour(SavedDrawingState.PenColour);
    picFrameStore.SetFillColour(SavedDrawingState.FillColour);
    picFrameStore.SetPenWidth(SavedDrawingState.PenWidth);
}
