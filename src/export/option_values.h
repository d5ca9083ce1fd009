// The values of a make's settings, checked, for the command line's options
// and the web page's settings alike: pure functions of the text typed, each
// giving nothing when the text is not acceptable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/directions.h"
#include "engine/grid_sizing.h"
#include "export/renderers.h"

namespace qx {

inline constexpr int kLeastFill = 1, kMostFill = 999;
inline constexpr uint32_t kMostSeed = UINT32_MAX;
inline constexpr int kMostTries = 10000;
// The directions by level: 1 across and down, 2 also the two diagonals to
// the right going down and up, 3 all eight (the program's own).
inline constexpr int kLeastLevel = 1, kMostLevel = 3, kDefaultLevel = kMostLevel;
// A grid fixed by its size has from kLeastFixedSide to engine::kMostGridSide
// cells a side.
inline constexpr int kLeastFixedSide = 2;

// The date stamped into a PDF when nothing gives one: 1991-04-07 00:00 UTC.
inline constexpr long long kFixedCreationDate = 670982400;

// Decimal digits only (no sign, no blanks), from `least` to `most`.
std::optional<uint64_t> wholeNumber(std::string_view text, uint64_t least, uint64_t most);

// A title as typed (UTF-8) in code page 437, the program's character set;
// or, with no title, what is wrong with the text.
struct TitleValue {
  std::optional<std::string> cp437;
  std::string problem;
};
TitleValue titleValue(std::string_view typed);

// Direction names as the JSON writes them, separated by commas ("right,down"),
// in any order, a name given twice counted once.
std::optional<std::vector<engine::Direction>> directionList(std::string_view text);

// Why a list of directions must name right.
inline constexpr char kDirectionsNeedRight[] =
    "the list needs right, since the first word runs along the bottom row from left to right";

// The directions' names as the JSON writes them, in the order of their
// numbers: "right, down, down-right, ...".
std::string directionNamesText();

// The directions of a level from kLeastLevel to kMostLevel.
engine::DirectionSet levelDirections(int level);

// Columns and rows as "COLSxROWS" ("12x10", "X" in any case), each side from
// kLeastFixedSide to engine::kMostGridSide.
std::optional<engine::GridSize> gridSizeNamed(std::string_view text);

// "a4" or "letter", in any letter case.
std::optional<Paper> paperNamed(std::string_view text);

// A path as the program's files name it: code page 437, "\" between
// directories. Throws PlatformError (bad file name) for a path with a
// character the code page lacks.
std::string programFileName(std::string_view path);

// The SVG of the answer key beside an SVG page: the name without ".svg",
// then "-key.svg".
std::string keySvgName(const std::string& svgPath);

// The file of puzzle `number` of a set: "-number" before the name's
// extension ("pets.svg" gives "pets-2.svg"), or after a name without one.
std::string numberedName(const std::string& path, int number);

}  // namespace qx
