/*
 * Builds word lists, grids and puzzle files for tests, and the text a screen should show for them.
 * The setters write straight into ProgramState and keep the word count, the stored text and the
 * word slots in step. Made-up lists come from a seeded generator of their own, so they leave the
 * state's draws alone.
 */
#include "support/puzzles.h"

#include <string_view>

#include "platform/clock.h"

namespace qx::test {

void UseWords(ProgramState& s, const std::vector<std::string>& words) {
  s.wordCount = static_cast<int16_t>(words.size());
  s.storedWords.clear();
  // The redim empties all slots, so nothing of a longer earlier list remains; slot 0 stays empty
  // too.
  s.WordList.redim(s.wordCount + 1);
  for (size_t i = 0; i < words.size(); ++i) {
    s.storedWords += words[i] + " ";
    s.WordList[static_cast<int>(i) + 1] = words[i];
  }
}

void UseOrderedWords(ProgramState& s, const std::vector<std::string>& words) {
  UseWords(s, words);
  s.backtrackMark = s.wordCount;
}

PuzzleGridArray gridOfRows(const std::vector<std::string>& rows) {
  PuzzleGridArray grid;
  const int cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  grid.redim(cols, static_cast<int>(rows.size()));
  // Row 0 and column 0 exist but stay empty. Rows should be as long as the first, since that one
  // sets the width.
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
    for (int c = 1; c <= cols; ++c) grid.at(c, r) = rows[r - 1].substr(c - 1, 1);
  return grid;
}

void UseFinishedPuzzle(ProgramState& s, const std::vector<std::string>& rows,
                       const std::vector<std::string>& words, const std::string& firstWord) {
  s.gridRows = static_cast<int16_t>(rows.size());
  s.gridCols = static_cast<int16_t>(rows.empty() ? 0 : rows[0].size());
  s.PuzzleGrid = gridOfRows(rows);
  UseWords(s, words);
  s.firstWordText = firstWord;
}

std::string GridRow(const ProgramState& s, int r) {
  std::string row;
  for (int c = 1; c <= s.gridCols; ++c) row += s.PuzzleGrid.at(c, r);
  return row;
}

std::string FramedRow(int left, const std::string& cells) {
  const std::string vertical(1, static_cast<char>(186));
  // No blanks follow the right edge, which suits a comparison with ScriptedConsole::text(). The
  // column must be at least 1.
  return std::string(left - 1, ' ') + vertical + cells + vertical;
}

// The draw lies in the middle of the letter's share of 0 to 1, away from rounding at its edges: C
// gives 2.5 / 26, about 0.096.
double FillDraw(char letter) { return (letter - 'A' + 0.5) / 26.0; }

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string equalWordsPuzzleFile(int count, int length) {
  const std::string word(static_cast<size_t>(length), 'A');
  std::string storedWords;
  for (int i = 0; i < count; ++i) storedWords += word + " ";
  // Numbers carry a blank or a minus sign in front and a blank behind. Each slot takes six lines,
  // so the file has 32 lines and six more for each word.
  std::vector<std::string> lines = {storedWords, "Equal words", "EQUAL.PUZ",
                                    " " + std::to_string(count) + " "};
  lines.insert(lines.end(), {"", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "});  // slot 0
  for (int i = 0; i < count; ++i) lines.insert(lines.end(), {word, "-1 ", " 1 ", " 1 ", " 1 ", " 1 "});
  lines.insert(lines.end(), {" 19 ", " 19 "});
  lines.insert(lines.end(), 19, std::string(19, 'A'));
  lines.push_back(word);
  return crlfLines(lines);
}

const std::vector<std::string> kDemonstrationWords = {
    "APPLICATION", "INTERFACE", "VARIABLE", "SOFTWARE", "LANGUAGE", "KEYBOARD", "HARDWARE", "HARDDISK",
    "DISKETTE",    "COMPUTER",  "COMPILER", "TURNKEY",  "PROGRAM",  "PRINTER",  "MONITOR",  "FORTRAN",
    "EXECUTE",     "SERIAL",    "SCREEN",   "PASCAL",   "MEMORY",   "LINKER",   "FLOPPY",   "VIDEO",
    "MOUSE",       "DRIVE",     "COBOL",    "CLOCK",    "BASIC",    "BYTE",     "DOS",      "CPU"};

namespace {

// Each letter about as often as in English text.
constexpr std::string_view kLetterPool =
    "AAAAAAAAAAAAAAAAABBBCCCCCCDDDDDDDDDEEEEEEEEEEEEEEEEEEEEEEEEEFFFFGGGGHHHHHHHHHHHHIIIIIIIIIIIIIII"
    "JKLLLLLLLLMMMMMNNNNNNNNNNNNNNOOOOOOOOOOOOOOOOPPPPQRRRRRRRRRRRRSSSSSSSSSSSSSTTTTTTTTTTTTTTTTTTUUUUUU"
    "VVWWWWXYYYYZ";

}  // namespace

std::string dictionaryLikeWords(int count, double seed) {
  SeededRandom random;
  random.seed(seed);
  std::string words;
  for (int w = 0; w < count; ++w) {
    // One draw sets the length and one more each letter, so an added draw would change the rest of
    // the list. A draw of 0.5 gives 3 + 4 = 7 letters.
    const int length = 3 + static_cast<int>(random.next() * 9);
    for (int i = 0; i < length; ++i)
      words += kLetterPool[static_cast<size_t>(random.next() * static_cast<double>(kLetterPool.size()))];
    words += ' ';
  }
  return words;
}

std::string wordsNoSearchPlaces() {
  std::string words = dictionaryLikeWords(kLongSearchWords, kLongSearchSeed);
  // Folds N to Z onto A to M and keeps the lengths: T, at 19, becomes G, at 6.
  for (char& c : words)
    if (c != ' ') c = static_cast<char>('A' + (c - 'A') % 13);
  return words + "NOPQ RSTU VWXY ZNOP\n";
}

}  // namespace qx::test
