/*
 * libFuzzer entry point running the boundary-file target on each input.
 */
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    return fuzz::RunOrAbort(fuzz::StartFromBoundaryFile, data, size);
}
