#pragma once

#include "common/Rounding.h"

#include <cstdint>

// What the perimeter's cell edits and its boundary fill share, written once for both.
namespace model {

// The column (or row) of the cell holding a position: Int, so a position left of or above the grid
// belongs to a negative column.
inline int64_t CellIndexOf(double position, int32_t cellSize)
{
    return static_cast<int64_t>(common::IntFloor(position / cellSize));
}

// Keeps a toggle or a fill from every second caller while the first one waits on the event loop;
// released on every way out.
class RunningGuard
{
public:
    explicit RunningGuard(bool& running) : Running(running) { Running = true; }
    ~RunningGuard() { Running = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;

private:
    bool& Running;
};

} // namespace model
