#include "common/Processor.h"

namespace common {

bool HasBitInstructions()
{
#if TESSALY_X86_64
    // Asked while the program starts too, before the run-time library has looked at the processor.
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2");
#else
    return false;
#endif
}

bool HasVectorInstructions()
{
#if TESSALY_X86_64
    // The run-time library's answer for AVX2 also asks whether the system saves the vector registers.
    static const bool has = HasBitInstructions() && __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

} // namespace common
