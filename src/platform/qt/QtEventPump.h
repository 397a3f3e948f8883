#pragma once

#include "platform/EventPump.h"

namespace platform::qt {

class QtEventPump final : public EventPump
{
public:
    void DoEvents() override;
};

} // namespace platform::qt
