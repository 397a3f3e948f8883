/*
 * Hands out undo slot numbers as a ring of UndoDepth slots, keeping at most UndoDepth of them and
 * overwriting the oldest.
 */
#include "model/ClassStack.h"

#include "model/PaverRecord.h"

void ClassStack::Clear()
{
    while (!isStackEmpty()) {
        Pop();
    }
}

int32_t ClassStack::Push()
{
    const int32_t slot = Position % UndoDepth;
    Position = slot + 1;
    if (Count < UndoDepth) {
        ++Count;
    }
    return slot;
}

int32_t ClassStack::Pop()
{
    if (Count == 0) {
        return -1;
    }
    --Position;
    // Stepping back from slot 0 wraps to the last slot.
    if (Position == -1) {
        Position = UndoDepth - 1;
    }
    --Count;
    return Position;
}
