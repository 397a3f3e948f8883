#pragma once

#include <bit>
#include <cstdint>

// Whole division by a lattice's step, done as a multiplication where it can be: every placement of
// the search divides. With 2^(31 + L) / Step rounded up, where 2^L is the least power of two at least
// Step, the product overshoots x / Step by less than 1 / Step below 2^31, which never carries it to the
// next whole number.
class StepDivider
{
public:
    explicit StepDivider(int64_t step = 1) : Step(step)
    {
        if (step > 0 && step < (int64_t{1} << 31)) {
            Shift = static_cast<uint32_t>(31 + std::bit_width(static_cast<uint64_t>(step - 1)));
            Magic = ((uint64_t{1} << Shift) + static_cast<uint64_t>(step) - 1) / static_cast<uint64_t>(step);
        }
    }

    // x / step, rounded down, for x >= 0.
    int64_t Divide(int64_t x) const
    {
        return Magic != 0 && x < (int64_t{1} << 31)
                   ? static_cast<int64_t>((static_cast<uint64_t>(x) * Magic) >> Shift)
                   : x / Step;
    }

    // x / step for x below 2^31, with a step below 2^31.
    uint32_t DivideSmall(uint32_t x) const { return static_cast<uint32_t>((uint64_t{x} * Magic) >> Shift); }

private:
    int64_t Step;
    uint64_t Magic = 0; // 0: divide the plain way
    uint32_t Shift = 0;
};
