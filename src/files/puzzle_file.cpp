#include "files/puzzle_file.h"

#include <string>
#include <utility>
#include <vector>

#include "files/file_name.h"
#include "files/puzzle_file_format.h"
#include "screen/screen_common.h"
#include "state/text.h"

namespace qx {

namespace {

// The refusal block below the name field, in the highlight colour.
void refuse(ProgramState& s, const FileNameAnswer& answer, const std::vector<std::string>& messages) {
  Console& c = s.console;
  c.setColour(s.highlightColour, 0);
  c.locate(answer.fieldRow + 3, 1);
  for (const std::string& m : messages) {
    c.write(m);
    c.endLine();
  }
  c.endLine();
  c.write("Press any key to continue");
  c.endLine();
  c.setNormalColour();
  WaitForKey(s);
}

// Takes over a completely read file as the current puzzle.
void adoptRecord(ProgramState& s, PuzzleFileRecord&& r) {
  s.storedWords = std::move(r.storedWords);
  s.puzzleTitle = std::move(r.puzzleTitle);
  // The stored name is used for later saves: one that a typed name would
  // not pass (a control byte, a blank) keeps the name retrieved under.
  const std::string storedName = upperCased(r.fileName);
  if (IsAcceptableFileName(storedName)) s.fileName = storedName;
  s.wordCount = r.wordCount;
  s.WordList = std::move(r.WordList);
  s.PlacedFlags = std::move(r.PlacedFlags);
  s.PlacementStack = std::move(r.PlacementStack);
  s.gridCols = r.gridCols;
  s.gridRows = r.gridRows;
  s.PuzzleGrid = std::move(r.PuzzleGrid);
  s.firstWordText = std::move(r.firstWordText);
  // A Make Puzzle right after a retrieve behaves as after editing the list.
  s.backtrackMark = r.wordCount;
}

}  // namespace

// After the word list has changed since the last puzzle was made, the flags
// and placement rows may have fewer levels than wordCount; the missing ones
// are saved as 0, as a fresh dimensioning would hold them.
PuzzleFileRecord recordFromState(const ProgramState& s) {
  PuzzleFileRecord r;
  r.storedWords = s.storedWords;
  r.puzzleTitle = s.puzzleTitle;
  r.fileName = s.fileName;
  r.wordCount = s.wordCount;
  r.WordList.redim(s.wordCount + 1);
  r.PlacedFlags.redim(s.wordCount);
  r.PlacementStack.redim(s.wordCount);
  for (int i = 0; i <= s.wordCount; ++i) {
    if (i <= s.WordList.lastIndex()) r.WordList[i] = s.WordList[i];
    if (i <= s.PlacedFlags.lastIndex()) r.PlacedFlags[i] = s.PlacedFlags[i];
    if (i <= s.PlacementStack.lastLevel())
      for (int field = stack::wordIndex; field <= stack::startRow; ++field)
        r.PlacementStack.at(i, field) = s.PlacementStack.at(i, field);
  }
  r.gridCols = s.gridCols;
  r.gridRows = s.gridRows;
  r.PuzzleGrid = s.PuzzleGrid;
  r.firstWordText = s.firstWordText;
  return r;
}

void SavePuzzle(ProgramState& s) {
  const FileNameAnswer answer = AskFileName(s);
  if (answer.refused) return;
  std::vector<std::string> refusals;
  if (s.fileName.empty()) refusals.push_back("No Filename, save aborted.");
  if (answer.typed.empty())
    refusals.push_back("Empty new Filename interpreted as abort request, save aborted.");
  if (s.wordCount == 0) refusals.push_back("No words, save aborted.");
  if (s.gridCols == 0 || s.gridRows == 0) refusals.push_back("No puzzle, save aborted.");
  if (!refusals.empty()) {
    refuse(s, answer, refusals);
    return;
  }
  // One whole-file write: a failure leaves the old file whole, and Retry
  // writes all of it again.
  const std::string bytes = writePuzzleFile(recordFromState(s));
  s.guard.step([&] { s.files.writeAll(s.fileName, bytes); });
}

void RetrievePuzzle(ProgramState& s) {
  const FileNameAnswer answer = AskFileName(s);
  if (answer.refused) return;
  std::vector<std::string> refusals;
  if (s.fileName.empty()) refusals.push_back("No Filename, retrieve aborted.");
  if (answer.typed.empty())
    refusals.push_back("Empty new Filename interpreted as abort request, retrieve aborted.");
  if (!refusals.empty()) {
    refuse(s, answer, refusals);
    return;
  }
  // The file is read and checked as a whole before anything of the current
  // puzzle changes, so a missing or damaged file leaves it as it was.
  PuzzleFileRecord record;
  s.guard.step([&] { record = readPuzzleFile(s.files.readAll(s.fileName, kMostPuzzleFileBytes)); });
  adoptRecord(s, std::move(record));
}

}  // namespace qx
