// Word lists that the search tests and benchmarks share: the crowded list
// that ends in "Not Possible", and made-up lists drawn from a seed.
#pragma once

#include <string>

namespace qx::test {

inline constexpr double kBenchSeed = 3600.0;  // the test clock's seconds since midnight

// The sixteen longest demonstration words cannot all go into 11 x 10.
inline constexpr char kCrowdedWords[] =
    "APPLICATION INTERFACE VARIABLE SOFTWARE LANGUAGE KEYBOARD HARDWARE HARDDISK "
    "DISKETTE COMPUTER COMPILER TURNKEY PROGRAM PRINTER MONITOR FORTRAN";

// `count` made-up words of 3 to 11 letters, their letters drawn with the
// frequencies of English text, joined by blanks. The same seed gives the
// same list on every machine.
std::string dictionaryLikeWords(int count, double seed);

// A search of many seconds that ends in "Not Possible": the 60 made-up words
// of this seed at 80 percent, with the draws of the same seed (about 590
// million candidates), for typing keys into a search however fast it runs.
inline constexpr double kLongSearchSeed = 5;
inline constexpr int kLongSearchWords = 60;
inline constexpr int kLongSearchFill = 80;

}  // namespace qx::test
