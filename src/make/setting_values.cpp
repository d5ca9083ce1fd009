/*
 * Checks typed settings and turns them into values, with no state kept between calls. Numbers pass
 * through one digit parser that also bounds them, which the grid size uses for each side after
 * trimming. Titles and direction lists return the wording of the first problem found, while the
 * other parsers just return nothing.
 */
#include "make/setting_values.h"

#include <algorithm>
#include <utility>

#include "make/word_list_file.h"
#include "platform/cp437.h"

namespace qx {

std::optional<uint64_t> wholeNumber(std::string_view text, uint64_t least, uint64_t most) {
  // The largest 64-bit value has 20 digits, so longer text is refused, leading zeros included.
  if (text.empty() || text.size() > 20) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tests value * 10 + digit against the limit without computing it. With most 40, "41" stops at
    // its second digit, as 4 > (40 - 1) / 10 = 3, while "40" passes, as 4 > 40 / 10 is false.
    // Testing the digit first keeps most - digit from wrapping below zero.
    if (digit > most || value > (most - digit) / 10) return std::nullopt;  // beyond `most`; never wraps
    value = value * 10 + digit;
  }
  // The lower bound has to wait for the last digit, since the leading digits of a good number may
  // be below it.
  if (value < least) return std::nullopt;
  return value;
}

TitleValue titleValue(std::string_view typed) {
  // Tested before the character check so that a line break gets its own message.
  if (typed.find_first_of("\r\n") != std::string_view::npos) return {std::nullopt, "a title is one line"};
  // A NUL is refused as the other control characters are: the puzzle file
  // holds the title as a line of text, which a NUL would cut.
  const std::optional<size_t> length = sheetTextLength(typed);
  if (!length)
    return {std::nullopt,
            "a title holds only characters the sheets show: those of code page 437, the program's character "
            "set, and Latin, Greek and Cyrillic letters"};
  if (*length > static_cast<size_t>(kMostTitleLength))
    return {std::nullopt, "a title has at most " + std::to_string(kMostTitleLength) + " characters"};
  return {std::string(typed), {}};
}

DirectionList directionList(std::string_view text) {
  DirectionList list;
  // Empty text skips the loop and is refused below for lacking right. A trailing comma gives one
  // more pass, with an empty name.
  for (bool more = !text.empty(); more;) {
    const size_t comma = text.find(',');
    const std::string_view name = text.substr(0, comma);
    const std::optional<engine::Direction> d = engine::directionNamed(name);
    if (!d)
      return {{},
              "\"" + printableText(name, kMostQuotedCharacters) +
                  "\" is not a direction; the directions are " + directionNamesText()};
    // The name has matched a direction by now, so it is quoted as it stands, unlike the unknown
    // text above.
    if (std::find(list.directions.begin(), list.directions.end(), *d) != list.directions.end())
      return {{}, "\"" + std::string(name) + "\" is named twice"};
    list.directions.push_back(*d);
    more = comma != std::string_view::npos;
    if (more) text.remove_prefix(comma + 1);
  }
  if (std::find(list.directions.begin(), list.directions.end(), engine::Direction::right) ==
      list.directions.end())
    return {{}, kDirectionsNeedRight};
  return list;
}

std::string directionNamesText() {
  std::string names;
  for (const engine::DirectionInfo& d : engine::kDirections)
    names += (names.empty() ? "" : ", ") + std::string(d.jsonName);
  return names;
}

engine::DirectionSet levelDirections(int level) {
  using engine::Direction;
  // Levels below 1 count as 1, and those above 2 get every direction. Each level keeps the
  // directions of the one before.
  if (level <= 1) return engine::DirectionSet::only({Direction::right, Direction::down});
  if (level == 2)
    return engine::DirectionSet::only(
        {Direction::right, Direction::down, Direction::downRight, Direction::upRight});
  return engine::DirectionSet::all();
}

std::optional<engine::GridSize> gridSizeNamed(std::string_view text) {
  // Trims spaces only, not tabs; needed because the number parser refuses blanks.
  const auto trimmed = [](std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
  };
  const auto side = [&](std::string_view digits) {
    return wholeNumber(trimmed(digits), kLeastFixedSide, engine::kMostGridSide);
  };
  // Splits at the first x, so "12x10x8" leaves "10x8" as the rows, which fails as a number, and
  // "x10" fails on its empty columns.
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) {  // a square
    const std::optional<uint64_t> both = side(text);
    if (!both) return std::nullopt;
    return engine::GridSize{static_cast<int>(*both), static_cast<int>(*both)};
  }
  const std::optional<uint64_t> cols = side(text.substr(0, x)), rows = side(text.substr(x + 1));
  if (!cols || !rows) return std::nullopt;
  return engine::GridSize{static_cast<int>(*cols), static_cast<int>(*rows)};
}

std::string gridSizeText(int cols, int rows) { return std::to_string(cols) + " x " + std::to_string(rows); }

std::optional<Paper> paperNamed(std::string_view text) {
  std::string name(text);
  // Lowers A to Z by hand, so the locale plays no part and other bytes stay as they are. Nothing
  // is trimmed: " a4" is refused.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
  if (name == "a4") return Paper::A4;
  if (name == "letter") return Paper::Letter;
  return std::nullopt;
}

}  // namespace qx
