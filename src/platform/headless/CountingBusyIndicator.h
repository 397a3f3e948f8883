#pragma once

#include "platform/BusyIndicator.h"

namespace platform::headless {

// Counts the busy brackets an operation opens and closes.
class CountingBusyIndicator final : public platform::BusyIndicator
{
public:
    int Starts = 0;
    int Stops = 0;

    void StartBusy() override { ++Starts; }
    void StopBusy() override { ++Stops; }
};

} // namespace platform::headless
