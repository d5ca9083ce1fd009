// The Latin letters beyond A to Z that a word list may hold (those of
// U+00C0 to U+017F): each with its capital, its small letter and the
// letters A to Z it folds to in a grid (É to E, ß to SS, Œ to OE).
#pragma once

#include <optional>
#include <string_view>

namespace qx {

// The last code point of the Latin letters a word list may hold.
inline constexpr char32_t kLastListedLetter = 0x17F;
// The apostrophe as word processors type it, which an entry may hold.
inline constexpr char32_t kRightQuote = 0x2019;

struct LatinLetter {
  char32_t code;
  char32_t upper;  // itself where it has no capital of one character (ß)
  char32_t lower;
  std::string_view folded;  // capitals A to Z
};

// The letter of a code point from U+00C0 to U+017F; none for any other
// code point, nor for the signs among them (× and ÷).
std::optional<LatinLetter> latinLetter(char32_t code);

}  // namespace qx
