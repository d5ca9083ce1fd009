/*
 * Checks that the demonstration title and its 32 words reach the program state and that the header
 * is drawn, with the title read first and the words after it on the same state.
 */
#include <gtest/gtest.h>

#include "support/test_state.h"
#include "words/word_list.h"

namespace qx {
namespace {

const char* const kBuiltIn[] = {
    "COMPUTER", "DISKETTE", "HARDDISK", "KEYBOARD", "CPU",         "VIDEO",     "MEMORY",   "CLOCK",
    "BYTE",     "DOS",      "BASIC",    "TURNKEY",  "APPLICATION", "MONITOR",   "PASCAL",   "FLOPPY",
    "VARIABLE", "DRIVE",    "LANGUAGE", "EXECUTE",  "PROGRAM",     "INTERFACE", "HARDWARE", "SOFTWARE",
    "SERIAL",   "PRINTER",  "SCREEN",   "MOUSE",    "COBOL",       "FORTRAN",   "COMPILER", "LINKER"};

// The same words are checked in two forms: one text with a blank behind each word, the last
// included, and a list counted from 1 that keeps an empty slot 33 behind word 32.
void expectBuiltInWords(const ProgramState& s) {
  std::string text;
  for (const char* w : kBuiltIn) text += std::string(w) + ' ';
  EXPECT_EQ(s.storedWords, text);
  ASSERT_EQ(s.wordCount, 32);
  ASSERT_EQ(s.WordList.lastIndex(), 33);
  for (int i = 1; i <= 32; ++i) EXPECT_EQ(s.WordList[i], kBuiltIn[i - 1]) << "slot " << i;
  EXPECT_EQ(s.WordList[33], "");
}

TEST(BuiltInWords, TitleThenTheThirtyTwoWordsUpperCasedInTableOrder) {
  test::TestState t;
  t.s.puzzleTitle = "Old";
  ReadBuiltInTitle(t.s);
  EXPECT_EQ(t.s.puzzleTitle, "Computer Terms");
  LoadBuiltInWords(t.s);
  expectBuiltInWords(t.s);
  EXPECT_EQ(t.s.backtrackMark, 32);
  // The header on rows 1 to 3, row 4 left empty, nothing else.
  EXPECT_EQ(t.console.text(1).substr(0, 16), "  Computer Terms");
  EXPECT_EQ(t.console.charAt(3, 80), 196);
  EXPECT_EQ(t.console.text(4), "");
  EXPECT_EQ(t.console.row(), 5);
  EXPECT_EQ(t.console.col(), 1);
}

TEST(BuiltInWords, ASecondDemonstrationReadsTheSameWordsAgain) {
  test::TestState t;
  // Both rounds share one state, so words appended to the first round's text, or a read that went
  // on behind the last word, would fail here.
  for (int run = 0; run < 2; ++run) {
    ReadBuiltInTitle(t.s);
    EXPECT_EQ(t.s.puzzleTitle, "Computer Terms");
    LoadBuiltInWords(t.s);
    expectBuiltInWords(t.s);
  }
}

}  // namespace
}  // namespace qx
