#include "platform/clock.h"

#include <bit>
#include <cstdio>
#include <ctime>

namespace qx {

// clock_gettime goes through the vDSO, not the kernel.
int64_t steadyMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::string utcTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string SystemClock::dateText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  return text;
}

double SystemClock::secondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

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
