/*
 * Builds the sample file and puzzles for the file tests and turns a state into a form that can be
 * compared. placeWords fills the state for both puzzle builders, which have to set the grid size
 * before they call it. recordOf copies the fields that a file holds, and puzzleSnapshot renders
 * that record as bytes and adds what the bytes cannot show.
 */
#include "puzzle_samples.h"

namespace qx::test {

std::vector<std::string> twoWordFileLines() {
  // Numbers have a blank or a minus sign in front and a blank behind, because a test expects the
  // writer to give back exactly these bytes.
  return {"CAT DOG ", "Pets, big and small", "CATS.PUZ", " 2 ",
          // slot 0
          "", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ",
          // slot 1: CAT along the bottom row
          "CAT", "-1 ", " 1 ", " 1 ", " 1 ", " 2 ",
          // slot 2: DOG along the top row
          "DOG", "-1 ", " 2 ", " 1 ", " 1 ", " 1 ",
          // grid
          " 3 ", " 2 ", "DOG", "CAT", "CAT"};
}

namespace {

void placeWords(ProgramState& s, const std::vector<std::string>& words) {
  UseWords(s, words);
  s.PlacedFlags.redim(s.wordCount);
  s.PlacementStack.redim(s.wordCount);
  for (int i = 1; i <= s.wordCount; ++i) {
    s.PlacedFlags[i] = -1;
    s.PlacementStack.at(i, stack::wordIndex) = static_cast<int16_t>(i);
    // The placements are made up and do not match the letters in the grid; the remainders keep
    // them in range. Directions run from 1 to 8, so word 8 gets 8 % 8 + 1 = 1.
    s.PlacementStack.at(i, stack::direction) = static_cast<int16_t>(i % 8 + 1);
    s.PlacementStack.at(i, stack::startCol) = static_cast<int16_t>(i % s.gridCols + 1);
    s.PlacementStack.at(i, stack::startRow) = static_cast<int16_t>(i % s.gridRows + 1);
  }
  s.PuzzleGrid.redim(s.gridCols, s.gridRows);
  for (int x = 1; x <= s.gridCols; ++x)
    for (int y = 1; y <= s.gridRows; ++y) s.PuzzleGrid.at(x, y) = std::string(1, 'A' + (x * 7 + y) % 26);
  s.firstWordText = words.front();
}

}  // namespace

void buildDemonstrationSizedPuzzle(ProgramState& s) {
  std::vector<std::string> words;
  // The run of Qs grows after 26 words, which keeps the words distinct: index 0 gives AQWORD and
  // index 26 gives AQQWORD.
  for (int i = 0; i < 32; ++i)
    words.push_back(std::string(1, 'A' + i % 26) + std::string(i / 26 + 1, 'Q') + "WORD");
  s.gridCols = 17;
  s.gridRows = 16;
  placeWords(s, words);
  s.puzzleTitle = "Computer Terms";
  s.fileName = "DEMO.PUZ";
}

void buildOtherPuzzle(ProgramState& s) {
  s.gridCols = 5;
  s.gridRows = 4;
  placeWords(s, {"HORSE", "COW", "PIG"});
  s.puzzleTitle = "Farm";
  s.backtrackMark = 2;
}

PuzzleFileRecord recordOf(const ProgramState& s) {
  PuzzleFileRecord r;
  r.storedWords = s.storedWords;
  r.puzzleTitle = s.puzzleTitle;
  r.fileName = s.fileName;
  r.wordCount = s.wordCount;
  r.WordList = s.WordList;
  r.PlacedFlags = s.PlacedFlags;
  r.PlacementStack = s.PlacementStack;
  r.gridCols = s.gridCols;
  r.gridRows = s.gridRows;
  r.PuzzleGrid = s.PuzzleGrid;
  r.firstWordText = s.firstWordText;
  return r;
}

std::string puzzleSnapshot(const ProgramState& s) {
  // Arrays of the wrong length could still give the same bytes, so their bounds are added.
  return writePuzzleFile(recordOf(s)) + "backtrackMark " + std::to_string(s.backtrackMark) +
         " WordList slots " + std::to_string(s.WordList.lastIndex()) + " flags " +
         std::to_string(s.PlacedFlags.lastIndex()) + " levels " +
         std::to_string(s.PlacementStack.lastLevel()) + " grid " + std::to_string(s.PuzzleGrid.lastCol()) +
         "x" + std::to_string(s.PuzzleGrid.lastRow());
}

}  // namespace qx::test
