#pragma once

#include "common/LocalDateTime.h"

#include <cstdint>

namespace platform {

using LocalDateTime = common::LocalDateTime;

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
