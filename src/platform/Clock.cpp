#include "platform/Clock.h"

#include "common/Processor.h"

#include <chrono>
#include <ctime>

#if TESSALY_X86_64
#include <x86intrin.h>
#endif

namespace platform {

uint64_t SystemClock::HighResolutionTicks()
{
#if TESSALY_X86_64
    // The processor's own cycle counter: every step of a fill stirs the clock into the random stream
    // twice, and asking the system for the time took about a quarter of the step.
    return __rdtsc();
#else
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
#endif
}

LocalDateTime SystemClock::Now()
{
    const std::time_t t = std::time(nullptr);
    std::tm parts{};
    localtime_r(&t, &parts);
    LocalDateTime result;
    result.Year = parts.tm_year + 1900;
    result.Month = parts.tm_mon + 1;
    result.Day = parts.tm_mday;
    result.Hour = parts.tm_hour;
    result.Minute = parts.tm_min;
    result.Second = parts.tm_sec;
    return result;
}

} // namespace platform
