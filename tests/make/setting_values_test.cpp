/*
 * Checks the functions that turn the text of a setting into a value: whole numbers, direction
 * lists and levels, grid sizes, paper names and titles. Text that does not fit is refused, never
 * bent to the nearest value. Numbers, sizes and papers then give an empty optional, while
 * direction lists and titles also carry a problem worded for the user, compared here in full.
 */
#include "make/setting_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qx {
namespace {

// Both bounds are allowed values. Only digits are read, so signs, blanks and decimals are refused,
// but leading zeros are harmless: 007 is 7.
TEST(SettingValues, WholeNumbersWithinTheirBounds) {
  struct Case {
    const char* text;
    uint64_t least, most;
    std::optional<uint64_t> value;
  };
  const Case cases[] = {
      {"80", 1, 999, 80},
      {"1", 1, 999, 1},
      {"999", 1, 999, 999},
      {"0", 1, 999, std::nullopt},
      {"1000", 1, 999, std::nullopt},
      {"007", 1, 999, 7},
      {"", 1, 999, std::nullopt},
      {"-5", 1, 999, std::nullopt},
      {"+5", 1, 999, std::nullopt},
      {" 5", 1, 999, std::nullopt},
      {"5%", 1, 999, std::nullopt},
      {"4.5", 1, 999, std::nullopt},
      {"4294967295", 0, UINT32_MAX, 4294967295u},
      {"4294967296", 0, UINT32_MAX, std::nullopt},
      {"18446744073709551616", 0, UINT64_MAX, std::nullopt},  // would wrap to 0
      {"99999999999999999999999", 0, UINT64_MAX, std::nullopt},
      {"9", 0, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A number too large must be refused before it wraps: 18446744073709551616 is 2 to the 64th,
    // which 64 bits would turn into 0, a value within the bounds of its case.
    EXPECT_EQ(wholeNumber(c.text, c.least, c.most), c.value);
  }
}

TEST(SettingValues, DirectionListsLevelsAndGridSizes) {
  using engine::Direction;
  using List = std::vector<Direction>;
  EXPECT_EQ(directionList("right").directions, List{Direction::right});
  // The directions come back in the order typed, not in a fixed one.
  EXPECT_EQ(directionList("down,right").directions, (List{Direction::down, Direction::right}));
  EXPECT_EQ(directionList("right,up-left,down-left,up-right,down-right,left,up").directions,
            (List{Direction::right, Direction::upLeft, Direction::downLeft, Direction::upRight,
                  Direction::downRight, Direction::left, Direction::up}));
  const std::string named =
      "; the directions are right, down, down-right, up-left, left, up, down-left, up-right";
  // An empty text is told that right is needed, while an empty name beside a comma is quoted as no
  // direction. Names are matched exactly, so a capital or a blank after the comma is refused.
  const struct {
    const char* text;
    std::string problem;
  } bad[] = {
      {"", kDirectionsNeedRight},
      {"down,left", kDirectionsNeedRight},
      {"right,", "\"\" is not a direction" + named},
      {",right", "\"\" is not a direction" + named},
      {"Right", "\"Right\" is not a direction" + named},
      {"right, down", "\" down\" is not a direction" + named},
      {"diagonal", "\"diagonal\" is not a direction" + named},
      {"down,right,down", "\"down\" is named twice"},
  };
  for (const auto& c : bad) {
    EXPECT_EQ(directionList(c.text).problem, c.problem) << c.text;
    // No part of a refused list is handed back: down,right,down gives nothing, though its first
    // two names are good.
    EXPECT_TRUE(directionList(c.text).directions.empty()) << c.text;
  }

  EXPECT_EQ(levelDirections(1), engine::DirectionSet::only({Direction::right, Direction::down}));
  // The second level keeps the two directions of the first and adds the diagonals that run to the
  // right, so words still read from left to right or straight down.
  EXPECT_EQ(levelDirections(2), engine::DirectionSet::only({Direction::right, Direction::down,
                                                            Direction::downRight, Direction::upRight}));
  EXPECT_EQ(levelDirections(kDefaultLevel), engine::DirectionSet::all());

  EXPECT_EQ(gridSizeNamed("12x10"), (engine::GridSize{12, 10}));
  EXPECT_EQ(gridSizeNamed("2X2"), (engine::GridSize{2, 2}));
  EXPECT_EQ(gridSizeNamed("40x40"), (engine::GridSize{40, 40}));
  // As people write them: blanks about the x, and one side for a square.
  EXPECT_EQ(gridSizeNamed("12 x 10"), (engine::GridSize{12, 10}));
  EXPECT_EQ(gridSizeNamed(" 15X15 "), (engine::GridSize{15, 15}));
  EXPECT_EQ(gridSizeNamed("15"), (engine::GridSize{15, 15}));
  // A side runs from 2 to 40, so 1x5 and 5x41 fall just outside, and 41 and 1 fail in the same way
  // as squares. Blanks are allowed about the x but not inside a number, as in 1 2x10.
  for (const char* bad :
       {"1x5", "5x41", "41", "1", "", " ", "12x", "x10", "12x10x3", "12 by 10", "-3x4", "1 2x10"})
    EXPECT_EQ(gridSizeNamed(bad), std::nullopt) << bad;
}

TEST(SettingValues, PaperNamesInAnyCase) {
  EXPECT_EQ(paperNamed("a4"), Paper::A4);
  EXPECT_EQ(paperNamed("Letter"), Paper::Letter);
  EXPECT_EQ(paperNamed("a5"), std::nullopt);
  EXPECT_EQ(paperNamed(""), std::nullopt);
}

TEST(SettingValues, TitlesRefuseEveryControlCharacterNulIncluded) {
  // Kept as typed: code page 437's characters and Latin, Greek and Cyrillic letters.
  for (const char* typed : {"Pets \xC3\xA9t\xC3\xA9", "Τα ζώα", "Звери", "Żółw ♥"})
    EXPECT_EQ(titleValue(typed).text, typed);
  // The length 3 is passed because a string built from the bare literal would end at the NUL and
  // be the good title "a". The literal after \xFF is split because b is a hex digit and would be
  // read as part of the escape.
  for (const std::string& typed :
       {std::string("a\0b", 3), std::string("a\x01b"), std::string("a\tb"), std::string("日本"),
        std::string("a\xFF"
                    "b")}) {
    const TitleValue title = titleValue(typed);
    // The size is printed in place of the text, which may hold control characters or broken UTF-8.
    EXPECT_EQ(title.text, std::nullopt) << typed.size();
    EXPECT_EQ(
        title.problem,
        "a title holds only characters the sheets show: those of code page 437, the program's character "
        "set, and Latin, Greek and Cyrillic letters");
  }
  // A line break has a message of its own, not the one about characters the sheets show.
  EXPECT_EQ(titleValue("two\nlines").problem, "a title is one line");
  // Counted in characters, not bytes.
  std::string alphas;
  // Each alpha takes two bytes, so 39 of them make 78 bytes and still fit; the fortieth is one
  // character too many.
  for (int i = 0; i < 39; ++i) alphas += "\u03b1";
  EXPECT_EQ(titleValue(alphas).text, alphas);
  EXPECT_EQ(titleValue(alphas + "\u03b1").problem, "a title has at most 39 characters");
}

}  // namespace
}  // namespace qx
