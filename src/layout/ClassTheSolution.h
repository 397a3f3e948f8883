#pragma once

#include "layout/ClassFlagHandler.h"
#include "model/PaverRecord.h"

#include <array>
#include <cstdint>
#include <vector>

class ClassTheProblem;

// The placed-paver layout of the design in use. Records keep the order in which they were appended,
// and that order is the drawing order: later records are drawn over earlier ones.
//
// Counts and 1-based positions are handed out as 16-bit numbers, so no list may hold more than
// ListCapacity records; an append that would go past it is refused and changes nothing.
class ClassTheSolution : public UndoParticipant
{
public:
    static constexpr int32_t ListCapacity = 32767;

    explicit ClassTheSolution(const ClassTheProblem& currentProblem);
    ClassTheSolution(const ClassTheSolution&) = delete;
    ClassTheSolution& operator=(const ClassTheSolution&) = delete;

    ClassFlagHandler FlagHandler;

    // Empties the layout, the clipboard and both backups and clears the stop flag; always false.
    bool NewSolution();

    // Window positions arrive as whatever the windows or the saved settings hold; a value that does
    // not fit in 32 bits keeps the position stored before.
    void WriteCentreFillWindowCoords(double Top, double Left);
    int32_t GetCentreFillWindowCoordTop() const;
    int32_t GetCentreFillWindowCoordleft() const;
    void WriteColorKeyWindowCoords(double Top, double Left);
    int32_t GetColorKeyWindowCoordTop() const;
    int32_t GetColorKeyWindowCoordleft() const;

    void BackupCurrentList();
    void RestoreCurrentListBackup();
    void ClearCurrentListBackup();
    void BackupSolution();
    void RestoreSolution();

    void setState(int32_t NewState);
    int32_t getState() const;

    static void PlaceCoordsInCorrectOrder(int32_t& Xs, int32_t& Ys, int32_t& Xe, int32_t& Ye);
    bool IsPaverPresent(int32_t X, int32_t Y) const;

    // The design-file reader's append. Note the order: DispState before MoveState, the reverse of
    // GetNextPaver's outputs.
    bool AddNewUserDefinedPaver(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t DeleState,
                                int32_t DispState, int32_t MoveState, int32_t PerimState);
    bool AddNewPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H);
    bool AddNewUserDefinedPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H);
    // Covers every free grid cell whose corner lies in the box with a user-defined perimeter
    // record; always false.
    bool AddUserDefinedPerimeterPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend);
    bool AddNewPaver(int32_t X, int32_t Y, int16_t W, int16_t H);
    bool AddNewHighlightedPaver(int32_t X, int32_t Y, int16_t W, int16_t H);

    void GotoFirstPaver();
    bool GetNextPaver(int32_t& X, int32_t& Y, int16_t& Width, int16_t& Height, int32_t& Deleted,
                      int32_t& Moveable, int32_t& Display, int32_t& Perimeter);
    int16_t GetPaverCount() const;
    // Field pavers of this size in either orientation, whatever the state.
    int32_t getWHPaverCount(int16_t Width, int16_t Height) const;
    int16_t GetNotPerimeterPaverCount() const;

    bool IsBackupListEmpty() const;

    // Slots outside 0..UndoDepth-1 are ignored.
    void PushUndo(int32_t Index) override;
    void PopUndo(int32_t Index) override;

private:
    struct SolutionUndoSlot
    {
        std::vector<PaverRecord> List;
        int32_t State = SolutionStateEmpty;
    };

    bool Append(const PaverRecord& record);
    // Every removal marks records first and compacts once at the end, keeping the order of the rest.
    void PurgeRemovedPavers();

    const ClassTheProblem& CurrentProblem;

    std::vector<PaverRecord> PaverList;
    std::vector<PaverRecord> SolutionBackup;
    std::vector<PaverRecord> CurrentListBackup;
    std::vector<PaverRecord> CutCopyPasteList;
    // 1-based; kept wider than the counts so that stepping past a full list cannot overflow.
    int32_t ReadIndex = 1;
    int32_t State = SolutionStateEmpty;
    int32_t CentreFillWindowTop = 0;
    int32_t CentreFillWindowLeft = 0;
    int32_t ColorKeyWindowTop = 0;
    int32_t ColorKeyWindowLeft = 0;
    std::array<SolutionUndoSlot, UndoDepth> UndoSlots;
};
