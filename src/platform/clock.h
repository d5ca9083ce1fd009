// The time of day, behind an interface so that tests can give their own,
// and the random draws.
#pragma once

#include <cstdint>
#include <string>

#include "platform/random.h"

namespace qx {

class Clock {
 public:
  virtual ~Clock() = default;
  // Today as mm-dd-yyyy.
  virtual std::string dateText() = 0;
  virtual double secondsSinceMidnight() = 0;
  // Now, in whole seconds since 1970-01-01 00:00 UTC.
  virtual int64_t secondsSinceEpoch() = 0;
};

// A steady clock in milliseconds, for measuring intervals.
int64_t steadyMilliseconds();

// Now in UTC, as 2026-04-07T09:30:00Z: the time of a log line.
std::string utcTimeText();

class SystemClock : public Clock {
 public:
  std::string dateText() override;
  double secondsSinceMidnight() override;
  int64_t secondsSinceEpoch() override;
};

}  // namespace qx
