/*
 * Words a failed make from the reason and figures in its MakeFailure. The reason picks both the
 * sentence that states what happened and the remedies, and failureText joins the two into one
 * message. Remedies pass between the steps as enum values and become text last, so each door can
 * put its own names to its settings. What the interactive program cannot hold is worded apart,
 * from a BeyondTheProgram. Nothing is kept between calls.
 */
#include "make/failure_text.h"

#include "make/setting_values.h"

namespace qx {

namespace {

// Equal ends give "seed 7", others "seeds 7 to 12", both ends included.
std::string seedsText(const MakeFailure& f) {
  return f.lastSeed == f.firstSeed
             ? "seed " + std::to_string(f.lastSeed)
             : "seeds " + std::to_string(f.firstSeed) + " to " + std::to_string(f.lastSeed);
}

// Remedies that stand alone as a sentence rather than in a list of things
// that "would help".
bool standsAlone(Remedy r) { return r == Remedy::lowerFill; }

// Three remedies change a setting and take the door's words; the others read the same at every
// door. The phrases must fit before "would help", except those for which standsAlone() is true.
std::string remedyText(Remedy r, const DoorRemedies& door) {
  switch (r) {
    case Remedy::largerSize: return door.largerSize;
    case Remedy::withoutProgramsLimits: return door.withoutProgramsLimits;
    case Remedy::fewerOrShorterWords: return "fewer or shorter words";
    case Remedy::lowerFill: return "a lower fill gives a larger grid";
    case Remedy::fewerOrLongerAvoided: return "fewer or longer avoided words";
    case Remedy::smallerSize: return door.smallerSize;
    case Remedy::moreWordsOrLongerMessage: return "more or longer words, or a longer message";
    case Remedy::shorterMessage: return "a shorter message";
    case Remedy::otherMessageLength: return "a longer or shorter message";
  }
  // Reached only by a value that is no enumerator. With no default in the switch, a compiler can
  // warn of a remedy left without words.
  return {};
}

}  // namespace

// "the grid of 15 x 15 (columns x rows)", or for a shape "the shaped grid
// of 15 x 15 (columns x rows, 161 cells)".
std::string gridText(const MakeFailure& f, engine::GridSize size) {
  // The cell count comes from `f` and not from `size`, so for a shape `f.cells` must be the count
  // at the size passed. The std::string around the first choice is what lets + join text, since
  // two plain literals cannot be added.
  return std::string(f.shaped ? "the shaped grid of " : "the grid of ") + gridSizeText(size.cols, size.rows) +
         (f.shaped ? " (columns x rows, " + std::to_string(f.cells) + " cells)" : " (columns x rows)");
}

std::string lettersText(int n) { return std::to_string(n) + (n == 1 ? " letter" : " letters"); }

std::string failureStatement(const MakeFailure& f) {
  // These texts are built whatever the reason, though each case uses only some of them; what a
  // case prints from `f` must have been filled in for that reason.
  const std::string largest = gridSizeText(f.largest.cols, f.largest.rows);
  const std::string grid = gridText(f, f.grid);
  // With a hidden message, placing every word is not enough: the cells left free must number
  // exactly the message's letters, so the sentence says which search failed.
  const std::string searched = f.messageLetters > 0 ? "no search left exactly the message's " +
                                                          std::to_string(f.messageLetters) +
                                                          " cells free around every word in "
                                                    : "no search found a place for every word in ";
  switch (f.reason) {
    case MakeFailure::stopped: return "stopped";
    case MakeFailure::entryTooLong:
      return f.entry + " has " + std::to_string(f.entryLetters) +
             " letters, more than the wider side of the grid of " + largest;
    case MakeFailure::tooManyLetters:
      // Compares with the whole rectangle, columns times rows: for a largest grid of 5 x 6 the
      // text says 30 cells.
      return "the words hold " + std::to_string(f.letters) + " letters, more than the " +
             std::to_string(f.largest.cols * f.largest.rows) + " cells of the grid of " + largest;
    case MakeFailure::tooManyWords:
      return "the list has " + std::to_string(f.entries) + " words, more than the " +
             std::to_string(f.largest.cols * f.largest.rows) + " cells of the grid of " + largest;
    case MakeFailure::spellsAvoided:
      return "Not Possible: the fill spelt an avoided word in every puzzle made with " + seedsText(f);
    case MakeFailure::budgetSpent:
      return "Not Possible: " + searched + grid + " with " + seedsText(f) + ", each within " +
             std::to_string(f.candidateBudget) + " candidates";
    case MakeFailure::notPossible:
      return "Not Possible: the words do not fit in " + grid + " with " + seedsText(f);
    case MakeFailure::entryBeyondShape:
      return f.entry + " has " + std::to_string(f.entryLetters) +
             " letters, more than any run of the shape's cells in the ways words may run: at most " +
             std::to_string(f.longestRun) + " in " + gridText(f, f.largest);
    case MakeFailure::messageTooShort:
      // The words cover the most cells when they share none, so cells less letters is the least
      // that can stay free. With 100 cells and 70 letters at least 30 are free, too many for a
      // message of 20; crossings would only free more.
      return "the words' " + lettersText(f.letters) + " leave at least " +
             std::to_string(f.cells - f.letters) + " of the " + std::to_string(f.cells) + " cells of " +
             gridText(f, f.grid) + " free, more than the message's " + lettersText(f.messageLetters);
    case MakeFailure::messageTooLong:
      // The opposite bound: if the words cover at least 85 of 100 cells, at most 15 are free, too
      // few for a message of 20.
      return "the message's " + lettersText(f.messageLetters) + " need more cells than the words leave in " +
             gridText(f, f.grid) + ": they cover at least " + std::to_string(f.leastCovered) + " of its " +
             std::to_string(f.cells);
  }
  return {};
}

// The reasons with a remedy of their own return from the switch; the others go on to the general
// list below.
std::vector<Remedy> remediesOf(const MakeFailure& f) {
  switch (f.reason) {
    case MakeFailure::spellsAvoided: return {Remedy::fewerOrLongerAvoided};
    case MakeFailure::messageTooShort:
      // A smaller size is offered only where the size was fixed.
      if (f.sizeFixed) return {Remedy::smallerSize, Remedy::moreWordsOrLongerMessage};
      return {Remedy::moreWordsOrLongerMessage};
    case MakeFailure::messageTooLong:
      if (f.sizeCanGrow) return {Remedy::largerSize, Remedy::shorterMessage};
      return {Remedy::shorterMessage};
    case MakeFailure::notPossible:
      if (f.lowerFillWouldGrow) return {Remedy::lowerFill};
      // Where a lower fill would not give a larger grid, the words simply do not fit, and the
      // general remedies apply.
      break;
    default: break;
  }
  std::vector<Remedy> remedies;
  if (f.sizeCanGrow) remedies.push_back(Remedy::largerSize);
  if (f.programsLimits) remedies.push_back(Remedy::withoutProgramsLimits);
  // Added without a condition, so the general list is not empty even when the size cannot grow and
  // no program limits apply.
  remedies.push_back(Remedy::fewerOrShorterWords);
  // A search that ran out of candidates while keeping cells for a message may succeed with another
  // number of them to keep.
  if (f.reason == MakeFailure::budgetSpent && f.messageLetters > 0)
    remedies.push_back(Remedy::otherMessageLength);
  return remedies;
}

std::string failureText(const MakeFailure& f, const DoorRemedies& door) {
  const std::vector<Remedy> remedies = remediesOf(f);
  // A lone lowerFill is a sentence in itself, giving "...; a lower fill gives a larger grid"
  // without "would help". remediesOf() returns it only alone, so it does not turn up in the list
  // below.
  if (remedies.size() == 1 && standsAlone(remedies.front()))
    return failureStatement(f) + "; " + remedyText(remedies.front(), door);
  std::string help;
  // The first remedy is tested for before the last, so a single one gets no joiner. Two read "a,
  // or b" and three "a, b, or c"; the comma before "or" keeps apart remedies that hold an "or"
  // themselves.
  for (size_t i = 0; i < remedies.size(); ++i)
    help += (i == 0 ? "" : i + 1 == remedies.size() ? ", or " : ", ") + remedyText(remedies[i], door);
  return failureStatement(f) + "; " + help + " would help";
}

// `limit` decides which other fields are read: `most` and `asked` for counts, `entry` and `letter`
// for what was refused.
std::string beyondTheProgramText(const BeyondTheProgram& b) {
  const std::string refused = "the interactive program ";
  switch (b.limit) {
    case BeyondTheProgram::words:
      return refused + "holds at most " + std::to_string(b.most) + " words; the list has " +
             std::to_string(b.asked);
    case BeyondTheProgram::entryLetters:
      return refused + "holds words of at most " + std::to_string(b.most) + " letters; " + b.entry + " has " +
             std::to_string(b.asked);
    case BeyondTheProgram::gridSide:
      // The limit is one side, given twice because it holds for columns and rows alike.
      return refused + "holds grids of at most " + gridSizeText(b.most, b.most);
    case BeyondTheProgram::shape:
      return refused + "holds no shape: its puzzle file keeps every cell of a rectangle of letters";
    case BeyondTheProgram::message:
      return refused + "holds no hidden message: its puzzle file and its key know no message";
    case BeyondTheProgram::title: return refused + "holds titles of code page 437, its character set, alone";
    case BeyondTheProgram::letters:
      // An empty `entry` means that the letter comes from the fill and not from a word, so the
      // text names the fill instead.
      return refused + "holds the letters A to Z alone; " +
             (b.entry.empty() ? "the fill draws " + b.letter : b.entry + " holds " + b.letter) +
             " (--letters fold folds Latin letters with marks to A to Z)";
  }
  return {};
}

}  // namespace qx
