// The directory mask matcher on an arbitrary pattern and name (the input up
// to its first line feed, and the rest). Checked against a plain table of
// which pattern prefix matches which name prefix, and:
// - "*" and the empty pattern match every name;
// - a name without "*" or "?" matches itself, in either letter case;
// - a "*" added at the end keeps a match.
// The matcher runs in pattern x name steps, so a pattern of many "*" cannot
// make it slow; the fuzzer's timeout would show one that does.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/mask_match.h"

namespace {

using qx::fuzz::require;

// Largest pattern x name for which the table is worth building.
constexpr size_t kMostTableCells = 1 << 20;

// matches[p][n]: the first p pattern bytes match the first n name bytes.
bool matchesByTable(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return true;
  std::vector<std::vector<char>> matches(pattern.size() + 1, std::vector<char>(name.size() + 1, 0));
  matches[0][0] = 1;
  for (size_t p = 1; p <= pattern.size(); ++p) {
    const char c = pattern[p - 1];
    for (size_t n = 0; n <= name.size(); ++n) {
      if (c == '*')
        matches[p][n] = matches[p - 1][n] || (n > 0 && matches[p][n - 1]);
      else
        matches[p][n] =
            n > 0 && matches[p - 1][n - 1] && (c == '?' || qx::dosUpper(c) == qx::dosUpper(name[n - 1]));
    }
  }
  return matches[pattern.size()][name.size()];
}

std::string upperOf(std::string_view text) {
  std::string upper;
  for (char c : text) upper += qx::dosUpper(c);
  return upper;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = qx::fuzz::bytesOf(data, size);
  const size_t cut = input.find('\n');
  const std::string_view pattern = std::string_view(input).substr(0, cut);
  const std::string_view name =
      cut == std::string::npos ? std::string_view() : std::string_view(input).substr(cut + 1);

  const bool matches = qx::maskMatches(pattern, name);
  if (pattern.size() * name.size() <= kMostTableCells)
    require(matches == matchesByTable(pattern, name), "the matcher agrees with the table");
  require(qx::maskMatches("*", name) && qx::maskMatches("", name), "\"*\" and \"\" match every name");
  if (name.find_first_of("*?") == std::string_view::npos)
    require(qx::maskMatches(name, name) && qx::maskMatches(upperOf(name), name),
            "a plain name matches itself");
  if (matches) require(qx::maskMatches(std::string(pattern) + "*", name), "a closing \"*\" keeps a match");
  return 0;
}
