// The time of day and the random draws, behind interfaces so that tests
// can give their own.
#pragma once

#include <cstdint>
#include <string>

namespace qx {

class Clock {
 public:
  virtual ~Clock() = default;
  // Today as mm-dd-yyyy.
  virtual std::string dateText() = 0;
  virtual double secondsSinceMidnight() = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Any value; the same value gives the same draws.
  virtual void seed(double value) = 0;
  // A draw r with 0 <= r < 1.
  virtual double next() = 0;
};

// A steady clock in milliseconds, for measuring intervals.
int64_t steadyMilliseconds();

// Now in UTC, as 2026-04-07T09:30:00Z: the time of a log line.
std::string utcTimeText();

class SystemClock : public Clock {
 public:
  std::string dateText() override;
  double secondsSinceMidnight() override;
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
