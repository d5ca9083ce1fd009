/*
 * Checks the cursor and scrolling rules of a screen of 25 rows by 80 columns, by writing to a
 * fresh Screen and reading back its cells and cursor. Rows and columns count from 1, and column 81
 * means that the row is full and the wrap is still pending. The wrap waits for the next character,
 * so filling a row does not scroll by itself. A line end on row 24 or 25 scrolls the rows above 25
 * and leaves the cursor on row 24.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "support/error_number.h"

namespace qx {
namespace {

std::string trimmed(const Screen& s, int row) {
  std::string t = s.rowText(row);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string is
  // erased.
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

TEST(Screen, EightyCharactersAndALineEndAdvanceOneRow) {
  Screen s;
  s.write(std::string(80, 'x'));
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 81);  // pending behind column 80
  s.endLine();
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, CharacterWrittenWhilePendingContinuesOnTheNextRow) {
  Screen s;
  s.write(std::string(80, 'x') + "y");
  EXPECT_EQ(s.charAt(2, 1), 'y');
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(s.col(), 2);
}

TEST(Screen, WritingRow25Column80DoesNotScroll) {
  Screen s;
  s.locate(1, 1);
  s.write("top");
  s.locate(25, 1);
  s.write(std::string(80, '='));
  EXPECT_EQ(trimmed(s, 1), "top");
  EXPECT_EQ(s.charAt(25, 80), '=');
  EXPECT_EQ(s.row(), 25);
}

TEST(Screen, LineEndOnRow25ScrollsRows1To24AndKeepsRow25) {
  Screen s;
  for (int r = 1; r <= 25; ++r) {
    s.locate(r, 1);
    s.write("row" + std::to_string(r));
  }
  s.locate(25, 10);
  s.endLine();
  EXPECT_EQ(trimmed(s, 1), "row2");
  EXPECT_EQ(trimmed(s, 23), "row24");
  EXPECT_EQ(trimmed(s, 24), "");
  EXPECT_EQ(trimmed(s, 25), "row25");
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, LineEndOnRow24Scrolls) {
  Screen s;
  s.write("first");
  s.locate(24, 1);
  s.write("last");
  s.endLine();
  EXPECT_EQ(trimmed(s, 1), "");
  EXPECT_EQ(trimmed(s, 23), "last");
  EXPECT_EQ(s.row(), 24);
}

TEST(Screen, WrapFromPendingOnRow24ScrollsLikeALineEnd) {
  Screen s;
  s.write("first");
  s.locate(24, 1);
  // The 80 characters leave the cursor pending on row 24; the b then scrolls them up to row 23 and
  // lands in column 1.
  s.write(std::string(80, 'a') + "b");
  EXPECT_EQ(trimmed(s, 1), "");
  EXPECT_EQ(s.charAt(23, 80), 'a');
  EXPECT_EQ(s.charAt(24, 1), 'b');
}

TEST(Screen, MovingToAnEarlierColumnContinuesOnTheNextRow) {
  Screen s;
  s.locate(3, 40);
  s.moveToColumn(34);
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 34);
  s.write("x");
  EXPECT_EQ(s.charAt(4, 34), 'x');
}

TEST(Screen, MovingToALaterColumnWritesBlanksInTheCurrentColour) {
  Screen s;
  s.write("ab");
  s.setColour(15, 0);
  s.moveToColumn(6);
  EXPECT_EQ(s.col(), 6);
  // The text ends in column 2, so the blanks fill columns 3 to 5, and column 4 has the new colour.
  EXPECT_EQ(s.cellAt(1, 4).fg, 15);
  EXPECT_EQ(s.charAt(1, 4), ' ');
  s.moveToColumn(6);  // already there: nothing
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 6);
}

TEST(Screen, NegativeBlankCountWritesNothing) {
  Screen s;
  s.writeBlanks(-3);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, IntegerFormat) {
  struct Case {
    long value;
    const char* text;
  } cases[] = {{0, " 0 "}, {53, " 53 "}, {-1, "-1 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
  for (const auto& c : cases) EXPECT_EQ(integerText(c.value), c.text) << c.value;
}

TEST(Screen, ClearBlanksAllAndHomesTheCursor) {
  Screen s;
  s.locate(25, 80);
  s.write("z");
  s.clear();
  EXPECT_EQ(s.charAt(25, 80), ' ');
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, CellsKeepCodeAndColour) {
  Screen s;
  s.setColour(31, 0);
  s.writeChar(219);
  EXPECT_EQ(s.cellAt(1, 1), (Cell{219, 31, 0}));
}

TEST(Screen, LocateToColumn81RestoresThePendingCursor) {
  Screen s;
  s.locate(5, 75);
  // Six characters from column 75 fill the row up to column 80, so the column saved next is 81.
  s.write("abcdef");
  int row = s.row(), col = s.col();
  s.locate(1, 1);
  s.locate(row, col);
  s.write("g");
  EXPECT_EQ(s.charAt(6, 1), 'g');
}

TEST(Screen, PositionsOutsideTheScreenAreIllegal) {
  Screen s;
  // Column 81 is accepted as the pending position, so 82 is the first one refused.
  for (const std::pair<int, int>& at : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 82}}) {
    EXPECT_EQ(test::errorNumberOf([&] { s.locate(at.first, at.second); }), err::IllegalFunctionCall)
        << at.first << "," << at.second;
  }
}

}  // namespace
}  // namespace qx
