#include "words/word_list_editor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editor/field_editor.h"
#include "support/key_names.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::ScriptExhausted;
using test::TestState;

using namespace test::keys;

// n different two-letter words: AA AB ... AZ BA ...
std::string twoLetterWords(int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += std::string{static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26), ' '};
  return text;
}

// The state in which the main menu opens the screen.
void openOn(TestState& t, const std::string& words, int slot, int cursor = 1) {
  t.s.storedWords = words;
  t.s.editSlot = static_cast<int16_t>(slot);
  t.s.fieldCursor = static_cast<int16_t>(cursor);
}

// Runs the screen as the main menu does, on a copy of the stored words;
// gives what the screen leaves of that copy.
std::string editWords(TestState& t) {
  std::string words = t.s.storedWords;
  WordListEditor(t.s, words);
  return words;
}

// Runs the screen until it waits for a key that the script does not have;
// the field then stands where the keys left it.
void runUntilScriptEnds(TestState& t) { EXPECT_THROW(editWords(t), ScriptExhausted); }

// Row and column where the field starts: its cursor cell, the one cell above
// row 25 in the insert colour, less the cursor's place in the text.
std::pair<int, int> fieldStart(const TestState& t) {
  for (int row = 1; row < 25; ++row)
    for (int col = 1; col <= 80; ++col)
      if (t.console.cellAt(row, col).fg == 31) return {row, col - (t.s.fieldCursor - 1)};
  return {0, 0};
}

struct Move {
  const char* what;
  int words;
  int slot;
  int cursor;
  std::string key;
  int toSlot;
  int row;
  int col;
};

TEST(WordListEditor, NavigationKeysMoveTheFieldBetweenSlots) {
  const Move moves[] = {
      {"Left at the start of slot 25", 30, 25, 1, Left, 5, 8, 6},
      {"Left at the start of slot 5", 30, 5, 1, Left, 5, 8, 6},
      {"Shift+Tab at the start of slot 25", 30, 25, 1, ShiftTab, 5, 8, 6},
      {"Right behind slot 5 of 30 words", 30, 5, 3, Right, 25, 8, 30},
      {"Right behind slot 5 of 25 words", 25, 5, 3, Right, 25, 8, 30},
      {"Right behind slot 5 of 24 words", 24, 5, 3, Right, 5, 8, 6},
      {"Tab behind slot 5", 30, 5, 3, key::Tab, 25, 8, 30},
      {"Right behind slot 40 of 70 words", 70, 40, 3, Right, 60, 23, 54},
      {"Right behind slot 45 of 70 words", 70, 45, 3, Right, 45, 8, 54},
      {"Up on slot 3", 30, 3, 1, Up, 2, 5, 6},
      {"Up on slot 1", 30, 1, 1, Up, 1, 4, 6},
      {"Down on slot 19", 30, 19, 1, Down, 20, 23, 6},
      {"Down on slot 20", 30, 20, 1, Down, 21, 4, 30},
      {"Down on slot 59 of 60 words", 60, 59, 1, Down, 60, 23, 54},
      {"Down on the last word", 30, 30, 1, Down, 31, 14, 30},
      {"Down on the empty slot", 30, 31, 1, Down, 31, 14, 30},
      {"Enter on a word", 30, 2, 1, key::Enter, 3, 6, 6},
      {"Enter on the empty slot", 30, 31, 1, key::Enter, 31, 14, 30},
      {"Home on slot 17", 30, 17, 1, Home, 1, 4, 6},
      {"PgDn on slot 2", 30, 2, 1, PgDn, 2, 5, 6},
      {"End on a word", 30, 1, 1, End, 31, 14, 30},
      // Past 60 words the slots go on over pages laid out as the first.
      {"End on a word of 60", 60, 1, 1, End, 61, 4, 6},
      {"End on a word of 70", 70, 1, 1, End, 71, 14, 6},
      {"Down on slot 60 of 70 words", 70, 60, 1, Down, 61, 4, 6},
      {"Up on slot 61", 70, 61, 1, Up, 60, 23, 54},
      {"Left at the start of slot 61", 70, 61, 1, Left, 61, 4, 6},
      {"Right behind slot 100 of 130 words", 130, 100, 3, Right, 120, 23, 54},
      {"Right behind slot 101 of 130 words", 130, 101, 3, Right, 101, 4, 54},
  };
  for (const auto& m : moves) {
    TestState t;
    openOn(t, twoLetterWords(m.words), m.slot, m.cursor);
    t.console.keys({m.key});
    runUntilScriptEnds(t);
    EXPECT_EQ(t.s.editSlot, m.toSlot) << m.what;
    EXPECT_EQ(fieldStart(t), std::pair(m.row, m.col)) << m.what;
  }
}

