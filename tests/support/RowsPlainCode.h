#pragma once

#include "layout/CentreFillRows.h"

// While one lives, rows laid out work on their masks with the code built for any 64-bit processor,
// when `forced`; the processor's own build is the default again after it.
class RowsPlainCode
{
public:
    explicit RowsPlainCode(bool forced) { CentreFillRows::ForcePlainCode(forced); }
    RowsPlainCode(const RowsPlainCode&) = delete;
    RowsPlainCode& operator=(const RowsPlainCode&) = delete;
    ~RowsPlainCode() { CentreFillRows::ForcePlainCode(false); }
};

// The two builds, for a test to run through both; where the processor has no other, both are the same.
inline constexpr bool RowsBuilds[] = {false, true};

inline const char* RowsBuildName(bool plainForced)
{
    return plainForced ? "code for any processor" : "the processor's own build";
}
