/*
 * Checks the sort of the word list, longest first and from Z to A among equal lengths, together
 * with the screen that shows it at work. The tests put words into the state, run the sort or draw
 * a single slot, then read back both the list and the console's cells. What stands on the screen
 * depends on which slots the sort drew, so list and screen are checked apart.
 */
#include "words/sort_words.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/grid_sizing.h"
#include "state/grid_cells.h"
#include "support/test_state.h"
#include "words/word_list.h"

namespace qx {
namespace {

// Fills the list from slot 1 and leaves one empty slot behind the last word, the layout the
// built-in words have too. The stored text stays as it was.
void setWords(ProgramState& s, const std::vector<std::string>& words) {
  s.wordCount = static_cast<int16_t>(words.size());
  s.WordList.redim(s.wordCount + 1);
  for (int i = 1; i <= s.wordCount; ++i) s.WordList[i] = words[i - 1];
}

std::vector<std::string> words(const ProgramState& s) {
  std::vector<std::string> list;
  for (int i = 1; i <= s.wordCount; ++i) list.push_back(s.WordList[i]);
  return list;
}

// The 20 cells of screen slot p, read back.
std::string slotText(const test::TestState& t, int row, int col) {
  // Reads cell by cell so that trailing blanks count: a slot must be blanked to its full width of
  // 20, not merely hold the word.
  std::string text;
  for (int c = col; c < col + 20; ++c) text += static_cast<char>(t.console.charAt(row, c));
  return text;
}

TEST(SortWords, TheDemonstrationWordsComeOutLongestFirstThenFromZToA) {
  test::TestState t;
  ReadBuiltInTitle(t.s);
  LoadBuiltInWords(t.s);
  SortWords(t.s);
  const std::vector<std::string> sorted = {
      "APPLICATION", "INTERFACE", "VARIABLE", "SOFTWARE", "LANGUAGE", "KEYBOARD", "HARDWARE", "HARDDISK",
      "DISKETTE",    "COMPUTER",  "COMPILER", "TURNKEY",  "PROGRAM",  "PRINTER",  "MONITOR",  "FORTRAN",
      "EXECUTE",     "SERIAL",    "SCREEN",   "PASCAL",   "MEMORY",   "LINKER",   "FLOPPY",   "VIDEO",
      "MOUSE",       "DRIVE",     "COBOL",    "CLOCK",    "BASIC",    "BYTE",     "DOS",      "CPU"};
  EXPECT_EQ(words(t.s), sorted);
  const engine::WordMeasures measures = engine::measureWords(engineWords(words(t.s)));
  EXPECT_EQ(measures.longest, 11);
  EXPECT_EQ(measures.secondLongest, 9);
  EXPECT_EQ(t.s.WordList[0], "");
  EXPECT_EQ(t.s.WordList[33], "");
  // The screen shows the final order: 23 words in the first column, the
  // rest from row 1 of the second.
  for (int p = 1; p <= 32; ++p) {
    const int row = p < 24 ? p : p - 23;
    const int col = p < 24 ? 1 : 21;
    EXPECT_EQ(slotText(t, row, col), sorted[p - 1] + std::string(20 - sorted[p - 1].size(), ' ')) << p;
  }
  EXPECT_EQ(t.s.storedWords.substr(0, 9), "COMPUTER ");  // the text keeps the order of entry
}

TEST(SortWords, UpperCasesBeforeComparing) {
  test::TestState t;
  // Unconverted, small letters rank above capitals, so "cat" would come before "Dog"; in capitals
  // DOG precedes CAT.
  setWords(t.s, {"cat", "Dog", "emu", "ZEBRA"});
  SortWords(t.s);
  EXPECT_EQ(words(t.s), (std::vector<std::string>{"ZEBRA", "EMU", "DOG", "CAT"}));
}

TEST(SortWords, TheLastWordIsShownOnlyWhenAnExchangeTouchesIt) {
  test::TestState t;
  // With no exchange, only slots 1 and 2 are drawn and row 3 stays empty. In the second list CAT
  // and YAK change places, which draws slot 3 as well.
  setWords(t.s, {"ZEBRA", "YAK", "CAT"});  // already in final order
  SortWords(t.s);
  EXPECT_EQ(t.console.text(1), "ZEBRA");
  EXPECT_EQ(t.console.text(2), "YAK");
  EXPECT_EQ(t.console.text(3), "");

  setWords(t.s, {"ZEBRA", "CAT", "YAK"});
  SortWords(t.s);
  EXPECT_EQ(t.console.text(3), "CAT");
}

TEST(SortWords, OneWordLeavesTheClearedScreenEmpty) {
  test::TestState t;
  t.console.write("old");
  // A single word has no neighbour to be compared with, so nothing is drawn, yet it is still put
  // in capitals and the old screen text is gone.
  setWords(t.s, {"word"});
  SortWords(t.s);
  EXPECT_EQ(t.s.WordList[1], "WORD");
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(t.console.text(row), "") << row;
}

TEST(ShowWordAt, SlotsFillTwentyColumnsFromTheirCorner) {
  struct Slot {
    int p, row, col;
  };
  // The first column ends at row 23, the others at row 24. From slot 24 on, the column is p / 24
  // counted from 0 and the row p % 24 + 1: slot 47 gives column 1, starting at 21, and row 24.
  const Slot slots[] = {{1, 1, 1},   {23, 23, 1},  {24, 1, 21}, {47, 24, 21},
                        {48, 1, 41}, {71, 24, 41}, {72, 1, 61}, {95, 24, 61}};
  for (const auto& slot : slots) {
    test::TestState t;
    // The screen is filled with # so that blanks written by the slot can be told from cells it
    // never touched, on either side of it.
    for (int row = 1; row <= 24; ++row) {
      t.console.locate(row, 1);
      t.console.write(std::string(80, '#'));
    }
    std::vector<std::string> list(95, "LONGWORD");
    list[slot.p - 1] = "CAT";
    setWords(t.s, list);
    ShowWordAt(t.s, slot.p);
    EXPECT_EQ(slotText(t, slot.row, slot.col), "CAT" + std::string(17, ' ')) << slot.p;
    if (slot.col > 1) {
      EXPECT_EQ(t.console.charAt(slot.row, slot.col - 1), '#') << slot.p;
    }
    if (slot.col < 61) {
      EXPECT_EQ(t.console.charAt(slot.row, slot.col + 20), '#') << slot.p;
    }
    EXPECT_EQ(t.console.row(), slot.row) << slot.p;
    EXPECT_EQ(t.console.col(), slot.col + 20) << slot.p;  // 81: pending behind the last column
  }
}

TEST(ShowWordAt, WritesNothingPastSlot95AndCutsLongWordsToTheirSlot) {
  test::TestState t;
  std::vector<std::string> list(96, "WORD");
  list[71] = std::string(25, 'L');  // slot 72 at row 1, column 61
  setWords(t.s, list);
  ShowWordAt(t.s, 96);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(t.console.text(row), "") << row;
  ShowWordAt(t.s, 72);
  // The 25 letters are cut to 20, which end exactly in column 80; the other five must not run on
  // into row 2.
  EXPECT_EQ(t.console.text(1), std::string(60, ' ') + std::string(20, 'L'));
  EXPECT_EQ(t.console.text(2), "");
}

TEST(SortWords, SortsAListLongerThanTheScreenWhole) {
  test::TestState t;
  std::vector<std::string> list;
  // Lengths repeat every 7 words and letters every 26, so a pair recurs only after 182 and all 120
  // words differ. The 25 words past slot 95 have no place on the screen but must be sorted too.
  for (int i = 0; i < 120; ++i) list.push_back(std::string(1 + i % 7, static_cast<char>('A' + i % 26)));
  setWords(t.s, list);
  SortWords(t.s);
  const auto sorted = words(t.s);
  ASSERT_EQ(sorted.size(), 120u);
  for (size_t i = 1; i < sorted.size(); ++i) {
    const auto& a = sorted[i - 1];
    const auto& b = sorted[i];
    EXPECT_TRUE(a.size() > b.size() || (a.size() == b.size() && a >= b)) << i << ": " << a << " before " << b;
  }
  EXPECT_EQ(t.console.text(25), "");  // row 25 holds no slot
  // Each step of both passes lets a painting console show the work.
  EXPECT_GE(t.console.showsOffered(), 2 * 119);
}

}  // namespace
}  // namespace qx
