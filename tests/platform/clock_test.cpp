#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace qx {
namespace {

std::vector<double> firstDraws(double seed) {
  SeededRandom random;
  random.seed(seed);
  std::vector<double> draws;
  for (int i = 0; i < 4; ++i) draws.push_back(random.next());
  return draws;
}

// Seeds without thousandths in the generator's range still give defined
// draws: in [0, 1), the same for the same seed, and not one shared sequence.
TEST(SeededRandom, EverySeedGivesItsOwnRepeatableDraws) {
  const double inf = std::numeric_limits<double>::infinity();
  const double seeds[] = {0.0,   3600.5, 86399.999, -0.0004, -1.0,        -1e300,
                          1e300, 2e16,   inf,       -inf,    std::nan("")};
  std::set<std::vector<double>> sequences;
  for (double seed : seeds) {
    const std::vector<double> draws = firstDraws(seed);
    EXPECT_EQ(draws, firstDraws(seed)) << seed;
    for (double r : draws) {
      EXPECT_GE(r, 0.0) << seed;
      EXPECT_LT(r, 1.0) << seed;
    }
    sequences.insert(draws);
  }
  // 0.0 and -0.0004 have the same thousandths; every other seed its own.
  EXPECT_EQ(sequences.size(), std::size(seeds) - 1);
}

}  // namespace
}  // namespace qx
