#pragma once

// The random draws done the plain way, one draw at a time through the stream's interface: a floor
// per draw, and a pass over the placed entries per draw of a permutation. ClassRandom must hand out
// exactly these values and use up the stream by exactly as much; the plain search draws with this.

#include <array>
#include <cstdint>

namespace platform {
class RandomSource;
}

namespace support {

class PlainRandom
{
public:
    static constexpr int16_t IndexListSize = 20;

    explicit PlainRandom(platform::RandomSource& source);

    int16_t GetRnd(int16_t MaximumRandomNumber);
    bool BuildCompleteRandomList(int16_t MaxIndexFromOne);
    void GotoFirstRandomIndex() { IndexCursor = 1; }
    int16_t GetNextRandomIndex();

private:
    platform::RandomSource& Source;
    std::array<int16_t, IndexListSize + 1> IndexList{}; // 1-based; -1 marks an empty entry
    int16_t IndexCursor = 1;
};

} // namespace support
