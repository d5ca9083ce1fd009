#include "make/failure_text.h"

#include "make/setting_values.h"

namespace qx {

namespace {

std::string seedsText(const MakeFailure& f) {
  return f.lastSeed == f.firstSeed
             ? "seed " + std::to_string(f.lastSeed)
             : "seeds " + std::to_string(f.firstSeed) + " to " + std::to_string(f.lastSeed);
}

// Remedies that stand alone as a sentence rather than in a list of things
// that "would help".
bool standsAlone(Remedy r) { return r == Remedy::lowerFill; }

std::string remedyText(Remedy r, const DoorRemedies& door) {
  switch (r) {
    case Remedy::largerSize: return door.largerSize;
    case Remedy::withoutProgramsLimits: return door.withoutProgramsLimits;
    case Remedy::fewerOrShorterWords: return "fewer or shorter words";
    case Remedy::lowerFill: return "a lower fill gives a larger grid";
    case Remedy::fewerOrLongerAvoided: return "fewer or longer avoided words";
  }
  return {};
}

}  // namespace

std::string failureStatement(const MakeFailure& f) {
  const std::string largest = gridSizeText(f.largest.cols, f.largest.rows);
  const std::string grid = gridSizeText(f.grid.cols, f.grid.rows) + " (columns x rows)";
  switch (f.reason) {
    case MakeFailure::stopped: return "stopped";
    case MakeFailure::entryTooLong:
      return f.entry + " has " + std::to_string(f.entryLetters) +
             " letters, more than the wider side of the grid of " + largest;
    case MakeFailure::tooManyLetters:
      return "the words hold " + std::to_string(f.letters) + " letters, more than the " +
             std::to_string(f.largest.cols * f.largest.rows) + " cells of the grid of " + largest;
    case MakeFailure::tooManyWords:
      return "the list has " + std::to_string(f.entries) + " words, more than the " +
             std::to_string(f.largest.cols * f.largest.rows) + " cells of the grid of " + largest;
    case MakeFailure::spellsAvoided:
      return "Not Possible: the fill spelt an avoided word in every puzzle made with " + seedsText(f);
    case MakeFailure::budgetSpent:
      return "Not Possible: no search found a place for every word in the grid of " + grid + " with " +
             seedsText(f) + ", each within " + std::to_string(f.candidateBudget) + " candidates";
    case MakeFailure::notPossible:
      return "Not Possible: the words do not fit in the grid of " + grid + " with " + seedsText(f);
  }
  return {};
}

std::vector<Remedy> remediesOf(const MakeFailure& f) {
  switch (f.reason) {
    case MakeFailure::spellsAvoided: return {Remedy::fewerOrLongerAvoided};
    case MakeFailure::notPossible:
      if (f.lowerFillWouldGrow) return {Remedy::lowerFill};
      break;
    default: break;
  }
  std::vector<Remedy> remedies;
  if (f.sizeCanGrow) remedies.push_back(Remedy::largerSize);
  if (f.programsLimits) remedies.push_back(Remedy::withoutProgramsLimits);
  remedies.push_back(Remedy::fewerOrShorterWords);
  return remedies;
}

std::string failureText(const MakeFailure& f, const DoorRemedies& door) {
  const std::vector<Remedy> remedies = remediesOf(f);
  if (remedies.size() == 1 && standsAlone(remedies.front()))
    return failureStatement(f) + "; " + remedyText(remedies.front(), door);
  std::string help;
  for (size_t i = 0; i < remedies.size(); ++i)
    help += (i == 0 ? "" : i + 1 == remedies.size() ? ", or " : ", ") + remedyText(remedies[i], door);
  return failureStatement(f) + "; " + help + " would help";
}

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
      return refused + "holds grids of at most " + gridSizeText(b.most, b.most);
  }
  return {};
}

}  // namespace qx
