// The settings of a puzzle as the web page sends them: one JSON object,
// read against one table of settings with their defaults and limits (the
// command line's own where it has the setting).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "export/renderers.h"

namespace qx::web {

struct GridSize {
  int cols = 0, rows = 0;
  bool operator==(const GridSize&) const = default;
};

struct PuzzleSettings {
  std::vector<std::string> words;  // upper-cased, in the order typed
  std::string title;               // code page 437
  std::optional<int> fill;         // none: the command line's default
  std::optional<GridSize> size;
  std::optional<int> level;                            // 1 to 3
  std::optional<std::vector<std::string>> directions;  // names as the JSON writes them
  bool lowercase = false, nameLine = false, key = false;
  Paper paper = Paper::A4;
  int count = 1;
  std::optional<uint32_t> seed;  // none: the server's clock gives one
};

// What is wrong with a request: the message and, for a fault in the word
// list, its line (from 1) and the entry as typed.
struct SettingsProblem {
  std::string error;
  int line = 0;
  std::string entry;
};

// The settings of a request body, or its first problem.
std::variant<PuzzleSettings, SettingsProblem> readSettings(std::string_view body);

// The first setting asked for that the program cannot make yet, as a
// problem; none when all can be made.
std::optional<SettingsProblem> unavailableSetting(const PuzzleSettings& settings);

}  // namespace qx::web
