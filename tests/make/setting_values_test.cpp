#include "export/option_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/failure.h"

namespace qx {
namespace {

TEST(OptionValues, WholeNumbersWithinTheirBounds) {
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
    EXPECT_EQ(wholeNumber(c.text, c.least, c.most), c.value);
  }
}

TEST(OptionValues, DirectionListsLevelsAndGridSizes) {
  using engine::Direction;
  using List = std::vector<Direction>;
  EXPECT_EQ(directionList("right"), List{Direction::right});
  EXPECT_EQ(directionList("down,right,down"), (List{Direction::down, Direction::right}));
  EXPECT_EQ(directionList("up-left,down-left,up-right,down-right,left,up"),
            (List{Direction::upLeft, Direction::downLeft, Direction::upRight, Direction::downRight, Direction::left,
                  Direction::up}));
  for (const char* bad : {"", "right,", ",right", "Right", "right, down", "diagonal"})
    EXPECT_EQ(directionList(bad), std::nullopt) << bad;

  EXPECT_EQ(levelDirections(1), engine::DirectionSet::only({Direction::right, Direction::down}));
  EXPECT_EQ(levelDirections(2), engine::DirectionSet::only({Direction::right, Direction::down, Direction::downRight,
                                                            Direction::upRight}));
  EXPECT_EQ(levelDirections(kDefaultLevel), engine::DirectionSet::all());

  EXPECT_EQ(gridSizeNamed("12x10"), (engine::GridSize{12, 10}));
  EXPECT_EQ(gridSizeNamed("2X2"), (engine::GridSize{2, 2}));
  EXPECT_EQ(gridSizeNamed("40x40"), (engine::GridSize{40, 40}));
  for (const char* bad : {"1x5", "5x41", "12", "12x", "x10", "12x10x3", "12 x 10", "-3x4"})
    EXPECT_EQ(gridSizeNamed(bad), std::nullopt) << bad;
}

TEST(OptionValues, PaperNamesInAnyCase) {
  EXPECT_EQ(paperNamed("a4"), Paper::A4);
  EXPECT_EQ(paperNamed("Letter"), Paper::Letter);
  EXPECT_EQ(paperNamed("a5"), std::nullopt);
  EXPECT_EQ(paperNamed(""), std::nullopt);
}

TEST(OptionValues, PathsBecomeProgramNamesAndKeySvgNames) {
  EXPECT_EQ(programFileName("out/sheets/cats.puz"), "out\\sheets\\cats.puz");
  EXPECT_EQ(programFileName("/tmp/x.pdf"), "\\tmp\\x.pdf");
  EXPECT_EQ(programFileName("caf\xC3\xA9.puz"), "caf\x82.puz");      // code page 437
  EXPECT_THROW(programFileName("\xE6\x97\xA5.puz"), PlatformError);  // not in the code page: never "?.puz"
  EXPECT_THROW(programFileName("caf\xC3.puz"), PlatformError);       // not UTF-8
  EXPECT_EQ(keySvgName("out/cats.svg"), "out/cats-key.svg");
  EXPECT_EQ(keySvgName("CATS.SVG"), "CATS-key.svg");
  EXPECT_EQ(keySvgName("cats"), "cats-key.svg");
}

TEST(OptionValues, EachPuzzleOfASetHasANumberedName) {
  struct Case {
    const char* path;
    int number;
    const char* named;
  };
  const Case cases[] = {
      {"pets.svg", 2, "pets-2.svg"},     {"out/pets.sheet.txt", 10, "out/pets.sheet-10.txt"},
      {"pets", 1, "pets-1"},             {"out.d/pets", 3, "out.d/pets-3"},
      {"out\\.hidden", 1, "out\\.hidden-1"}, {"PETS.PUZ", 30, "PETS-30.PUZ"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberedName(c.path, c.number), c.named) << c.path;
}

}  // namespace
}  // namespace qx
