#include "state/decimal_number.h"

namespace qx {

namespace {
// Once the whole part reaches this, it is out of range for good.
constexpr long kBeyondRange = 100000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

DecimalNumber scanDecimal(std::string_view text, bool fractionAllowed) {
  DecimalNumber n;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) n.negative = text[i++] == '-';
  for (; i < text.size() && isDigit(text[i]); ++i, ++n.digits)
    if (n.whole < kBeyondRange) n.whole = n.whole * 10 + (text[i] - '0');
  if (fractionAllowed && i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i, ++n.digits) {
      if (n.firstFraction < 0)
        n.firstFraction = text[i] - '0';
      else if (text[i] != '0')
        n.restNonZero = true;
    }
  }
  n.end = i;
  return n;
}

}  // namespace qx
