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
#include "make/limits.h"
#include "make/sheet_options.h"

namespace qx {

// Decimal digits only (no sign, no blanks), from `least` to `most`.
std::optional<uint64_t> wholeNumber(std::string_view text, uint64_t least, uint64_t most);

// A title as typed (UTF-8) of characters the sheets show; or, with no
// title, what is wrong with the text.
struct TitleValue {
  std::optional<std::string> text;
  std::string problem;
};
TitleValue titleValue(std::string_view typed);

// Direction names as the JSON writes them, separated by commas ("right,down"),
// in any order, each once, right among them; or what is wrong with the list.
struct DirectionList {
  std::vector<engine::Direction> directions;
  std::string problem;  // empty for a good list
};
DirectionList directionList(std::string_view text);

// Why a list of directions must name right.
inline constexpr char kDirectionsNeedRight[] =
    "the list needs right: the program's own puzzle and a puzzle file lay their first word along the bottom "
    "row "
    "from left to right";

// The directions' names as the JSON writes them, in the order of their
// numbers: "right, down, down-right, ...".
std::string directionNamesText();

// The directions of a level from kLeastLevel to kMostLevel.
engine::DirectionSet levelDirections(int level);

// Columns and rows as people write them: "12x10", "12 x 10", "12X10", or
// one side for a square ("15"); each side from kLeastFixedSide to
// engine::kMostGridSide.
std::optional<engine::GridSize> gridSizeNamed(std::string_view text);

// "12 x 10": columns and rows.
std::string gridSizeText(int cols, int rows);

// "a4" or "letter", in any letter case.
std::optional<Paper> paperNamed(std::string_view text);

}  // namespace qx
