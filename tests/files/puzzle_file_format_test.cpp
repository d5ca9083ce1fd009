/*
 * Checks that puzzle file bytes turn into a record and back without loss, and that damaged bytes
 * end in a numbered error. A file holds the word text, title and name as whole lines, then the
 * word count, six items for each slot from 0 up to the count, the grid size, one line for each
 * grid row and the first word's text. The count and the grid size decide how much is read after
 * them, so most damage cases change a single line of a good file.
 */
#include "files/puzzle_file_format.h"

#include <gtest/gtest.h>

#include "puzzle_samples.h"
#include "support/error_number.h"

namespace qx::test {
namespace {

// A word text of n words.
std::string words(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "AB ";
  return text;
}

int errorOf(const std::string& bytes) {
  // A read that succeeds gives 0, which the accepted cases further down rely on.
  return errorNumberOf([&] { readPuzzleFile(bytes); });
}

TEST(PuzzleFileFormat, ReadsEveryRecordAndWritesTheSameBytesBack) {
  const std::string bytes = crlfLines(twoWordFileLines());
  PuzzleFileRecord r = readPuzzleFile(bytes);
  EXPECT_EQ(r.storedWords, "CAT DOG ");
  EXPECT_EQ(r.puzzleTitle, "Pets, big and small");
  EXPECT_EQ(r.fileName, "CATS.PUZ");
  ASSERT_EQ(r.wordCount, 2);
  // The word list has one slot more than the count: slots 0 to 2 come from the file and slot 3
  // lies beyond them.
  EXPECT_EQ(r.WordList.lastIndex(), 3);
  EXPECT_EQ(r.WordList[0], "");
  EXPECT_EQ(r.WordList[1], "CAT");
  EXPECT_EQ(r.WordList[2], "DOG");
  EXPECT_EQ(r.PlacedFlags[0], 0);
  EXPECT_EQ(r.PlacedFlags[2], -1);
  EXPECT_EQ(r.PlacementStack.at(1, stack::startRow), 2);
  EXPECT_EQ(r.PlacementStack.at(2, stack::wordIndex), 2);
  ASSERT_EQ(r.gridCols, 3);
  ASSERT_EQ(r.gridRows, 2);
  EXPECT_EQ(r.PuzzleGrid.at(1, 1), "D");
  // The grid is addressed by column and then row, so (3, 2) is the last letter of the second grid
  // line, CAT.
  EXPECT_EQ(r.PuzzleGrid.at(3, 2), "T");
  EXPECT_EQ(r.PuzzleGrid.at(0, 0), "");
  EXPECT_EQ(r.firstWordText, "CAT");
  EXPECT_EQ(writePuzzleFile(r), bytes);
}

TEST(PuzzleFileFormat, ReadsWhatTheItemRulesAllow) {
  // Lower-case words, items ended by commas on shared lines, blanks before
  // items, lone LF line ends, grid lines shorter and longer than the grid,
  // empty integer items, and a last line without its line end.
  const std::string bytes =
      "cat dog \r\n"
      "  Pets, big and small  \r\n"
      "cats.puz\n"
      "  2,\r\n"  // the comma leaves an empty item, read as slot 0's word
      " 0, 0 , 0,0\r\n"
      "\r\n"  // an empty integer item is 0
      "  cat,-1, 1,1,1,2\r\n"
      "dog\r\n-1\r\n2\r\n1\r\n1\r\n1\r\n"
      " 3 , 3\r\n"
      "DO\r\n"
      "CATS\r\n"
      "  \r\n"
      "cat";
  PuzzleFileRecord r = readPuzzleFile(bytes);
  // The word text, title and name are taken as whole lines, which keeps their commas, blanks and
  // letter case.
  EXPECT_EQ(r.storedWords, "cat dog ");
  EXPECT_EQ(r.puzzleTitle, "  Pets, big and small  ");
  EXPECT_EQ(r.fileName, "cats.puz");
  ASSERT_EQ(r.wordCount, 2);
  EXPECT_EQ(r.WordList[0], "");
  EXPECT_EQ(r.PlacedFlags[0], 0);
  // This 0 comes from the empty line: the four zeros before it filled the flag and the first three
  // placement fields.
  EXPECT_EQ(r.PlacementStack.at(0, stack::startRow), 0);
  EXPECT_EQ(r.WordList[1], "cat");
  EXPECT_EQ(r.PlacedFlags[1], -1);
  EXPECT_EQ(r.PlacementStack.at(1, stack::startRow), 2);
  EXPECT_EQ(r.WordList[2], "dog");
  EXPECT_EQ(r.PlacementStack.at(2, stack::wordIndex), 2);
  ASSERT_EQ(r.gridCols, 3);
  ASSERT_EQ(r.gridRows, 3);
  EXPECT_EQ(r.PuzzleGrid.at(2, 1), "O");
  EXPECT_EQ(r.PuzzleGrid.at(3, 1), "");   // short line: empty cell
  EXPECT_EQ(r.PuzzleGrid.at(3, 2), "T");  // long line: the rest is ignored
  EXPECT_EQ(r.PuzzleGrid.at(1, 3), "");   // blank line: every cell empty
  EXPECT_EQ(r.firstWordText, "cat");
}

TEST(PuzzleFileFormat, DamagedFilesAreRefusedWithAnErrorNumber) {
  std::vector<std::string> lines = twoWordFileLines();
  auto with = [&](size_t line, const std::string& text) {
    std::vector<std::string> changed = lines;
    changed[line] = text;
    return crlfLines(changed);
  };
  std::vector<std::string> truncated(lines.begin(), lines.end() - 1);
  // Indexes into the sample, from 0: four leading lines, then six for each of the slots 0 to 2.
  // Slot 1 starts at 10, so its flag is 11, and 4 + 6 * 3 = 22 gives the columns.
  const size_t countLine = 3, flagLine = 11, colsLine = 22, rowsLine = 23;
  struct Case {
    const char* what;
    std::string bytes;
    int code;
  } cases[] = {
      {"empty file", "", err::InputPastEnd},
      {"no first word", crlfLines(truncated), err::InputPastEnd},
      {"ends inside the word slots", crlfLines({lines.begin(), lines.begin() + 15}), err::InputPastEnd},
      {"count is text", with(countLine, "TWO"), err::IllegalFunctionCall},
      {"count with a tail", with(countLine, " 2X"), err::IllegalFunctionCall},
      {"count is a sign alone", with(countLine, "-"), err::IllegalFunctionCall},
      {"count is a fraction", with(countLine, "2.5"), err::IllegalFunctionCall},
      {"count is negative", with(countLine, "-1"), err::SubscriptOutOfRange},
      {"count beyond 16 bits", with(countLine, "40000"), err::Overflow},
      {"count far beyond 16 bits", with(countLine, "-99999999999999999999"), err::Overflow},
      {"count larger than the file", with(countLine, "30000"), err::InputPastEnd},
      {"flag is text", with(flagLine, "yes"), err::IllegalFunctionCall},
      {"25 columns", with(colsLine, "25"), err::SubscriptOutOfRange},
      {"20 rows", with(rowsLine, "20"), err::SubscriptOutOfRange},
      {"negative rows", with(rowsLine, "-2"), err::SubscriptOutOfRange},
      // The word text is counted when it is edited: a count that wraps
      // would show a negative list and break the editing.
      {"32768 words in the word text", with(0, words(32768)), err::Overflow},
      {"65537 words in the word text", with(0, words(65537)), err::Overflow},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.bytes), c.code) << c.what;
  EXPECT_EQ(errorOf(with(countLine, "+2")), 0);
  // The grid lines stay three letters long, which is allowed, so the changed width alone is
  // tested.
  EXPECT_EQ(errorOf(with(colsLine, "19")), 0);
  // 32767 is the largest signed 16-bit count, and the extra blanks around the words add nothing to
  // it.
  EXPECT_EQ(errorOf(with(0, "  " + words(32767) + "  ")), 0);
}

TEST(PuzzleFileFormat, TheLargestPuzzleTheProgramHoldsIsWithinTheReadBound) {
  PuzzleFileRecord r;
  const std::string word(80, 'W');
  r.wordCount = kMostWords;
  for (int i = 0; i < kMostWords; ++i) r.storedWords += word + ' ';
  r.puzzleTitle = std::string(80, 'T');
  r.fileName = std::string(80, 'N');
  // The arrays get the same bounds as after a read. Slot 0 is filled as well, because it goes into
  // the file too.
  r.WordList.redim(r.wordCount + 1);
  r.PlacedFlags.redim(r.wordCount);
  r.PlacementStack.redim(r.wordCount);
  for (int i = 0; i <= r.wordCount; ++i) {
    r.WordList[i] = word;
    // No 16-bit number has a longer text than -32768, so each number takes as many bytes as it
    // can.
    r.PlacedFlags[i] = -32768;
    for (int field = stack::wordIndex; field <= stack::startRow; ++field)
      r.PlacementStack.at(i, field) = -32768;
  }
  r.gridCols = r.gridRows = 19;
  r.PuzzleGrid.redim(19, 19);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) r.PuzzleGrid.at(x, y) = "Q";
  r.firstWordText = word;
  const std::string bytes = writePuzzleFile(r);
  EXPECT_LE(bytes.size(), kMostPuzzleFileBytes);
  // The lower limit ties the bound to the format: a change that makes the largest file much
  // smaller has to bring the bound down with it.
  EXPECT_GT(bytes.size(), kMostPuzzleFileBytes * 9 / 10) << "the bound is far above what can be held";
  EXPECT_EQ(writePuzzleFile(readPuzzleFile(bytes)), bytes);
}

}  // namespace
}  // namespace qx::test
