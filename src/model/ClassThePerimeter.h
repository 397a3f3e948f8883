#pragma once

#include "model/ClassBoundary.h"
#include "model/PaverRecord.h"
#include "platform/Platform.h"
#include "ui/DisplayParticipant.h"

#include <array>
#include <cstdint>
#include <vector>

class ClassDisplay;
class ClassFlagHandler;
class ClassPaverColour;
class ClassTheProblem;

enum PerimeterBuildState : int32_t
{
    PerimeterNotBuilt = 0,
    PerimeterBuilt = 1
};

// The perimeter grid of the design in use: the four frame blocks round the grid of paver positions
// and every grid cell the user has taken out of the area to pave. The grid's shape is not stored
// here; it is asked of the design definition whenever it is needed, so it always follows the
// definition. It owns the boundaries drawn over the grid and hands its undo steps on to them.
//
// Records keep the order in which they were appended; a lookup by position is a search from the
// first record. Counts and 1-based positions are handed out as 16-bit numbers, so the list holds at
// most ListCapacity records; an append beyond that is refused and changes nothing.
class ClassThePerimeter : public UndoParticipant, public PerimeterDrawing
{
public:
    static constexpr int32_t ListCapacity = 32767;
    // The thickness of the frame blocks round the grid, in millimetres.
    static constexpr int16_t FrameThickness = 100;
    // The box and circle toggles give the event loop a turn after this many columns.
    static constexpr int32_t ColumnsPerYield = 10;

    // The flags learn of changes to the layout; thin-client mode (read whenever it matters) keeps
    // long fills from redrawing as they go.
    ClassThePerimeter(const platform::Platform& platform, ClassTheProblem& currentProblem,
                      ClassFlagHandler& flags, const bool& thinClientMode);
    ClassThePerimeter(const ClassThePerimeter&) = delete;
    ClassThePerimeter& operator=(const ClassThePerimeter&) = delete;

    ClassBoundary Boundary;

    // The main drawing surface and its colours; until they are attached nothing is drawn or redrawn.
    void AttachDisplay(ClassDisplay* display, ClassPaverColour* paverColour);
    ClassDisplay* GetDisplay() const { return TheDisplay; }
    ClassPaverColour* GetPaverColour() const { return PaverColour; }

    int32_t getState() const;
    int16_t GetAllowancePerPaverGap() const;
    // Frames the current grid afresh, with no excluded cells; the polygon forgets its recorded cells
    // and the snap tolerance follows the new grid. Always false.
    bool NewPerimeter();
    void ClearAllUserDefinedPerimeterPavers();
    // Always false. A rectangle whose frame blocks would not fit their 16-bit sizes gets no frame.
    bool Build4BlockPerimeter(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye);
    int32_t GetMaxWidth() const override;
    int32_t GetMaxHeight() const override;
    // The grid lines and the perimeter's records, as the display switches ask; nothing while the
    // perimeter is not built.
    void DrawPerimeter() override;
    // The finished area in catalogue measure, joints included; 0 without a built perimeter or a
    // complete definition.
    int32_t GetEstimatedWidth() const;
    int32_t GetEstimatedHeight() const;
    void BuildPerimeter();

    // Lookups by position compare the corner exactly and stop at the first record, whatever its kind.
    bool IsPaverPresent(int32_t X, int32_t Y, int32_t& PerimeterState) const;
    bool isCoordinateOnBorderOfPerimeterGrid(int32_t X, int32_t Y) const;
    bool GetPaverSize(int32_t X, int32_t Y, int16_t& Width, int16_t& Height) const;

    // Both answer whether the record was appended.
    bool AddNewPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H);
    bool AddNewUserDefinedPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H);

    // Toggle every grid cell of the box (both corner cells included), or every grid cell lying wholly
    // inside the circle round (xstart, ystart) through (xend, yend). Cells outside the grid are left
    // alone. The event loop gets a turn after every ColumnsPerYield columns; a toggle asked for
    // while another is waiting on the event loop is refused. Always false.
    bool AddUserDefinedPerimeterPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend);
    bool AddUserDefinedPerimeterPaversInCircle(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend);
    bool isToggleRunning() const { return ToggleRunning; }

    void GotoFirstPaver();
    int16_t GetPaverCount() const;
    bool GetNextPaver(int32_t& X, int32_t& Y, int16_t& Width, int16_t& Height, int32_t& Perimeter);
    // Removes the first record at exactly this corner, whatever its kind.
    bool DeletePaver(int32_t X, int32_t Y);
    // Removes the first excluded cell at exactly this corner and never a frame block: how a boundary
    // gives its cells back. False, removing nothing, while the perimeter is not built.
    bool DeleteUserDefinedPerimeterPaver(int32_t X, int32_t Y);

    // Slots outside 0..UndoDepth-1 are ignored.
    void PushUndo(int32_t Index) override;
    void PopUndo(int32_t Index) override;

private:
    struct PerimeterUndoSlot
    {
        std::vector<PaverRecord> List;
        int32_t State = PerimeterNotBuilt;
    };

    // The grid's cell size and counts; all zero while the definition is incomplete.
    struct GridDescription
    {
        int32_t CellWidth = 0;
        int32_t CellHeight = 0;
        int32_t HCount = 0;
        int32_t VCount = 0;
    };
    GridDescription ReadGrid() const;
    int32_t EstimatedSide(bool across) const;

    static void SortBoxCorners(int32_t& xstart, int32_t& ystart, int32_t& xend, int32_t& yend);
    // Deletes the cell's record when there is one, otherwise excludes the cell; false when the
    // exclusion was refused.
    bool ToggleCell(int32_t x, int32_t y, const GridDescription& grid);
    void AfterToggledColumn(int32_t& columnsSinceYield);
    bool Append(const PaverRecord& record);
    void PurgeDeletedPerimeterPavers();
    void Redraw();
    void DrawPerimeterGridLines();

    platform::Platform ThePlatform; // a bundle of references, cheap to keep by value
    ClassTheProblem& CurrentProblem;
    ClassFlagHandler& Flags;
    const bool& ThinClientMode;
    ClassDisplay* TheDisplay = nullptr;
    ClassPaverColour* PaverColour = nullptr;

    std::vector<PaverRecord> PaverList;
    // 1-based; kept wider than the counts so that stepping past a full list cannot overflow.
    int32_t ReadIndex = 1;
    int32_t State = PerimeterNotBuilt;
    int32_t MaxWidth = 0;
    int32_t MaxHeight = 0;
    std::array<PerimeterUndoSlot, UndoDepth> UndoSlots;
    bool ToggleRunning = false;
};
