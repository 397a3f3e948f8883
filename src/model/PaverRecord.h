#pragma once

#include <cstdint>

// What a record of the layout or of the perimeter is.
enum PaverKind : int32_t
{
    PaverKindPerimeter = 0,            // a block of the frame round the grid
    PaverKindDummyPerimeter = 1,       // a frame block the centre fill adds round its section
    PaverKindUserDefinedPerimeter = 2, // a grid cell taken out of the paved area
    PaverKindField = 3                 // a paver of the layout
};

enum SolutionState : int32_t
{
    SolutionStateEmpty = 0,
    SolutionStateSolved = 1
};

// One paver of the layout or the perimeter; millimetres of the grid, origin at the top-left inner
// corner, y downwards.
struct PaverRecord
{
    int32_t X = 0; // left edge
    int32_t Y = 0; // top edge
    int16_t Width = 0;
    int16_t Height = 0;
    int32_t MoveState = 0;  // 0 on every record the program makes; a value read from a file is kept
    int32_t DeleState = 0;  // 1 present, 0 removed
    int32_t PerimState = 0; // a PaverKind
    int32_t DispState = 0;  // 1 highlighted, 0 normal

    bool operator==(const PaverRecord&) const = default;
};

// The number of undo steps every undoable object keeps, indexed 0 to UndoDepth - 1.
inline constexpr int32_t UndoDepth = 4;

inline bool IsUndoSlotIndex(int32_t index)
{
    return index >= 0 && index < UndoDepth;
}

// An object whose state is saved into an undo slot before each undoable step and restored from it
// by Undo.
class UndoParticipant
{
public:
    virtual ~UndoParticipant() = default;
    virtual void PushUndo(int32_t Index) = 0;
    virtual void PopUndo(int32_t Index) = 0;
};
