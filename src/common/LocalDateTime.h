#pragma once

// A moment on the local clock, as the files and printed pages show it: plain fields, no time zone.
namespace common {

struct LocalDateTime
{
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

} // namespace common
