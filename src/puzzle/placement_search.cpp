#include "puzzle/placement_search.h"

#include "puzzle/directional_placer.h"
#include "puzzle/puzzle_display.h"
#include "screen/rounding.h"
#include "screen/screen_common.h"

namespace qx {

namespace {

// How a run of levels over one first word ended.
enum class LevelsEnd { finished, escaped, firstWordDone, impossible };

void emptyGrid(ProgramState& s) {
  for (int col = 1; col <= s.gridCols; ++col)
    for (int r = 1; r <= s.gridRows; ++r) s.PuzzleGrid.at(col, r).assign(1, static_cast<char>(emptyCellMark));
}

// Puts word firstWordIndex into the bottom row, ending at the right edge, as
// level 1. A word longer than the grid is wide cannot go there: false.
bool placeFirstWord(ProgramState& s) {
  Console& c = s.console;
  emptyGrid(s);
  const std::string& word = s.WordList[s.firstWordIndex];
  const int n = static_cast<int>(word.size());
  if (n > s.gridCols || s.gridRows < 1) {
    c.write("First word is ");
    c.write(word);
    c.endLine();
    return false;
  }
  // The line naming the first word is not written when the screen is
  // cleared right after it: nobody could see it.
  s.firstWordText = word;
  s.PlacementStack.at(1, stack::wordIndex) = s.firstWordIndex;
  s.PlacementStack.at(1, stack::direction) = 1;
  s.PlacementStack.at(1, stack::startCol) = static_cast<int16_t>(s.gridCols - n + 1);
  s.PlacementStack.at(1, stack::startRow) = s.gridRows;
  WriteStackedWord(s, 1);
  c.clear();
  PuzzleDisplay(s);
  s.PlacedFlags[s.firstWordIndex] = -1;
  s.searchLevel = 1;
  return true;
}

bool allPlaced(const ProgramState& s) {
  for (int i = 1; i <= s.wordCount; ++i)
    if (s.PlacedFlags[i] == 0) return false;
  return true;
}

// A direction from 1 to 8, each equally likely.
int16_t drawStartDirection(ProgramState& s) {
  long d = 0;
  while (d < 1 || d > 8) d = roundHalfEven(s.random.next() * 10);
  return static_cast<int16_t>(d);
}

// The word being tried, with the program's name and the puzzle's title.
void showTrialWord(ProgramState& s) {
  Console& c = s.console;
  c.locate(22, 1);
  c.write(s.WordList[s.trialWord]);
  c.write(kTenSpaces);
  c.locate(22, 34);
  c.write(kProgramName);
  c.write(" ");
  c.write(s.authorTag);
  c.locate(23, 34);
  c.write("Making: ");
  c.setColour(s.highlightColour, 0);
  c.write(s.puzzleTitle);
  c.setNormalColour();
}

void takeOut(ProgramState& s, int level) { s.PlacedFlags[s.PlacementStack.at(level, stack::wordIndex)] = 0; }

// Fills level after level above the first word, backtracking as needed.
LevelsEnd searchLevels(ProgramState& s, PlacementScan& scan) {
  for (;;) {
    ++s.searchLevel;
    if (allPlaced(s)) return LevelsEnd::finished;
    s.startDirection = drawStartDirection(s);
    s.direction = s.startDirection;
    s.trialWord = 0;
    bool placed = false;
    while (!placed) {
      ++s.trialWord;
      s.PlacementStack.at(s.searchLevel, stack::wordIndex) = s.trialWord;
      if (s.trialWord == s.wordCount + 1) {
        Backtrack(s);
        if (s.searchLevel == 1) return LevelsEnd::firstWordDone;
        // Only a mark under 2 leads below level 1; nothing is left to try then.
        if (s.searchLevel < 1) return LevelsEnd::impossible;
        scan.board.load(s);
        scan.gridDrawn(s);
        continue;
      }
      if (s.PlacedFlags[s.trialWord] != 0) continue;
      showTrialWord(s);
      for (;;) {
        DirectionalPlacer(s, scan);
        if (s.PlacedFlags[s.trialWord] != 0) {
          placed = true;
          break;
        }
        // A key check may paint: the screen must be complete first.
        scan.status.show(s, scan.board);
        if (s.console.readKey() == key::Esc) return LevelsEnd::escaped;
        s.direction = static_cast<int16_t>(s.direction % 8 + 1);
        if (s.direction == s.startDirection) break;
      }
    }
  }
}

void notPossible(ProgramState& s) {
  Console& c = s.console;
  c.locate(24, 34);
  c.setColour(s.warningColour, 0);
  c.write("Not Possible");
  c.locate(25, 34);
  c.setColour(s.highlightColour, 0);
  c.write("Press any key to continue");
  c.setNormalColour();
  WaitForKey(s);
}

}  // namespace

void Backtrack(ProgramState& s) {
  ++s.backtracksMade;
  --s.searchLevel;
  while (s.searchLevel >= 1 && s.backtrackMark <= s.searchLevel) {
    takeOut(s, s.searchLevel);
    --s.searchLevel;
  }
  s.backtrackMark = s.searchLevel;
  if (s.searchLevel <= 1) return;
  takeOut(s, s.searchLevel);
  // The empty frame is drawn over by the rebuilt grid before anyone could
  // see it, so only the rebuilt grid is drawn.
  emptyGrid(s);
  for (int level = 1; level < s.searchLevel; ++level) WriteStackedWord(s, level);
  PuzzleDisplay(s);
  s.trialWord = s.PlacementStack.at(s.searchLevel, stack::wordIndex);
}

void PlacementSearch(ProgramState& s) {
  PlacementScan scan;
  for (s.firstWordIndex = 1; s.firstWordIndex <= s.wordCount;) {
    const bool placed = placeFirstWord(s);
    if (placed) {
      scan.board.load(s);
      scan.gridDrawn(s);
    }
    const LevelsEnd end = placed ? searchLevels(s, scan) : LevelsEnd::firstWordDone;
    switch (end) {
      case LevelsEnd::finished: RandomFill(s); return;
      case LevelsEnd::escaped: return;
      case LevelsEnd::impossible: notPossible(s); return;
      case LevelsEnd::firstWordDone:
        s.PlacedFlags[s.firstWordIndex] = 0;
        ++s.firstWordIndex;
        s.backtrackMark = s.wordCount;
        if (s.firstWordIndex > s.wordCount) {
          notPossible(s);
          return;
        }
        break;
    }
  }
}

}  // namespace qx
