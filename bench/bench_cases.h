// What the search benchmarks share: the seed and the crowded word list.
#pragma once

namespace qx::bench {

inline constexpr double kSeed = 3600.0;  // the test clock's seconds since midnight

// The sixteen longest demonstration words cannot all go into 11 x 10.
inline constexpr char kCrowdedWords[] =
    "APPLICATION INTERFACE VARIABLE SOFTWARE LANGUAGE KEYBOARD HARDWARE HARDDISK "
    "DISKETTE COMPUTER COMPILER TURNKEY PROGRAM PRINTER MONITOR FORTRAN";

}  // namespace qx::bench
