// The random draws, behind an interface so that tests can give their own.
#pragma once

#include <cstdint>

namespace qx {

class Random {
 public:
  virtual ~Random() = default;
  // Any value; the same value gives the same draws.
  virtual void seed(double value) = 0;
  // A draw r with 0 <= r < 1.
  virtual double next() = 0;
};

// A small, fast generator of uniform draws.
class SeededRandom : public Random {
 public:
  void seed(double value) override;
  double next() override;

 private:
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace qx
