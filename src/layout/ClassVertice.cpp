#include "layout/ClassVertice.h"

#include "model/ClassRandom.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// NextSingle hands out multiples of 2^-24, so each draw carries exactly this many random bits.
constexpr double SingleSteps = 16777216.0; // 2^24
constexpr uint64_t TwoDrawSteps = uint64_t{1} << 48;

// The 24 bits of one draw as a whole number; a draw outside [0, 1) is held to the range rather than
// trusted.
uint64_t DrawBits(platform::RandomSource& random)
{
    const double steps = static_cast<double>(random.NextSingle()) * SingleSteps;
    if (std::isnan(steps)) {
        return 0;
    }
    return static_cast<uint64_t>(std::clamp(steps, 0.0, SingleSteps - 1.0));
}

} // namespace

ClassVertice::ClassVertice(platform::RandomSource& random) : Random(random) {}

bool ClassVertice::NewVerticeList()
{
    Vertices.clear();
    Cursor = 1;
    ++Changes;
    return true;
}

bool ClassVertice::GetRandomVertice(int32_t& X, int32_t& Y, int32_t& VerticeType)
{
    const int32_t number = DrawRandomVerticeNumber(GetNumberOfVertices());
    if (number == 0) {
        X = 0;
        Y = 0;
        return false;
    }
    const VerticeRecord& vertice = Vertices[static_cast<std::size_t>(number - 1)];
    X = vertice.X;
    Y = vertice.Y;
    VerticeType = vertice.VerticeType;
    return true;
}

int32_t ClassVertice::DrawRandomVerticeNumber(int32_t count)
{
    return DrawRandomVerticeNumberOf([count] { return count; });
}

int32_t ClassVertice::DrawFrom(ClassRandom& random, int32_t count)
{
    if (count <= 0) {
        return 0;
    }
    if (count <= std::numeric_limits<int16_t>::max()) {
        return random.GetRnd(static_cast<int16_t>(count));
    }
    return DrawVerticeNumber(count);
}

// GetRnd takes its range in 16 bits. Beyond that the number is drawn from two draws of the stream
// put together as one 48-bit whole number v (first draw high, second low); values at or above the
// largest multiple of the count below 2^48 are drawn again, so v mod count is exactly uniform and
// the vertex is v mod count + 1.
int32_t ClassVertice::DrawVerticeNumber(int32_t count)
{
    const uint64_t n = static_cast<uint64_t>(count);
    const uint64_t limit = TwoDrawSteps - TwoDrawSteps % n;
    for (;;) {
        const uint64_t high = DrawBits(Random);
        const uint64_t low = DrawBits(Random);
        const uint64_t value = (high << 24) | low;
        if (value < limit) {
            return static_cast<int32_t>(value % n) + 1;
        }
    }
}
