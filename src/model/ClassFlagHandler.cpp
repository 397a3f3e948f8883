/*
 * Records which of the problem, perimeter and solution has changed since the last save, and
 * reports unsaved work when any of them has. The stop request is kept apart, so saving and
 * stopping set and clear their flags independently.
 */
#include "model/ClassFlagHandler.h"

void ClassFlagHandler::NewFlags()
{
    AsyncStopFlag = false;
}

void ClassFlagHandler::ChangedProblem()
{
    ProblemChanged = true;
}

void ClassFlagHandler::ChangedPerimeter()
{
    PerimeterChanged = true;
}

void ClassFlagHandler::ChangedSolution()
{
    SolutionChanged = true;
}

bool ClassFlagHandler::IsDataChanged() const
{
    return SolutionChanged || ProblemChanged || PerimeterChanged;
}

void ClassFlagHandler::DataHasBeenSaved()
{
    PerimeterChanged = false;
    ProblemChanged = false;
    SolutionChanged = false;
}

void ClassFlagHandler::SetAsyncStopFlagState()
{
    AsyncStopFlag = true;
}

void ClassFlagHandler::ResetAsyncStopFlagState()
{
    AsyncStopFlag = false;
}

bool ClassFlagHandler::GetAsyncStopFlagState() const
{
    return AsyncStopFlag;
}
