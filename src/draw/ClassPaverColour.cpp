/*
 * The constructor sets both stored colours to their defaults; the family argument is ignored, so
 * one normal colour serves every family.
 */
#include "draw/ClassPaverColour.h"

ClassPaverColour::ClassPaverColour()
{
    SetAllDefaultColor();
}

void ClassPaverColour::SetAllDefaultColor()
{
    ClearPaverDisplayColor = GetDefaultClearPaverDisplayColor();
    NormalPaverColor = GetDefaultNormalPaverDisplayColour();
}

ClassPaverColour::Colour ClassPaverColour::GetNormalPaverColor(int32_t /*Family*/) const
{
    return NormalPaverColor;
}

void ClassPaverColour::SetNormalPaverColor(int32_t /*Family*/, Colour Value)
{
    NormalPaverColor = Value;
}
