#pragma once

#include "model/PaverRecord.h"

#include <cstdint>

// Where a point or a rectangle meets a record of the layout. The far edges are summed in 64 bits, so a
// paver near the end of the 32-bit range keeps its far edges instead of wrapping round to the other end.

// The test a click makes: the left, right and bottom edges belong to the paver and the top edge does
// not, so a point on the line between a paver and the one below it belongs to the upper one only. A
// point on the line between two pavers side by side hits both; the caller's search direction decides.
inline bool PointHitsPaver(const PaverRecord& record, int32_t x, int32_t y)
{
    const int64_t right = static_cast<int64_t>(record.X) + record.Width;
    const int64_t bottom = static_cast<int64_t>(record.Y) + record.Height;
    return record.X <= x && x <= right && record.Y < y && y <= bottom;
}

// Every edge belongs to the paver: a point on a common edge hits both neighbours.
inline bool PointHitsPaverClosed(const PaverRecord& record, int32_t x, int32_t y)
{
    const int64_t right = static_cast<int64_t>(record.X) + record.Width;
    const int64_t bottom = static_cast<int64_t>(record.Y) + record.Height;
    return record.X <= x && x <= right && record.Y <= y && y <= bottom;
}

// Overlap means a shared area: a rectangle that only touches the paver along an edge or at a corner
// does not overlap it.
inline bool RectangleOverlapsPaver(const PaverRecord& record, int32_t X, int32_t Y, int32_t W, int32_t H)
{
    const int64_t recordRight = static_cast<int64_t>(record.X) + record.Width;
    const int64_t recordBottom = static_cast<int64_t>(record.Y) + record.Height;
    const int64_t right = static_cast<int64_t>(X) + W;
    const int64_t bottom = static_cast<int64_t>(Y) + H;
    return record.X < right && recordRight > X && recordBottom > Y && record.Y < bottom;
}
