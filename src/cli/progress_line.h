// The progress line of a long search, or the progress bar of a long book,
// on a terminal's standard error: shown once the work has run for its
// first interval (kFirstShowMs unless given), then at most every
// kIntervalMs, each time written over the last; erased at the end. Pure:
// the caller gives the time and the counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qx {

class ProgressLine {
 public:
  static constexpr int64_t kFirstShowMs = 500;
  static constexpr int64_t kIntervalMs = 100;

  static constexpr int kBarWidth = 30;

  explicit ProgressLine(int64_t startMs, int64_t firstShowMs = kFirstShowMs)
      : startMs_(startMs), firstShowMs_(firstShowMs) {}

  // The bytes to write now, if it is time for a new line.
  std::optional<std::string> update(int64_t nowMs, uint64_t candidates, uint64_t backtracks);
  // The same for a bar of `done` steps of `total`, with what they are:
  // "qx_grid: [#########.....................] 30 of 100 puzzles made".
  std::optional<std::string> bar(int64_t nowMs, int done, int total, const std::string& what);
  // The bytes that blank the line shown last; empty when none was shown.
  std::string erase();

 private:
  // The line to write over the last, if it is time for one; `text` makes it.
  template <class Text>
  std::optional<std::string> shown(int64_t nowMs, const Text& text);

  int64_t startMs_;
  int64_t firstShowMs_;
  int64_t shownMs_ = 0;
  size_t shownLength_ = 0;
};

}  // namespace qx