TEST(WordListEditor, MovingAColumnSetsTheCursorToTheNearEndOfTheField) {
  TestState t;
  openOn(t, twoLetterWords(30), 25);
  t.console.keys({Left});
  runUntilScriptEnds(t);
  EXPECT_EQ(t.s.fieldCursor, 3);  // behind the two letters of the word left

  TestState u;
  openOn(u, twoLetterWords(30), 5, 3);
  u.console.keys({Right});
  runUntilScriptEnds(u);
  EXPECT_EQ(u.s.fieldCursor, 1);
}

TEST(WordListEditor, AnEmptyListShowsNoWordsAndTheFieldOnSlot1) {
  TestState t;
  openOn(t, "", 0);
  runUntilScriptEnds(t);
  EXPECT_EQ(t.s.editSlot, 1);
  EXPECT_EQ(fieldStart(t), std::pair(4, 6));
  EXPECT_EQ(t.console.charAt(4, 6), 27);  // the field's cursor behind its empty text
  for (int row = 5; row <= 23; ++row) EXPECT_EQ(t.console.text(row), "") << row;
  EXPECT_EQ(t.console.rowText(25).substr(4, 26), "To exit, press <End> twice");
}

TEST(WordListEditor, AWordTypedIntoTheEmptySlotIsAddedAndTheFieldMovesOn) {
  TestState t;
  openOn(t, "", 0);
  t.console.type("cat\r");
  runUntilScriptEnds(t);
  EXPECT_EQ(t.console.text(4), "     CAT");
  EXPECT_EQ(t.s.editSlot, 2);
  EXPECT_EQ(fieldStart(t), std::pair(5, 6));

  TestState u;
  openOn(u, "", 0);
  u.console.type("cat\r");
  u.console.keys({End});
  EXPECT_EQ(editWords(u), "");
  EXPECT_EQ(u.s.storedWords, "CAT ");
  EXPECT_EQ(u.s.wordCount, 1);
  EXPECT_EQ(u.s.WordList[1], "CAT");
  EXPECT_EQ(u.s.editSlot, 2);
  // The next field elsewhere is a plain one: Home does not end it.
  u.console.keys({Home, "x", key::Enter});
  EXPECT_EQ(EditField(u.s, {.row = 10, .col = 1}, "").text, "x");
}

TEST(WordListEditor, EndTwiceLeavesFromAWord) {
  TestState t;
  openOn(t, "CAT DOG EMU ", 1);
  t.console.keys({End, End});
  editWords(t);
  EXPECT_EQ(t.s.storedWords, "CAT DOG EMU ");
  EXPECT_EQ(t.s.wordCount, 3);
  EXPECT_EQ(t.s.editSlot, 4);
  EXPECT_TRUE(t.console.scriptUsedUp());
}

TEST(WordListEditor, EndRightAfterTypingIntoTheEmptySlotCommitsTheWord) {
  TestState t;
  openOn(t, "CAT DOG ", 3);
  t.console.type("emu");
  t.console.keys({End});
  editWords(t);
  EXPECT_EQ(t.s.storedWords, "CAT DOG EMU ");
  EXPECT_EQ(t.s.wordCount, 3);
}

TEST(WordListEditor, ErasingWord5DeletesItAndKeepsTheFieldOnSlot5) {
  TestState t;
  openOn(t, twoLetterWords(7), 5);
  t.console.keys({Del, Del, key::Enter});
  runUntilScriptEnds(t);
  EXPECT_EQ(t.s.editSlot, 5);
  EXPECT_EQ(t.console.text(8), "     AF");  // the former word 6
  EXPECT_EQ(t.console.text(9), "     AG");
  EXPECT_EQ(t.console.text(10), "");

  TestState u;
  openOn(u, twoLetterWords(7), 5);
  u.console.keys({Del, Del, key::Enter, End, End});
  editWords(u);
  EXPECT_EQ(u.s.storedWords, "AA AB AC AD AF AG ");
}

