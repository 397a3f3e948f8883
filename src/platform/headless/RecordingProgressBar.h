#pragma once

#include "platform/ProgressBar.h"

#include <cstdint>
#include <vector>

namespace platform::headless {

// A bar of 0 to 100, like the status panel's, that remembers every value it was given in order.
class RecordingProgressBar final : public platform::ProgressBar
{
public:
    int32_t Lowest = 0;
    int32_t Highest = 100;
    int32_t Current = 0;
    std::vector<int32_t> Values;

    int32_t Minimum() const override { return Lowest; }
    int32_t Maximum() const override { return Highest; }
    int32_t Value() const override { return Current; }
    void SetValue(int32_t value) override
    {
        if (value < Lowest || value > Highest) {
            return;
        }
        Current = value;
        Values.push_back(value);
    }
};

} // namespace platform::headless
