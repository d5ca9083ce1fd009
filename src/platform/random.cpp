#include "platform/random.h"

#include <bit>

namespace qx {

void SeededRandom::seed(double value) {
  // The seed's thousandths; a value that has none in range (negative, too
  // large, infinite or not a number) is taken by its bits instead, so every
  // double gives a defined seed of its own.
  const double thousandths = value * 1000.0;
  const uint64_t bits = thousandths > -1.0 && thousandths < 0x1.0p64 ? static_cast<uint64_t>(thousandths)
                                                                     : std::bit_cast<uint64_t>(value);
  state_ = bits ^ 0x9E3779B97F4A7C15ull;
}

double SeededRandom::next() {
  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace qx
