#pragma once

// Whether this build can name the 64-bit x86 processors' own instructions, which the fill's busiest
// code uses where the processor it runs on has them; elsewhere it keeps to plain code.
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define TESSALY_X86_64 1
#else
#define TESSALY_X86_64 0
#endif

namespace common {

// Whether the processor has the population count and the two sets of bit instructions (BMI1, BMI2);
// false where the build cannot ask. Safe to call while the program starts.
bool HasBitInstructions();
// Whether it has the 256-bit vector unit (AVX2), with the system saving its registers, besides the
// bit instructions; false where the build cannot ask.
bool HasVectorInstructions();

} // namespace common
