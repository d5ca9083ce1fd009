// The progress line of a long search on a terminal's standard error: shown
// once the search has run for kFirstShowMs, then at most every kIntervalMs,
// each time written over the last; erased at the end. Pure: the caller
// gives the time and the counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qx {

class ProgressLine {
 public:
  static constexpr int64_t kFirstShowMs = 500;
  static constexpr int64_t kIntervalMs = 100;

  explicit ProgressLine(int64_t startMs) : startMs_(startMs) {}

  // The bytes to write now, if it is time for a new line.
  std::optional<std::string> update(int64_t nowMs, uint64_t candidates, uint64_t backtracks);
  // The bytes that blank the line shown last; empty when none was shown.
  std::string erase();

 private:
  int64_t startMs_;
  int64_t shownMs_ = 0;
  size_t shownLength_ = 0;
};

}  // namespace qx
