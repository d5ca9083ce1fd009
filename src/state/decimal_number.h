// Decimal numbers as the program reads them, typed or from a file: an
// optional sign, digits and, where allowed, a fraction after a point; and
// the range of the program's 16-bit integers.
#pragma once

#include <cstddef>
#include <string_view>

namespace qx {

inline constexpr long kIntegerMin = -32768;
inline constexpr long kIntegerMax = 32767;

inline bool inIntegerRange(long value) { return value >= kIntegerMin && value <= kIntegerMax; }

struct DecimalNumber {
  bool negative = false;
  long whole = 0;            // kept only as far as it can matter for the range
  int digits = 0;            // before and after the point together
  int firstFraction = -1;    // the first digit after the point, -1 for none
  bool restNonZero = false;  // a later digit after the point is not 0
  size_t end = 0;            // where the number ends in the text
};

// Reads the number at the start of text; a point and the digits after it
// belong to the number only when fractionAllowed. The caller decides what a
// text with no digits, or with more after the number, means.
DecimalNumber scanDecimal(std::string_view text, bool fractionAllowed);

}  // namespace qx
