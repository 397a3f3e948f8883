#pragma once

#include "platform/BusyIndicator.h"

namespace platform {

// A busy indicator that passes the signal on to another one chosen later, so the program can be
// built before the window that shows the busy animation exists. Nested operations reach the target
// as one bracket: it is started when the first begins and stopped when the last ends, so a target
// that does not count is never stopped by an inner operation. Changing the target during an
// operation stops the old one and starts the new one, leaving neither running for nobody.
class BusyIndicatorRelay final : public BusyIndicator
{
public:
    explicit BusyIndicatorRelay(BusyIndicator* target = nullptr) : Target(target) {}
    BusyIndicatorRelay(const BusyIndicatorRelay&) = delete;
    BusyIndicatorRelay& operator=(const BusyIndicatorRelay&) = delete;

    // Null lets go: the signal then goes nowhere. The target must outlive its attachment.
    void SetTarget(BusyIndicator* target)
    {
        if (target == Target) {
            return;
        }
        if (Depth > 0 && Target != nullptr) {
            Target->StopBusy();
        }
        Target = target;
        if (Depth > 0 && Target != nullptr) {
            Target->StartBusy();
        }
    }
    BusyIndicator* GetTarget() const { return Target; }
    bool IsBusy() const { return Depth > 0; }

    void StartBusy() override
    {
        if (Depth++ == 0 && Target != nullptr) {
            Target->StartBusy();
        }
    }

    void StopBusy() override
    {
        // A stop with nothing started goes on as well: callers stop defensively to give the normal
        // pointer back, and every indicator takes such a stop harmlessly.
        if (Depth > 0) {
            --Depth;
        }
        if (Depth == 0 && Target != nullptr) {
            Target->StopBusy();
        }
    }

private:
    BusyIndicator* Target;
    int Depth = 0;
};

} // namespace platform
