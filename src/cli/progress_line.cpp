/*
 * Builds the bytes that draw, redraw and blank a one-line search status, leaving the writing to
 * the caller; shownLength_ links update and erase, and zero means no line is showing.
 */
#include "cli/progress_line.h"

#include <algorithm>
#include <cstdio>

namespace qx {

std::optional<std::string> ProgressLine::update(int64_t nowMs, uint64_t candidates, uint64_t backtracks) {
  const int64_t elapsed = nowMs - startMs_;
  if (elapsed < kFirstShowMs) return std::nullopt;
  if (shownLength_ > 0 && nowMs - shownMs_ < kIntervalMs) return std::nullopt;
  // Two 20-digit counts and the longest possible time come to 106 characters, so the text is never
  // cut.
  char text[128];
  const int length =
      std::snprintf(text, sizeof text, "qx_grid: searching: %llu candidates, %llu backtracks, %.1f s",
                    static_cast<unsigned long long>(candidates), static_cast<unsigned long long>(backtracks),
                    elapsed / 1000.0);
  std::string line = "\r" + std::string(text, static_cast<size_t>(length));
  // A shorter line than the last is padded, so nothing of the last stays.
  if (static_cast<size_t>(length) < shownLength_) line.append(shownLength_ - length, ' ');
  // Keeps the widest length: after 60 then 55 characters it stays 60, so erase blanks the padding
  // too.
  shownLength_ = std::max(shownLength_, static_cast<size_t>(length));
  shownMs_ = nowMs;
  return line;
}

std::string ProgressLine::erase() {
  if (shownLength_ == 0) return {};
  std::string bytes = "\r" + std::string(shownLength_, ' ') + "\r";
  shownLength_ = 0;
  return bytes;
}

}  // namespace qx