TEST(WordListEditor, TwoWordsTypedIntoOneSlotAreAddedInThatPlace) {
  TestState t;
  openOn(t, "CAT DOG ", 2);
  t.console.type("emu owl ");  // inserted in front of DOG
  t.console.keys({key::Enter, End, End});
  editWords(t);
  EXPECT_EQ(t.s.storedWords, "CAT EMU OWL DOG ");
  EXPECT_EQ(t.s.wordCount, 4);
}

TEST(WordListEditor, AnythingButLettersIsRefusedWithLettersOnly) {
  for (const std::string bad : {"1", "-", "\xE9"}) {
    TestState t;
    openOn(t, "", 0);
    t.console.type("ca" + bad + "\r\r");
    runUntilScriptEnds(t);
    EXPECT_EQ(t.console.rowText(25).substr(49, 12), "Letters Only") << bad;
    EXPECT_EQ(t.console.cellAt(25, 50).fg, 31) << bad;
    EXPECT_EQ(t.console.cellAt(25, 50).bg, 0) << bad;
    EXPECT_EQ(t.s.editSlot, 1) << bad;
    EXPECT_EQ(t.console.text(4).substr(5, 3), "CA" + bad) << bad;  // edited again as typed
  }
}

TEST(WordListEditor, TheWarningGoesOnceTheTextHoldsLettersOnly) {
  TestState t;
  openOn(t, "", 0);
  t.console.type("ca1\r\bt\r");
  t.console.keys({End});
  editWords(t);
  EXPECT_EQ(t.s.storedWords, "CAT ");
  EXPECT_EQ(t.console.rowText(25).substr(49, 12), std::string(12, ' '));
}

TEST(WordListEditor, AWordPastThe60thIsShownWholeAndStaysEditable) {
  // The 61st slot opens a second page: the word typed there is shown whole,
  // is still there after Enter, and is counted only as it can be seen.
  TestState t;
  openOn(t, twoLetterWords(60), 61);
  t.console.type("qrst");
  t.console.keys({key::Enter});
  runUntilScriptEnds(t);
  EXPECT_EQ(t.console.rowText(4).substr(5, 6), "QRST  ");
  EXPECT_EQ(t.console.rowText(6).substr(0, 30), std::string(30, ' '));  // no word of the first page
  EXPECT_EQ(t.s.wordCount, 61);
  EXPECT_EQ(t.s.editSlot, 62);
  EXPECT_EQ(fieldStart(t), std::pair(5, 6));
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(t.console.rowText(row).substr(77), "   ") << row;

  // Back on it, it can be changed like any word; Up to the first page
  // shows the first 60 again.
  const std::vector<std::string> keys = {Up, Del, key::Enter, Up, Up};
  TestState u;
  openOn(u, twoLetterWords(60) + "QRST ", 62);
  u.console.keys(keys);
  runUntilScriptEnds(u);
  EXPECT_EQ(u.s.editSlot, 60);
  EXPECT_EQ(u.console.rowText(4).substr(5, 2), "AA");
  EXPECT_EQ(u.console.rowText(23).substr(53, 2), "CH");

  TestState v;
  openOn(v, twoLetterWords(60) + "QRST ", 62);
  v.console.keys(keys);
  v.console.keys({End, End});
  editWords(v);
  EXPECT_EQ(v.s.storedWords, twoLetterWords(60) + "RST ");
  EXPECT_EQ(v.s.wordCount, 61);
}

TEST(WordListEditor, ALongerListShowsItsFirst60WordsAndTheRestOnTheNextPage) {
  std::string words = twoLetterWords(59) + std::string(30, 'L') + ' ' + twoLetterWords(10);
  TestState t;
  openOn(t, words, 1);
  runUntilScriptEnds(t);
  EXPECT_EQ(t.console.rowText(23).substr(53), std::string(24, 'L') + "   ");  // cut to its slot
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(t.console.rowText(row).substr(77), "   ") << row;
  EXPECT_EQ(t.console.text(24), "");

  TestState p;
  openOn(p, words, 61);
  runUntilScriptEnds(p);
  for (int slot = 61; slot <= 70; ++slot)
    EXPECT_EQ(p.console.rowText(slot - 57).substr(5, 3), twoLetterWords(10).substr((slot - 61) * 3, 2) + " ")
        << slot;
  EXPECT_EQ(p.console.rowText(14).substr(5, 3), "   ");

  TestState u;
  openOn(u, words, 1);
  u.console.keys({End, End});
  editWords(u);
  EXPECT_EQ(u.s.storedWords, words);
  EXPECT_EQ(u.s.wordCount, 70);
}

}  // namespace
}  // namespace qx
