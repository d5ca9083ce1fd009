/*
 * Decides when a progress line is due and builds the bytes that draw it over the last one. update
 * and bar only supply the wording; shown does the timing and padding for both, and erase uses the
 * width it remembers.
 */
#include "cli/progress_line.h"

#include <algorithm>
#include <cstdio>

namespace qx {

template <class Text>
std::optional<std::string> ProgressLine::shown(int64_t nowMs, const Text& text) {
  const int64_t elapsed = nowMs - startMs_;
  if (elapsed < firstShowMs_) return std::nullopt;
  // A zero length means no line is on the screen, so the first one, or one after erase, does not
  // wait for the interval.
  if (shownLength_ > 0 && nowMs - shownMs_ < kIntervalMs) return std::nullopt;
  const std::string made = text(elapsed);
  std::string line = "\r" + made;
  // A shorter line than the last is padded, so nothing of the last stays.
  if (made.size() < shownLength_) line.append(shownLength_ - made.size(), ' ');
  // The padded width is kept: 47 characters after 50 gain 3 spaces, and the length stays 50.
  shownLength_ = std::max(shownLength_, made.size());
  shownMs_ = nowMs;
  return line;
}

std::optional<std::string> ProgressLine::update(int64_t nowMs, uint64_t candidates, uint64_t backtracks) {
  return shown(nowMs, [&](int64_t elapsed) {
    char text[128];
    const int length =
        std::snprintf(text, sizeof text, "qx_grid: searching: %llu candidates, %llu backtracks, %.1f s",
                      static_cast<unsigned long long>(candidates),
                      static_cast<unsigned long long>(backtracks), elapsed / 1000.0);
    return std::string(text, static_cast<size_t>(length));
  });
}

std::optional<std::string> ProgressLine::bar(int64_t nowMs, int done, int total, const std::string& what) {
  return shown(nowMs, [&](int64_t) {
    // Widened before multiplying so the product cannot overflow; 30 of 100 fills 30 * 30 / 100 = 9
    // places. done must lie within 0 to total, or a repeat count would go negative.
    const int filled = total > 0 ? static_cast<int>(static_cast<int64_t>(kBarWidth) * done / total) : 0;
    return "qx_grid: [" + std::string(static_cast<size_t>(filled), '#') +
           std::string(static_cast<size_t>(kBarWidth - filled), '.') + "] " + std::to_string(done) + " of " +
           std::to_string(total) + " " + what;
  });
}

std::string ProgressLine::erase() {
  if (shownLength_ == 0) return {};
  std::string bytes = "\r" + std::string(shownLength_, ' ') + "\r";
  shownLength_ = 0;
  return bytes;
}

}  // namespace qx
