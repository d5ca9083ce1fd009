// The eight directions a word can run in the grid, named once: the step
// between letters, the number the puzzle file stores (1 to 8), the name the
// JSON writes. The search tries them in the order of their numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qx::engine {

enum class Direction : uint8_t { right, down, downRight, upLeft, left, up, downLeft, upRight };

inline constexpr int kDirectionCount = 8;

struct DirectionInfo {
  Direction direction;
  int number;                 // as the puzzle file stores it
  int dc;                     // column step between letters
  int dr;                     // row step between letters
  std::string_view jsonName;  // as the JSON writes it
  // The order in which the search scans the start cells of a word.
  bool rowsOuter;      // the row loop is the outer one
  bool colsAscending;  // start columns from the left
  bool rowsAscending;  // start rows from the top
};

inline constexpr std::array<DirectionInfo, kDirectionCount> kDirections = {{
    {Direction::right, 1, +1, 0, "right", false, true, true},
    {Direction::down, 2, 0, +1, "down", true, true, true},
    {Direction::downRight, 3, +1, +1, "down-right", false, true, true},
    {Direction::upLeft, 4, -1, -1, "up-left", true, false, false},
    {Direction::left, 5, -1, 0, "left", false, false, false},
    {Direction::up, 6, 0, -1, "up", true, false, false},
    {Direction::downLeft, 7, -1, +1, "down-left", true, false, true},
    {Direction::upRight, 8, +1, -1, "up-right", true, true, false},
}};

constexpr const DirectionInfo& info(Direction d) { return kDirections[static_cast<size_t>(d)]; }
constexpr int numberOf(Direction d) { return info(d).number; }

// The direction a puzzle file's number stands for; none outside 1 to 8.
constexpr std::optional<Direction> directionNumbered(int number) {
  if (number < 1 || number > kDirectionCount) return std::nullopt;
  return kDirections[static_cast<size_t>(number - 1)].direction;
}

// The step of the direction a valid number (1 to 8) stands for.
constexpr const DirectionInfo& infoNumbered(int number) { return info(*directionNumbered(number)); }

// The direction after d in the order of the numbers, from the last back to
// the first.
constexpr Direction nextDirection(Direction d) {
  return static_cast<Direction>((static_cast<int>(d) + 1) % kDirectionCount);
}

std::optional<Direction> directionNamed(std::string_view jsonName);

// A set of directions; "right" is always in it, since the first word always
// runs along the bottom row from left to right.
class DirectionSet {
 public:
  static constexpr DirectionSet all() { return DirectionSet((1u << kDirectionCount) - 1); }
  static constexpr DirectionSet only(std::initializer_list<Direction> directions) {
    uint32_t bits = 0;
    for (Direction d : directions) bits |= bit(d);
    return DirectionSet(bits);
  }
  static DirectionSet of(const std::vector<Direction>& directions) {
    DirectionSet set = only({});
    for (Direction d : directions) set = set.with(d);
    return set;
  }
  constexpr bool contains(Direction d) const { return (bits_ & bit(d)) != 0; }
  constexpr DirectionSet with(Direction d) const { return DirectionSet(bits_ | bit(d)); }
  constexpr bool operator==(const DirectionSet&) const = default;

 private:
  static constexpr uint32_t bit(Direction d) { return 1u << static_cast<int>(d); }
  constexpr explicit DirectionSet(uint32_t bits) : bits_(bits | bit(Direction::right)) {}
  uint32_t bits_;
};

}  // namespace qx::engine
