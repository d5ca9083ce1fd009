/*
 * Checks where the header, the frame and the key wait leave their marks on an 80-column text
 * screen. Each test runs the routine on the scripted console of its own TestState, then reads the
 * cells back. Rows and columns count from 1, but offsets into a row's text count from 0, so offset
 * 33 is column 34.
 */
#include "screen/screen_common.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/rounding.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::TestState;

const std::string kRule(80, '\xC4');

// The pairs fit 40 less half the length, halves rounded to even: 9 gives 40 - 4 = 36 and 11 gives
// 40 - 6 = 34.
TEST(CentreColumn, HalvesGoToTheEvenNeighbour) {
  const std::pair<int, int> lengthToColumn[] = {{9, 36}, {11, 34}, {13, 34}, {25, 28}, {71, 4}, {70, 5}};
  for (auto [length, column] : lengthToColumn) EXPECT_EQ(centreColumn(length), column) << length;
}

TEST(ScreenHeader, EmptyTitleKeepsTheNameAtColumn34) {
  TestState t;
  t.s.puzzleTitle = "";
  ScreenHeader(t.s);
  const std::string first = t.console.text(1);
  EXPECT_EQ(first.substr(0, 33), std::string(33, ' '));
  EXPECT_EQ(first.substr(33, 20), "Qx_Grid.Exe (4/7/91)");
  // text() drops trailing blanks, so this also shows that nothing follows the date, which fills
  // columns 69 to 78.
  EXPECT_EQ(first.substr(68), t.clock.date);
  EXPECT_EQ(t.console.charAt(1, 79), ' ');
  const int tagColumn = centreColumn(static_cast<int>(t.s.authorTag.size()));
  EXPECT_EQ(t.console.text(2), std::string(tagColumn - 1, ' ') + t.s.authorTag);
  EXPECT_EQ(t.console.rowText(3), kRule);
  EXPECT_EQ(t.console.cellAt(1, 34).fg, 7);
  EXPECT_EQ(t.console.cellAt(1, 69).fg, 15);
  EXPECT_EQ(t.console.cellAt(2, tagColumn).fg, 7);
}

TEST(ScreenHeader, TitleOf32OrMorePushesTheNameToTheNextRow) {
  struct Case {
    int length;
    int nameRow;
    int ruleRow;
  };
  // The title starts in column 3, so 31 letters end in column 33, just before the name; a 32nd
  // takes column 34, and name and rule move down one row.
  for (Case c : {Case{31, 1, 3}, Case{32, 2, 4}, Case{39, 2, 4}}) {
    TestState t;
    t.s.puzzleTitle = std::string(c.length, 'T');
    ScreenHeader(t.s);
    EXPECT_EQ(t.console.text(1).substr(0, 2 + c.length), "  " + t.s.puzzleTitle) << c.length;
    EXPECT_EQ(t.console.cellAt(1, 3).fg, 15);
    EXPECT_EQ(t.console.rowText(c.nameRow).substr(33, 11), "Qx_Grid.Exe") << c.length;
    EXPECT_EQ(t.console.rowText(c.nameRow).substr(68, 10), t.clock.date) << c.length;
    EXPECT_EQ(t.console.rowText(c.ruleRow), kRule) << c.length;
    EXPECT_EQ(t.console.row(), c.ruleRow + 1);
    EXPECT_EQ(t.console.col(), 1);
  }
}

TEST(ScreenHeader, NextOutputStartsRightBelowTheRule) {
  TestState t;
  t.console.endLine();
  ScreenHeader(t.s);
  t.console.write("next");
  EXPECT_EQ(t.console.text(1), "");
  EXPECT_EQ(t.console.rowText(4), kRule);
  EXPECT_EQ(t.console.text(5), "next");
}

TEST(BoxFrame, DoubleLinesRoundTheScreenWithoutScrolling) {
  TestState t;
  // Starting the header on row 2 keeps it clear of the frame's top edge.
  t.console.endLine();
  ScreenHeader(t.s);
  BoxFrame(t.s);
  EXPECT_EQ(t.console.rowText(1), "\xC9" + std::string(78, '\xCD') + "\xBB");
  EXPECT_EQ(t.console.rowText(25), "\xC8" + std::string(78, '\xCD') + "\xBC");
  for (int row = 2; row <= 24; ++row) {
    EXPECT_EQ(t.console.charAt(row, 1), 186) << row;
    EXPECT_EQ(t.console.charAt(row, 80), 186) << row;
  }
  // The frame takes the ends of the rule; the header stays where it was.
  EXPECT_EQ(t.console.rowText(4), "\xBA" + std::string(78, '\xC4') + "\xBA");
  EXPECT_EQ(t.console.rowText(2).substr(33, 11), "Qx_Grid.Exe");
  EXPECT_EQ(t.console.row(), 25);
  // Column 81 shows the cursor resting past the last cell; wrapping there would scroll the screen.
  EXPECT_EQ(t.console.col(), 81);
}

TEST(WaitForKey, ReturnsForOrdinaryAndExtendedKeys) {
  TestState t;
  t.console.keys({key::extended(key::F1Scan), key::extended(key::LeftScan), "x"});
  WaitForKey(t.s);
  WaitForKey(t.s);
  EXPECT_EQ(ReadKeyWaiting(t.s), "x");
  EXPECT_TRUE(t.console.scriptUsedUp());
  // Three waits for three keys: an extended key is taken whole by one wait.
  EXPECT_EQ(t.console.waitsServed(), 3);
}

}  // namespace
}  // namespace qx
