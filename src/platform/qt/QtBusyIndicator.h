#pragma once

#include "platform/BusyIndicator.h"

namespace platform::qt {

// The hourglass pointer over the whole program while a long operation runs. Nested brackets are
// counted, so an inner Stop does not end an outer operation's hourglass.
class QtBusyIndicator final : public BusyIndicator
{
public:
    void StartBusy() override;
    void StopBusy() override;

private:
    int Depth = 0;
};

} // namespace platform::qt
