/*
 * Reads the system clocks through POSIX and C library calls: monotonic time for intervals, UTC for
 * log lines, and local time for the console's date and time of day.
 */
#include "platform/clock.h"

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

// Built from the local clock fields, not from elapsed time, so 13:30:15.25 gives 48615.25 even on
// a day when daylight saving time begins or ends.
double SystemClock::secondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

int64_t SystemClock::secondsSinceEpoch() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace qx
