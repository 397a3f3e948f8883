#pragma once

#include "model/ClassRandom.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {
class RandomSource;
}

// One concave corner of the region the centre fill has still to cover. The type (1 to 8) says which
// quadrant at the point is open and so where a paver placed there goes.
struct VerticeRecord
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t VerticeType = 0;

    bool operator==(const VerticeRecord&) const = default;
};

// The centre fill's list of corners, rebuilt after every step of the search. Vertices are counted
// from 1 in the order they were added; the same point found twice is two vertices, and so is twice
// as likely to be picked.
class ClassVertice
{
public:
    explicit ClassVertice(platform::RandomSource& random);

    bool NewVerticeList();
    // Adding and reading back are inline: the fill rebuilds the list and reads it through on every
    // step, a handful of vertices a time, and a call each cost more than the work.
    void AddNewVertice(int32_t X, int32_t Y, int32_t VerticeType)
    {
        Vertices.push_back(VerticeRecord{X, Y, VerticeType});
        ++Changes;
    }
    void GotoFirstVertice() { Cursor = 1; }
    bool GetNextVertice(int32_t& X, int32_t& Y, int32_t& VerticeType)
    {
        if (Cursor < 1 || Cursor > static_cast<int64_t>(Vertices.size())) {
            return false;
        }
        const VerticeRecord& vertice = Vertices[static_cast<std::size_t>(Cursor - 1)];
        X = vertice.X;
        Y = vertice.Y;
        VerticeType = vertice.VerticeType;
        ++Cursor;
        return true;
    }
    int32_t GetNumberOfVertices() const
    {
        // The scanners add at most a few vertices per record and the paver list is far smaller
        // than this, but a count must never wrap.
        constexpr std::size_t Most = static_cast<std::size_t>(std::numeric_limits<int32_t>::max());
        return Vertices.size() > Most ? std::numeric_limits<int32_t>::max()
                                      : static_cast<int32_t>(Vertices.size());
    }
    const std::vector<VerticeRecord>& GetVertices() const { return Vertices; }
    // Grows with every change to the list (not to the cursor), so a holder can tell the list is as
    // it left it.
    uint64_t GetChangeCount() const { return Changes; }
    // Leaves the cursor where reading `read` vertices from the first would have left it.
    void GotoAfterVertices(std::size_t read) { Cursor = 1 + static_cast<int64_t>(read); }
    // A vertex drawn uniformly from the list; with an empty list X and Y become 0, the type is left
    // alone and the answer is false.
    bool GetRandomVertice(int32_t& X, int32_t& Y, int32_t& VerticeType);
    // The number (from 1) GetRandomVertice draws for a list of `count` vertices, using up the random
    // stream as it does; 0 for an empty list.
    int32_t DrawRandomVerticeNumber(int32_t count);
    // The same, the count asked for only once the clock is stirred into the stream: its working out
    // then runs beside the stirring, which it cannot change.
    template <class Count> int32_t DrawRandomVerticeNumberOf(Count count);

private:
    int32_t DrawFrom(ClassRandom& random, int32_t count);
    int32_t DrawVerticeNumber(int32_t count);

    platform::RandomSource& Random;
    std::vector<VerticeRecord> Vertices;
    // 1-based; wider than any count so that stepping past a full list cannot overflow.
    int64_t Cursor = 1;
    uint64_t Changes = 0;
};

template <class Count> int32_t ClassVertice::DrawRandomVerticeNumberOf(Count count)
{
    // A fresh generator per pick, as every random choice of the program makes one: making it stirs
    // the clock into the one stream without restarting it.
    ClassRandom random(Random);
    return DrawFrom(random, count());
}
