#pragma once

#include <cstdint>

// The ring of the four undo slot numbers: each undoable step takes the next slot, undo gives the
// most recent ones back in reverse order, and a fifth step overwrites the oldest.
class ClassStack
{
public:
    void Clear();
    bool isStackEmpty() const { return Count == 0; }
    int32_t Push();
    int32_t Pop();

private:
    int32_t Position = 0;
    int32_t Count = 0;
};
