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

#include "engine/directions.h"
#include "engine/grid_sizing.h"
#include "export/renderers.h"
#include "words/word_list_file.h"

namespace qx::web {

struct PuzzleSettings {
  WordListFile list;  // the entries as typed, read as a word-list file is
  std::string title;               // code page 437
  std::optional<int> fill;         // none: the command line's default
  std::optional<engine::GridSize> size;  // fixed; none: from the words and the fill
  std::optional<int> level;              // kLeastLevel to kMostLevel
  std::optional<engine::DirectionSet> directions;  // named one by one; right among them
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

// The directions the settings ask for: a level's, the named ones, or all.
engine::DirectionSet directionsOf(const PuzzleSettings& settings);

}  // namespace qx::web
