#pragma once

#include <cstdint>

namespace platform {

struct LocalDateTime
{
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    // A fine-grained tick count; only differences and its bits as entropy matter.
    virtual uint64_t HighResolutionTicks() = 0;
    virtual LocalDateTime Now() = 0;
};

// The machine's clock.
class SystemClock final : public Clock
{
public:
    uint64_t HighResolutionTicks() override;
    LocalDateTime Now() override;
};

} // namespace platform
