#pragma once

#include "layout/ClassFlagHandler.h"
#include "model/PaverRecord.h"
#include "ui/DisplayParticipant.h"

#include <array>
#include <cstdint>
#include <vector>

class ClassDisplay;
class ClassPaverColour;
class ClassTheProblem;
class ClassThePerimeter;

// The placed-paver layout of the design in use. Records keep the order in which they were appended,
// and that order is the drawing order: later records are drawn over earlier ones.
//
// Counts and 1-based positions are handed out as 16-bit numbers, so no list may hold more than
// ListCapacity records; an append that would go past it is refused and changes nothing.
class ClassTheSolution : public UndoParticipant, public SolutionDrawing
{
public:
    static constexpr int32_t ListCapacity = 32767;

    explicit ClassTheSolution(ClassTheProblem& currentProblem);
    ClassTheSolution(const ClassTheSolution&) = delete;
    ClassTheSolution& operator=(const ClassTheSolution&) = delete;

    ClassFlagHandler FlagHandler;

    // The main drawing surface and its colours; until they are attached the layout draws nothing.
    void AttachDisplay(ClassDisplay* display, ClassPaverColour* paverColour);
    ClassDisplay* GetDisplay() const { return TheDisplay; }
    ClassPaverColour* GetPaverColour() const { return PaverColour; }
    // The perimeter knows the joint allowance the size estimates count; until it is attached they
    // answer 0.
    void AttachPerimeter(const ClassThePerimeter* perimeter) { ThePerimeter = perimeter; }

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

    // The perimeter grid's width and height in millimetres; 0 while the definition is incomplete or
    // when the grid would not fit 16 bits.
    int16_t GetMaxWidth() const;
    int16_t GetMaxHeight() const;

    void BackupCurrentList();
    void RestoreCurrentListBackup();
    void ClearCurrentListBackup();
    void BackupSolution();
    void RestoreSolution();

    void setState(int32_t NewState);
    int32_t getState() const;

    static void PlaceCoordsInCorrectOrder(int32_t& Xs, int32_t& Ys, int32_t& Xe, int32_t& Ye);
    bool IsPaverPresent(int32_t X, int32_t Y) const;

    // Every field paver in list order, so a later paver shows over an earlier one, each in the colour
    // of its present and highlighted states. Other kinds are the perimeter's to draw.
    void DrawSolution() override;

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

    // Moves the point to the nearest crossing of the grid of the selected sizes' highest common factor,
    // halves to even. Without a complete definition there is no such grid, and a point whose snapped
    // place would not fit 32 bits has none either: then the point is left as it was.
    void SnapToHCFGrid(int32_t& X, int32_t& Y) const;
    // True when a record of any kind but the centre fill's dummy frame, removed or not, shares an area
    // with the rectangle. Answers in any state.
    bool TestForPaverSpaceClash(int32_t X, int32_t Y, int16_t W, int16_t H) const;

    // The finished size of the paved area, joints included, from the grid alone; 0 without a layout.
    int32_t GetEstimatedWidth() const;
    int32_t GetEstimatedHeight() const;
    // The size as the present pavers along the top edge (or the left edge) add up, with a real joint
    // between every two; 0 without a layout or without pavers there.
    int32_t GetEstimatedWidthAlongTopLine() const;
    int32_t GetEstimatedHeightAlongLeftSide() const;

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
    int32_t EstimatedSide(bool across) const;
    int32_t EstimatedAlongEdge(bool alongTop) const;
    void SetColourOfPaver(const PaverRecord& record, int32_t family);
    // Every removal marks records first and compacts once at the end, keeping the order of the rest.
    void PurgeRemovedPavers();

    // Not const: the highest common factor is found by walking the definition's own read cursor.
    ClassTheProblem& CurrentProblem;
    ClassDisplay* TheDisplay = nullptr;
    ClassPaverColour* PaverColour = nullptr;
    const ClassThePerimeter* ThePerimeter = nullptr;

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
