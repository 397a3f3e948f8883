#pragma once

// Whether the user has unsaved work, and whether the fill progress window has asked a running fill
// to stop. The stop flag is set by an event handler that runs while the fill yields to the event
// loop, and read by the fill after each yield; both run on the one thread, so no locking.
class ClassFlagHandler
{
public:
    // Clears the stop flag only: starting a fresh layout does not make earlier edits saved.
    void NewFlags();

    void ChangedProblem();
    void ChangedPerimeter();
    void ChangedSolution();
    bool IsDataChanged() const;
    // Clears the three changed flags; a stop still pending must survive a save.
    void DataHasBeenSaved();

    void SetAsyncStopFlagState();
    void ResetAsyncStopFlagState();
    bool GetAsyncStopFlagState() const;

private:
    bool AsyncStopFlag = false;
    bool PerimeterChanged = false;
    bool ProblemChanged = false;
    bool SolutionChanged = false;
};
